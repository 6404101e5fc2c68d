#pragma once
// The corner table with the vase: broken with the hammer, the vase gives up a rolled note.
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "game/framework/PanelBase.h"

namespace tr {
class Image;
}

namespace game {

class Mission10;

class Panel10_Table1 : public PanelBase {
public:
    void Btn_BrokenVase();
    void Btn_GetVase();

    tr::Ref<tr::Image> m_VaseImage, m_VaseBrokenImage, m_VaseTipImage;
    tr::SpritePtr m_TipSprite, m_TipBigSprite;
    tr::Ref<Mission10> m_Mission;

private:
    bool m_broken = false;
    bool m_taken = false;
};

}  // namespace game
