#pragma once
// The hammock close up: the pillow is pushed aside, and the stick under it is taken.
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "game/framework/PanelBase.h"

namespace tr {
class Image;
}

namespace game {

class Mission3;

class Panel3_Hammock2 : public PanelBase {
public:
    void Btn_HidePillow();
    void Btn_GetStick();

    tr::Ref<tr::Image> m_PillowImage, m_StickImage;
    tr::SpritePtr m_StickSprite;
    tr::Ref<Mission3> m_Mission;
};

}  // namespace game
