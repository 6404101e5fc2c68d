#pragma once
// The first chest, unlocked: it opens at a touch and holds a coin.
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "game/framework/PanelBase.h"

namespace tr {
class Image;
}

namespace game {

class Mission6;

class Panel6_Treasure : public PanelBase {
public:
    void Btn_OpenTreasure();
    void Btn_GetCoin();

    tr::Ref<tr::Image> m_CloseImage, m_OpenImage, m_CoinImage;
    tr::SpritePtr m_CoinSprite;
    tr::Ref<Mission6> m_Mission;
};

}  // namespace game
