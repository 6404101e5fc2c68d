/*
 * Unlocks the back door with the selected key. Btn_OpenDoor spends the key and chains two
 * animations, and Unlocked then swaps the lock pictures and tells the mission.
 */
#include "game/levels/level02/Panel2_Door.h"

#include "engine/scene/IfAlive.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/framework/SceneData.h"
#include "game/levels/level02/Level02Items.h"
#include "game/levels/level02/Mission2.h"
#include "game/shell/Extension.h"
#include "game/shell/SoundManager.h"
#include "game/windows/Window_Bag.h"

namespace game {

void Panel2_Door::Btn_OpenDoor() {
    Mission2* mission = m_Mission.Get();
    if (!mission || !mission->m_Bag || !mission->m_Bag->IsSelect(level02::kKey)) return;
    // Tested before the key is spent, so it is not lost when its picture is missing.
    if (!HasSceneData(*this, "Btn_OpenDoor", {{"m_InsertKeyImage", bool(m_InsertKeyImage)}})) return;
    mission->m_Bag->UseItem(true);
    // The key fades in at the keyhole (1 s), then slides home (0.5 s).
    Extension::ShowImage(m_InsertKeyImage.Get()).OnComplete(tr::IfAlive(this, [](Panel2_Door& door) {
        if (SoundManager::Instance) SoundManager::Instance->PlayEffect("level02_unlock");
        if (tr::Image* key = door.m_InsertKeyImage.Get())
            tr::tween::MoveAnchoredX(key->Owner(), 225, 0.5f).OnComplete(tr::IfAlive(&door, [](Panel2_Door& d) { d.Unlocked(); }));
    }));
}

// Runs after the slide. Setting the mission's m_isOpenDoor makes the next touch on the room's door
// leave the level instead of opening this panel.
void Panel2_Door::Unlocked() {
    Extension::ShowImage(m_LockOpenImage.Get());
    Extension::HideImage(m_LockImage.Get(), false);
    Extension::HideImage(m_InsertKeyImage.Get());
    SetIsOver(true);
    if (Mission2* mission = m_Mission.Get()) {
        mission->m_isOpenDoor = true;
        Extension::InVisiable(mission->m_DoorOpenImage.Get());
    }
}

}  // namespace game
