#pragma once
// The nailed crate: its lid gives only to the crowbar; under it lies a tomato.
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "game/framework/PanelBase.h"

namespace tr {
class Image;
}

namespace game {

class Mission2;

class Panel2_Box2 : public PanelBase {
public:
    /// With the crowbar: pries the lid off. Once open: takes the tomato.
    void Btn_GetTomato();

    tr::Ref<tr::Image> m_BoxCoverImage, m_CrowImage;
    tr::SpritePtr m_TomatoSprite;
    tr::Ref<Mission2> m_Mission;

private:
    void LidOff();
    bool m_isOpenBox = false;
    bool m_isTomatoTaken = false;
};

}  // namespace game
