#pragma once
// The second chest, locked: the key from the painting opens it; inside lie a magnifier and a note
// that can only be read through it.
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "game/framework/PanelBase.h"

namespace tr {
class Image;
}

namespace game {

class Mission6;
class PopBase;

class Panel6_Treasure2 : public PanelBase {
public:
    void Btn_OpenTreasure();
    void Btn_GetMagnifier();
    void Btn_OpenTip();

    tr::Ref<tr::Image> m_CloseImage, m_OpenImage, m_LockImage, m_KeyImage, m_MagnifierImage, m_BoxTipTrigger;
    tr::SpritePtr m_MagnifierSprite;
    tr::Ref<PopBase> m_PopBoxTip;
    tr::Ref<Mission6> m_Mission;

private:
    void Unlocked();
};

}  // namespace game
