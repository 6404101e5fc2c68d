/*
 * Plays out the stairs puzzle as a chain of touches, each needing the result of the one before:
 * whistle, bone, key, door. A step that spends an item first checks the bag's selection, then the
 * pictures it will animate, and only then uses the item, so a missing picture costs the player
 * nothing. What the player wins appears in the tween's completion callback, wrapped in IfAlive
 * because the panel may be gone by then.
 */
#include "game/levels/level01/Panel1_Railing.h"

#include "engine/scene/IfAlive.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/framework/SceneData.h"
#include "game/shell/Extension.h"
#include "game/shell/GameManager.h"
#include "game/levels/level01/Level01Items.h"
#include "game/levels/level01/Mission1.h"
#include "game/windows/Window_Bag.h"

namespace game {

namespace {

// Gives null both for an empty mission reference and for a mission without a bag, so the handlers
// need one test.
Window_Bag* BagOf(const tr::Ref<Mission1>& mission) { return mission ? mission->m_Bag : nullptr; }

}  // namespace

// One spot takes both items. The bone counts only after the whistle has set m_isUseWhist; whatever
// else is selected, nothing happens.
void Panel1_Railing::Btn_Whist() {
    Window_Bag* bag = BagOf(m_Mission);
    if (!bag) return;
    if (!m_isUseWhist && bag->IsSelect(level01::kWhistle)) {
        // The whistle's call rises and shakes for three seconds; then the dog looks out of the dark.
        if (!HasSceneData(*this, "Btn_Whist", {{"m_WhistleEffect", bool(m_WhistleEffect)}, {"m_DogDarkImage", bool(m_DogDarkImage)}}))
            return;
        // Set before the call plays, so another touch cannot start it twice and the bone is
        // accepted while it still rings.
        m_isUseWhist = true;
        bag->UseItem(true);
        tr::Image* call = m_WhistleEffect.Get();
        Extension::ShowImage(call);
        tr::tween::PunchLocalPosition(call->Owner(), {50, 0}, 3, 1, 1);
        tr::tween::MoveLocalY(call->Owner(), 406.5f, 3).OnComplete(tr::IfAlive(this, [](Panel1_Railing& p) {
            // A bone given while the call still rang has already brought the dog into the light.
            if (!p.m_isGiveBone) Extension::ShowImage(p.m_DogDarkImage.Get());
        }));
    } else if (m_isUseWhist && bag->IsSelect(level01::kSkeleton)) {
        // The bone is held out; the dog steps into the light, the key on its collar.
        if (!HasSceneData(*this, "Btn_Whist", {{"m_SkeletonImage", bool(m_SkeletonImage)}, {"m_DogLightImage", bool(m_DogLightImage)},
                                               {"m_DogKeyImage", bool(m_DogKeyImage)}}))
            return;
        // Set at once, not when the shake ends, because the whistle's callback reads it. With the
        // bone given 0.5 s into the call, the lit dog appears at 2.5 s; at 3 s the call ends and
        // must not bring the dark dog back.
        m_isGiveBone = true;
        bag->UseItem(true);
        tr::Image* bone = m_SkeletonImage.Get();
        Extension::ShowImage(bone);
        tr::tween::PunchLocalPosition(bone->Owner(), {50, 0}, 2, 5, 1).OnComplete(tr::IfAlive(this, [](Panel1_Railing& p) {
            Extension::HideImage(p.m_SkeletonImage.Get());
            Extension::HideImage(p.m_DogDarkImage.Get());
            Extension::ShowImage(p.m_DogLightImage.Get());
            Extension::ShowImage(p.m_DogKeyImage.Get(), true);
            if (tr::Image* place = p.m_WhistTrigger.Get()) place->SetClickable(false);
        }));
    }
}

void Panel1_Railing::Btn_GetKey() {
    Window_Bag* bag = BagOf(m_Mission);
    if (!bag) return;
    Extension::HideImage(m_DogKeyImage.Get(), false);
    bag->GetItem(std::make_shared<ItemInfo>(level01::kKey, m_KeySprite, ItemType::Normal, nullptr));
    // The door starts to take touches here, once the key is in the bag.
    if (tr::Image* door = m_DoorCloseImage.Get()) door->SetClickable(true);
    Extension::HideImage(m_DogLightImage.Get());
}

// The first successful touch spends the key, and a later one leaves the level. m_isOpenDoor
// changes only when the key has finished appearing, so touches before that cannot leave.
void Panel1_Railing::Btn_OpenDoor() {
    if (m_isOpenDoor) {
        if (GameManager::Instance) GameManager::Instance->GoNext();
        return;
    }
    Window_Bag* bag = BagOf(m_Mission);
    if (!bag || !bag->IsSelect(level01::kKey)) return;
    if (!HasSceneData(*this, "Btn_OpenDoor", {{"m_InsertKeyImage", bool(m_InsertKeyImage)}})) return;
    bag->UseItem(true);
    Extension::ShowImage(m_InsertKeyImage.Get()).OnComplete(tr::IfAlive(this, [](Panel1_Railing& p) {
        p.m_isOpenDoor = true;
        Extension::HideImage(p.m_DoorCloseImage.Get());  // it keeps catching touches: the next one leaves
        if (Mission1* mission = p.m_Mission.Get()) Extension::InVisiable(mission->m_DoorCloseImage.Get());
        Extension::HideImage(p.m_InsertKeyImage.Get());
    }));
}

}  // namespace game
