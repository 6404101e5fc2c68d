/*
 * Spends the selected key, plays the unlocking as a chain of animations, and leaves the room on a
 * touch of the door. The key's picture and the lock's delayed fade start together, and the door
 * begins to fade only when the lock has gone.
 */
#include "game/levels/level08/Panel8_Door.h"

#include "engine/scene/IfAlive.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/framework/SceneData.h"
#include "game/levels/level08/Level08Items.h"
#include "game/levels/level08/Mission8.h"
#include "game/shell/Extension.h"
#include "game/shell/GameManager.h"
#include "game/windows/Window_Bag.h"

namespace game {

void Panel8_Door::Btn_OpenDoor() {
    Mission8* mission = m_Mission.Get();
    Window_Bag* bag = mission ? mission->m_Bag : nullptr;
    if (!bag || !bag->IsSelect(level08::kKey)) return;
    // All three images are checked before UseItem, so a missing one does not cost the player the
    // key.
    if (!HasSceneData(*this, "Btn_OpenDoor",
                      {{"m_KeyImage", bool(m_KeyImage)}, {"m_LockImage", bool(m_LockImage)}, {"m_DoorImage", bool(m_DoorImage)}}))
        return;
    bag->UseItem(true);
    // Two yoyo loops play the fade once forwards and once backwards, so the key ends hidden
    // without a second call.
    Extension::ShowImage(m_KeyImage.Get()).SetLoops(2, tr::LoopType::Yoyo);  // the key shows, turns and goes
    Extension::HideImage(m_LockImage.Get(), false).SetDelay(1).OnComplete(tr::IfAlive(this, [](Panel8_Door& p) {
        Extension::HideImage(p.m_DoorImage.Get(), true);
    }));
}

void Panel8_Door::Btn_DoorClick() {
    if (GameManager::Instance) GameManager::Instance->GoNext();
}

}  // namespace game
