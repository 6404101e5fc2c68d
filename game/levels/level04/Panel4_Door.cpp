/*
 * Takes the door from locked to open by a count of shots. The first touch with the loaded gun
 * selected spends it and sets it against the lock, and each touch after that goes to Shoot. At the
 * third shot the gun fades, the lock stops taking touches and the open door appears here and in
 * the room; only then does Btn_OpenDoor leave the level.
 */
#include "game/levels/level04/Panel4_Door.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/framework/SceneData.h"
#include "game/levels/level04/Level04Items.h"
#include "game/levels/level04/Mission4.h"
#include "game/shell/Extension.h"
#include "game/shell/GameManager.h"
#include "game/shell/SoundManager.h"
#include "game/windows/Window_Bag.h"

namespace game {

namespace {

constexpr float kRecoilDegrees = 15;
constexpr tr::Vec2 kRecoilShift{20, -10};
constexpr float kRecoilSeconds = 0.25f;  // each way
constexpr float kDamagePerShot = 0.33f;

}  // namespace

// Records the gun's pose before any recoil, so that Shoot has a fixed pose to return to.
void Panel4_Door::Start() {
    if (tr::Image* gun = m_GunImage.Get()) {
        m_GunTrans = &gun->Owner();
        m_gunRestPosition = gun->Owner().Layout().anchoredPosition;
        m_gunRestRotation = gun->Owner().Layout().rotation;
    }
}

void Panel4_Door::Btn_LockClick() {
    if (m_nowIndex >= kShotsToOpen) return;
    if (m_isSetGun) return Shoot();
    Window_Bag* bag = m_Mission ? m_Mission->m_Bag : nullptr;
    if (!bag || !bag->IsSelect(level04::kGunCottonBullet)) return;
    // Tested before the gun is spent, so missing pictures do not cost the player the gun.
    if (!HasSceneData(*this, "Btn_LockClick", {{"m_GunImage", bool(m_GunImage)}, {"m_LockImage", bool(m_LockImage)},
                                               {"m_DoorOpenImage", bool(m_DoorOpenImage)}}))
        return;
    bag->UseItem(true);
    bag->CloseBig();  // the big view must not keep showing the gun now set against the lock
    Extension::ShowImage(m_GunImage.Get());
    m_isSetGun = true;
}

void Panel4_Door::Shoot() {
    ++m_nowIndex;
    if (SoundManager::Instance) SoundManager::Instance->PlayEffect("level04_shot");
    tr::Image* gun = m_GunImage.Get();
    // Ends tweens still running on the gun's picture before this shot goes on, as the player may
    // fire right after setting the gun.
    if (gun) tr::tween::CompleteAll(*gun);
    // A recoil still running is finished first, so every recoil starts from and returns to the rest pose.
    m_recoilTurn.Complete();
    m_recoilMove.Complete();
    if (tr::SceneObject* trans = m_GunTrans.Get()) {
        trans->Layout().rotation = m_gunRestRotation;
        trans->Layout().anchoredPosition = m_gunRestPosition;
        // Two yoyo loops are one trip out and one back: 0.5 seconds in all, ending at the rest
        // pose.
        m_recoilTurn = tr::tween::RotateTo(*trans, m_gunRestRotation + kRecoilDegrees, kRecoilSeconds).SetLoops(2, tr::LoopType::Yoyo);
        m_recoilMove = tr::tween::MoveAnchored(*trans, m_gunRestPosition + kRecoilShift, kRecoilSeconds).SetLoops(2, tr::LoopType::Yoyo);
    }
    // The damage's opacity follows the count: 0.33, 0.66, then 0.99 at the last shot.
    if (tr::Image* damage = m_LockImage.Get()) damage->SetColor({1, 1, 1, m_nowIndex * kDamagePerShot});
    if (m_nowIndex < kShotsToOpen) return;
    Extension::HideImage(gun);
    if (tr::Image* trigger = m_GunTrigger.Get()) trigger->SetClickable(false);
    Extension::ShowImage(m_DoorOpenImage.Get(), true);
    if (Mission4* mission = m_Mission.Get()) Extension::Visiable(mission->m_DoorOpenImage.Get());
}

void Panel4_Door::Btn_OpenDoor() {
    if (m_nowIndex < kShotsToOpen) return;
    if (GameManager::Instance) GameManager::Instance->GoNext();
}

}  // namespace game
