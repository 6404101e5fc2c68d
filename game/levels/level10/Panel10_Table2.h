#pragma once
// The long table: a nailed box the hammer breaks (the lighter inside) and the innkeeper's dish,
// filled with peanuts, a drink and the roast chicken, then carried off whole.
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "game/framework/PanelBase.h"

namespace tr {
class Image;
}

namespace game {

class Mission10;

class Panel10_Table2 : public PanelBase {
public:
    void Btn_BrokenBox();
    void Btn_GetLigher();
    void Btn_DishClick();
    /// Foods on the dish, 0 ... 3.
    int FoodCount() const { return m_index; }

    tr::Ref<tr::Image> m_BoxBrokenImage, m_LighterImage, m_DishImage, m_DrinkImage, m_ChickenImage, m_PeanutImage;
    tr::SpritePtr m_LighterSprite, m_DishSprite;
    tr::Ref<Mission10> m_Mission;

private:
    bool m_broken = false;
    bool m_lighterTaken = false;
    bool m_dishTaken = false;
    int m_index = 0;
};

}  // namespace game
