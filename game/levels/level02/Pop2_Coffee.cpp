/*
 * Moves the coffee from the close-up to the bag and clears its pictures from the room; the bag is
 * checked first, so the cup never vanishes without being given.
 */
#include "game/levels/level02/Pop2_Coffee.h"

#include "engine/ui/Image.h"
#include "game/levels/level02/Level02Items.h"
#include "game/levels/level02/Mission2.h"
#include "game/shell/Extension.h"
#include "game/windows/Window_Bag.h"

namespace game {

void Pop2_Coffee::Btn_GetCoffee() {
    Mission2* mission = m_Mission.Get();
    if (!mission || !mission->m_Bag) return;
    Extension::HideImage(m_CoffeeImage.Get(), false);
    mission->m_Bag->GetItem(std::make_shared<ItemInfo>(level02::kCoffee, m_CoffeeSprite, ItemType::Normal, nullptr));
    HideAll(mission->m_CoffeeImages);
}

}  // namespace game
