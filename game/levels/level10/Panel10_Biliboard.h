#pragma once
// The billboard by the bar: a symbol-wheel lock keeps a bowl of peanuts behind a shutter.
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "game/framework/PanelBase.h"

namespace tr {
class Image;
class Text;
}  // namespace tr

namespace game {

class Mission10;

class Panel10_Biliboard : public PanelBase {
public:
    void Btn_GetPeanut();
    /// The lock opened: the shutter and the lock go, the peanuts can be taken.
    void Unlock();

    tr::Ref<tr::Image> m_PeanutMask, m_PeanutImage, m_PeanutLockImage;
    std::vector<tr::Ref<tr::Text>> m_LockTexts;
    tr::SpritePtr m_PeanutSprite;
    tr::Ref<Mission10> m_Mission;

private:
    bool m_taken = false;
};

}  // namespace game
