/*
 * Ties the rubbing to the inventory: a press without m_ItemName selected never reaches BasePress,
 * so Update lays no dabs, and Complete deletes the item.
 */
#include "game/framework/UIWallEarser.h"

#include "game/framework/MissionBase.h"
#include "game/windows/Window_Bag.h"

namespace game {

void UIWallEarser::OnPointerDown(const tr::PointerEvent&) {
    MissionBase* mission = m_mission.Get();
    if (mission && mission->m_Bag && mission->m_Bag->IsSelect(m_ItemName)) BasePress();
}

void UIWallEarser::Complete() {
    MissionBase* mission = m_mission.Get();
    if (mission && mission->m_Bag) mission->m_Bag->DeleteItem(m_ItemName);
}

}  // namespace game
