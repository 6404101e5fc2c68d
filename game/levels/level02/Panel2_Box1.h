#pragma once
// The first crate, its lid off: a sausage and a bottle of wine for the cook's table.
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "game/framework/PanelBase.h"

namespace tr {
class Image;
}

namespace game {

class Mission2;

class Panel2_Box1 : public PanelBase {
public:
    void Btn_GetSausage();
    void Btn_GetWine();

    tr::Ref<tr::Image> m_SausageImage, m_WineImage;
    tr::SpritePtr m_SausageSprite, m_WineSprite;
    tr::Ref<Mission2> m_Mission;
};

}  // namespace game
