#pragma once
// The shelf of ten bottles: touch one, then another, to swap them. Stood in order, from the
// smallest to the tallest, as the chalk marks behind them show, a plate with the cabinet code slides out.
#include <array>
#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "game/framework/PanelBase.h"

namespace tr {
class Image;
}

namespace game {

class Panel10_Drink : public PanelBase {
public:
    static constexpr int kBottles = 10;

    /// A bottle place touched: the first is picked (grey), the second swaps with it.
    void Btn_Chage(int index);
    bool Sorted() const { return m_sorted; }
    /// The bottle number standing at a place.
    int BottleAt(int place) const { return m_mykey[place]; }

    std::array<tr::Ref<tr::Image>, kBottles> m_DrinkImages;
    std::array<tr::SpritePtr, kBottles> m_DrinkSprites;
    /// The plate with the cabinet code that slides out once the bottles stand in order.
    tr::Ref<tr::Image> m_CodeImage;

protected:
    void Start() override;

private:
    std::array<int, kBottles> m_mykey{3, 0, 4, 6, 1, 8, 2, 9, 5, 7};
    int m_lastSelect = -1;
    bool m_sorted = false;
};

}  // namespace game
