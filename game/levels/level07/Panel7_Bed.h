#pragma once
// The bed: the daughter's rag doll and a knife lying beside it, both to take.
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "game/framework/PanelBase.h"

namespace tr {
class Image;
}

namespace game {

class Mission7;

class Panel7_Bed : public PanelBase {
public:
    void Btn_GetDoll();
    void Btn_GetKnife();

    tr::Ref<tr::Image> m_DollImage, m_KnifeImage;
    tr::SpritePtr m_DollSprite, m_KnifeSprite;
    tr::Ref<Mission7> m_Mission;
};

}  // namespace game
