#pragma once
// The gun box on the wall: its symbol wheels show on the lid as they are turned; open, it holds the gun.
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "game/framework/PanelBase.h"

namespace tr {
class Image;
class Text;
}  // namespace tr

namespace game {

class Mission4;

class Panel4_GunBox : public PanelBase {
public:
    void Btn_GetGun();

    tr::Ref<tr::Image> m_BoxOpenImage, m_GunImage, m_BoxTrigger;
    std::vector<tr::Ref<tr::Text>> m_LockTexts;
    tr::SpritePtr m_GunSprite, m_GunSpriteBig;
    tr::Ref<Mission4> m_Mission;

private:
    bool m_gunTaken = false;
};

}  // namespace game
