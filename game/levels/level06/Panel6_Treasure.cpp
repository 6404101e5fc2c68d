/*
 * Opens a chest in both the room and its close-up, then hands the coin inside to the bag. The room
 * pictures change only if the mission is set, while the close-up opens regardless.
 */
#include "game/levels/level06/Panel6_Treasure.h"

#include "engine/ui/Image.h"
#include "game/levels/level06/Level06Items.h"
#include "game/levels/level06/Mission6.h"
#include "game/shell/Extension.h"
#include "game/windows/Window_Bag.h"

namespace game {

void Panel6_Treasure::Btn_OpenTreasure() {
    if (Mission6* mission = m_Mission.Get()) {
        Extension::InVisiable(mission->m_TreasureCloseImage.Get());
        Extension::Visiable(mission->m_TreasureOpenImage.Get());
    }
    Extension::HideImage(m_CloseImage.Get(), false);
    Extension::ShowImage(m_OpenImage.Get());
    if (tr::Image* coin = m_CoinImage.Get()) coin->SetClickable(true);
}

void Panel6_Treasure::Btn_GetCoin() {
    Mission6* mission = m_Mission.Get();
    // Without a bag the coin is left where it is, still in view and not lost.
    if (!mission || !mission->m_Bag) return;
    mission->m_Bag->GetItem(std::make_shared<ItemInfo>(level06::kCoin, m_CoinSprite, ItemType::Normal, nullptr));
    Extension::HideImage(m_CoinImage.Get(), false);
    Extension::InVisiable(mission->m_CoinImage.Get());
}

}  // namespace game
