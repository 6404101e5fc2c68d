#pragma once
// The open drawer: the back door's key lies inside.
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "game/framework/PanelBase.h"

namespace tr {
class Image;
}

namespace game {

class Mission2;

class Panel2_TableOpen : public PanelBase {
public:
    void Btn_GetKey();

    tr::Ref<tr::Image> m_KeysImage;
    tr::SpritePtr m_KeySprite;
    tr::Ref<Mission2> m_Mission;
};

}  // namespace game
