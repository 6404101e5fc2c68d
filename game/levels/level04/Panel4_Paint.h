#pragma once
// The painting over the bar: a symbol lock on its frame; opened, the canvas tears away from a bullet.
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

class Panel4_Paint : public PanelBase {
public:
    void Btn_GetBullet();

    tr::Ref<tr::Image> m_LockTrigger, m_BrokenImage, m_BulletImage;
    std::vector<tr::Ref<tr::Text>> m_LockTexts;
    tr::SpritePtr m_BulletSprite;
    tr::Ref<Mission4> m_Mission;

private:
    bool m_bulletTaken = false;
};

}  // namespace game
