#include "game/levels/level03/Panel3_Hammock2.h"

#include "engine/ui/Image.h"
#include "game/levels/level03/Level03Items.h"
#include "game/levels/level03/Mission3.h"
#include "game/shell/Extension.h"
#include "game/windows/Window_Bag.h"

namespace game {

void Panel3_Hammock2::Btn_HidePillow() { Extension::HideImage(m_PillowImage.Get(), false); }

void Panel3_Hammock2::Btn_GetStick() {
    Mission3* mission = m_Mission.Get();
    tr::Image* stick = m_StickImage.Get();
    // Once taken the stick stops catching touches, so a second tap cannot give a second one.
    if (!mission || !mission->m_Bag || !stick || !stick->Clickable()) return;
    Extension::HideImage(stick, false);
    mission->m_Bag->GetItem(std::make_shared<ItemInfo>(level03::kStick, m_StickSprite, ItemType::BagPop, nullptr));
}

}  // namespace game
