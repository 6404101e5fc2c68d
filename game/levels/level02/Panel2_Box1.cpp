/*
 * Moves the sausage and the wine from the crate into the bag. Each handler hides the close-up
 * picture, gives the item and then clears its copies in the other views through the mission's
 * lists.
 */
#include "game/levels/level02/Panel2_Box1.h"

#include "engine/ui/Image.h"
#include "game/levels/level02/Level02Items.h"
#include "game/levels/level02/Mission2.h"
#include "game/shell/Extension.h"
#include "game/windows/Window_Bag.h"

namespace game {

void Panel2_Box1::Btn_GetSausage() {
    Mission2* mission = m_Mission.Get();
    // Checked first, so the picture stays if no bag can receive the item.
    if (!mission || !mission->m_Bag) return;
    Extension::HideImage(m_SausageImage.Get(), false);
    mission->m_Bag->GetItem(std::make_shared<ItemInfo>(level02::kSausage, m_SausageSprite, ItemType::Normal, nullptr));
    HideAll(mission->m_SausageImages);
}

void Panel2_Box1::Btn_GetWine() {
    Mission2* mission = m_Mission.Get();
    if (!mission || !mission->m_Bag) return;
    Extension::HideImage(m_WineImage.Get(), false);
    mission->m_Bag->GetItem(std::make_shared<ItemInfo>(level02::kWine, m_WineSprite, ItemType::Normal, nullptr));
    HideAll(mission->m_WineImages);
}

}  // namespace game
