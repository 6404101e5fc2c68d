#pragma once
// The drink cabinet: a symbol-wheel lock on its door; open, it holds the innkeeper's drink.
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "game/framework/PanelBase.h"

namespace tr {
class Image;
class Text;
}  // namespace tr

namespace game {

class Mission10;

class Panel10_BarRight : public PanelBase {
public:
    void Btn_GetDrink();
    /// The lock opened: the door swings open on the drink.
    void Unlock();

    tr::Ref<tr::Image> m_CoverImage, m_OpenImage, m_DrinkImage, m_Trigger;
    tr::SpritePtr m_DrinkSprite;
    std::vector<tr::Ref<tr::Text>> m_LockTexts;
    tr::Ref<Mission10> m_Mission;

private:
    bool m_taken = false;
};

}  // namespace game
