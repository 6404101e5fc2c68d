#include "game/framework/UIWallEarser.h"

#include "game/framework/MissionBase.h"
#include "game/windows/Window_Bag.h"

namespace game {

namespace {
constexpr const char* kBrush = "Brush";
}

void UIWallEarser::OnPointerDown(const tr::PointerEvent&) {
    MissionBase* mission = m_mission.Get();
    if (mission && mission->m_Bag && mission->m_Bag->IsSelect(kBrush)) BasePress();
}

void UIWallEarser::Complete() {
    MissionBase* mission = m_mission.Get();
    if (mission && mission->m_Bag) mission->m_Bag->DeleteItem(kBrush);
}

}  // namespace game
