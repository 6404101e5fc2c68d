#pragma once
// Level 6, the captain's study: a candle lit at the fire brings out a dark painting, water from the
// glass frees the key behind it, the chests, the magnifier and the skeleton in the moonlight give
// the codes, and the door is barred by a pair of wheels and a row of digit columns.
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "game/framework/MissionBase.h"

namespace tr {
class Image;
}

namespace game {

class Panel6_Door;
class Panel6_Paint;
class Panel6_Table;

class Mission6 : public MissionBase {
public:
    /// The fire: the selected candle is lit where it lies in the bag.
    void Btn_FireCandle();
    /// The painting: the lit candle brightens it; once lit, it opens the painting's view.
    void Btn_OpenPaint();
    /// The door: its locks' view, or the way out once both locks are open.
    void Btn_DoorClick();

    bool LightPaint() const { return m_LightPaint; }

    tr::Ref<tr::Image> m_GlassesImage, m_CandleImage, m_FireCandleImage, m_FireImage;
    tr::Ref<tr::Image> m_TreasureCloseImage, m_TreasureOpenImage, m_CoinImage, m_PaintImage;
    tr::Ref<tr::Image> m_TreasureCloseImage2, m_TreasureOpenImage2, m_DoorOpenImage, m_WindowLightImage;
    tr::SpritePtr m_FireCandleSprite;
    tr::Ref<Panel6_Paint> m_PanelPaint;
    tr::Ref<Panel6_Table> m_PanelTable;
    tr::Ref<Panel6_Door> m_PanelDoor;
    bool m_OpenDoor = false;

private:
    bool m_LightPaint = false;
};

}  // namespace game
