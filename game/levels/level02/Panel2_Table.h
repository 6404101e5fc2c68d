#pragma once
// The dish table under the serving hatch: opening the hatch brings out the cook's hand with a
// drawing of the laid table; the four foods laid on the four dishes in the drawn order earn the
// paint. A food on a dish goes back to the bag when its dish is touched.
#include <array>
#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "game/framework/PanelBase.h"
#include "game/windows/ItemInfo.h"

namespace tr {
class Image;
class SceneObject;
}  // namespace tr

namespace game {

class Mission2;

class Panel2_Table : public PanelBase {
public:
    void Btn_OpenWindow();
    void Btn_GetHandTip();
    /// Lays the selected food on dish `index`, or gives back the food lying there.
    void Btn_DishClick(int index);
    void Btn_GetHandPaint();
    std::string DataFault() const override;
    /// The food lying on dish `index`, or null.
    const ItemInfo* OnDish(int index) const;

    std::array<tr::Ref<tr::Image>, 4> m_DishImages, m_FruitImages;
    tr::Ref<tr::Image> m_HandTipImage, m_HandPaintImage;
    std::array<tr::Ref<tr::Image>, 2> m_WindowImages;
    tr::SpritePtr m_TipSprite, m_TipSpriteBig, m_PaintSprite;
    tr::Ref<Mission2> m_Mission;
    /// The food numbers in dish order, each of 1 to 4 once: "3142" puts food 3 on dish 0.
    std::string m_Solution;

protected:
    void Start() override;
    void OnEnable() override;

private:
    void TestSolution();
    std::array<tr::Ref<tr::SceneObject>, 4> m_DishRects, m_FruitRects;
    std::array<std::shared_ptr<ItemInfo>, 4> m_myKey;
    bool m_isOpenWindow = false;
};

/// The food number at the end of a food's name ("Dish3" is 3), or 0 when it has none of 1 to 4.
int FoodNumber(const std::string& name);
/// True when `solution` holds the food numbers 1 to 4, each once.
bool IsDishOrder(const std::string& solution);

}  // namespace game
