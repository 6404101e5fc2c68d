#pragma once
// The lit painting up close: water poured from the glass soaks the canvas, the soaked canvas tears
// at a touch, and the key hidden behind it can be taken.
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "game/framework/PanelBase.h"

namespace tr {
class Image;
}

namespace game {

class Mission6;

class Panel6_Paint : public PanelBase {
public:
    void Btn_WetPaper();
    void Btn_BreakPaint();
    void Btn_GetKey();

    tr::Ref<tr::Image> m_WetMaskImage, m_BreakImage, m_KeyImage, m_GlassesImage;
    tr::SpritePtr m_KeySprite;
    tr::Ref<Mission6> m_Mission;
};

}  // namespace game
