#pragma once
// The round table: a box behind a rotary dial, with a clue card inside, and the chart puzzle lying
// beside it (laid out whole once its piece is in).
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "game/framework/PanelBase.h"

namespace tr {
class Image;
}

namespace game {

class Mission8;

class Panel8_RoundTable : public PanelBase {
public:
    void Btn_GetBoxTip();

    tr::Ref<tr::Image> m_PuzzleImage, m_BoxCloseImage, m_BoxOpenImage, m_BoxTipImage, m_BoxTrigger;
    tr::SpritePtr m_BoxTipSprite, m_BoxTipSpriteBig;
    tr::Ref<Mission8> m_Missoin;
};

}  // namespace game
