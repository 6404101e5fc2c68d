#pragma once
// The chest on the shelf: its three-wheel lock opens on the code chalked under the wall's grime;
// inside lies the whistle.
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "game/framework/BoxLockBase.h"

namespace tr {
class Image;
}

namespace game {

class Mission1;

class Pop1_Box : public BoxLockBase {
public:
    void Btn_GetWhistle();

    tr::Ref<tr::Image> m_BoxOpenImage2, m_BoxOpenImage3, m_WhistleImage1, m_WhistleImage2;
    tr::SpritePtr m_WhistleSprite;
    tr::Ref<Mission1> m_Mission;

protected:
    void PasswordSuccess() override;
};

}  // namespace game
