#pragma once
// The mast: the bells, the rope tied up out of reach until they ring right, and a box behind symbol
// wheels (mirrored on its front) that holds the telescope.
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "game/framework/PanelBase.h"

namespace tr {
class Image;
class SceneObject;
class Text;
}  // namespace tr

namespace game {

class Mission9;

class Panel9_Mast : public PanelBase {
public:
    /// The bells rang in order: the rope comes down within reach and can be climbed.
    void LowerRope();
    /// The box's wheels show the code: the box opens on the telescope.
    void OpenBox();
    void Btn_GetTelescope();

    tr::Ref<tr::Image> m_BellsTrigger, m_BoxOpenImage, m_LockTrigger, m_TelescopeImage, m_ClimbTrigger;
    std::vector<tr::Ref<tr::Text>> m_LockTexts;
    tr::SpritePtr m_TelescopeSprite;
    tr::Ref<tr::SceneObject> m_RopeTrans;
    tr::Ref<Mission9> m_Mission;
};

}  // namespace game
