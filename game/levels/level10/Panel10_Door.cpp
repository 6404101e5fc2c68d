/*
 * Trades the selected dish for an open door: the click spends the item, fades in the mission's
 * open-door picture and sets m_OpenDoor, which makes later clicks return early.
 */
#include "game/levels/level10/Panel10_Door.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/levels/level10/Level10Items.h"
#include "game/levels/level10/Mission10.h"
#include "game/shell/Extension.h"
#include "game/windows/Window_Bag.h"

namespace game {

void Panel10_Door::Btn_DoorClick() {
    Mission10* mission = m_Mission.Get();
    if (!mission || !mission->m_Bag || mission->m_OpenDoor || !mission->m_Bag->IsSelect(level10::kDish)) return;
    mission->m_Bag->UseItem(true);
    Extension::ShowImage(mission->m_DoorOpenImage.Get());
    mission->m_OpenDoor = true;
    SetIsOver(true);
}

}  // namespace game
