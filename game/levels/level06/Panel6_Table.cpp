/*
 * Hands out two table items and moves a magnifier between the bag and its stand by the map. The
 * handlers reach the bag through the mission, and the glass and the candle also vanish from the
 * room picture when taken. m_SetMagnifier tells whether the magnifier is standing, which decides
 * if a touch on the map sets it up or opens the enlarged map.
 */
#include "game/levels/level06/Panel6_Table.h"

#include "engine/ui/Image.h"
#include "game/framework/PopBase.h"
#include "game/framework/SceneData.h"
#include "game/levels/level06/Level06Items.h"
#include "game/levels/level06/Mission6.h"
#include "game/shell/Extension.h"
#include "game/windows/Window_Bag.h"

namespace game {

namespace {
Window_Bag* BagOf(const tr::Ref<Mission6>& mission) { return mission ? mission->m_Bag : nullptr; }
}  // namespace

void Panel6_Table::Btn_GetGlasses() {
    // A bag in hand also proves that the mission is set, so m_Mission is dereferenced below
    // without a second test.
    Window_Bag* bag = BagOf(m_Mission);
    if (!bag) return;
    bag->GetItem(std::make_shared<ItemInfo>(level06::kGlasses, m_GlassesSprite, ItemType::Normal, nullptr));
    Extension::HideImage(m_GlassesImage.Get(), false);
    Extension::InVisiable(m_Mission->m_GlassesImage.Get());
}

void Panel6_Table::Btn_GetCandle() {
    Window_Bag* bag = BagOf(m_Mission);
    if (!bag) return;
    bag->GetItem(std::make_shared<ItemInfo>(level06::kCandle, m_CandleSprite, ItemType::Normal, nullptr));
    Extension::HideImage(m_CandleImage.Get(), false);
    Extension::InVisiable(m_Mission->m_CandleImage.Get());
}

void Panel6_Table::Btn_SetMagnifier() {
    if (m_SetMagnifier) {
        if (PopBase* map = m_PopTreasureMap.Get()) map->Open();
        return;
    }
    Window_Bag* bag = BagOf(m_Mission);
    if (!bag || !bag->IsSelect(level06::kMagnifier)) return;
    // Tested before UseItem, so a missing picture or map does not cost the player the magnifier.
    if (!HasSceneData(*this, "Btn_SetMagnifier", {{"m_MagnifierImage", bool(m_MagnifierImage)}, {"m_PopTreasureMap", bool(m_PopTreasureMap)}}))
        return;
    bag->UseItem(true);
    Extension::ShowImage(m_MagnifierImage.Get(), true);
    Extension::ShowImage(m_LightImage.Get());
    m_SetMagnifier = true;
}

void Panel6_Table::Btn_GetMagnifier() {
    Window_Bag* bag = BagOf(m_Mission);
    // Without the m_SetMagnifier test a repeated touch would put another magnifier into the bag.
    if (!m_SetMagnifier || !bag) return;
    bag->GetItem(std::make_shared<ItemInfo>(level06::kMagnifier, m_MagnifierSprite, ItemType::Normal, nullptr));
    Extension::HideImage(m_MagnifierImage.Get(), false);
    Extension::HideImage(m_LightImage.Get());
    m_SetMagnifier = false;
}

}  // namespace game
