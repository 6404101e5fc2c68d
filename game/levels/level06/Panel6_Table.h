#pragma once
// The table under the painting: the glass and the candle to take, and Morrow's route map with a
// stand for a magnifier; the magnifier standing in its light makes the map readable.
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "game/framework/PanelBase.h"

namespace tr {
class Image;
}

namespace game {

class Mission6;
class PopBase;

class Panel6_Table : public PanelBase {
public:
    void Btn_GetGlasses();
    void Btn_GetCandle();
    /// The map: with the magnifier standing, it opens the enlarged map; else the magnifier is set up.
    void Btn_SetMagnifier();
    void Btn_GetMagnifier();

    bool SetMagnifier() const { return m_SetMagnifier; }

    tr::Ref<tr::Image> m_GlassesImage, m_CandleImage, m_FireCandleImage, m_MagnifierImage, m_LightImage;
    tr::SpritePtr m_GlassesSprite, m_CandleSprite, m_MagnifierSprite;
    tr::Ref<Mission6> m_Mission;
    tr::Ref<PopBase> m_PopTreasureMap;

private:
    bool m_SetMagnifier = false;
};

}  // namespace game
