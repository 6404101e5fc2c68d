#pragma once
// The fireplace: cold until the candles burn in the right order, then the fire roasts the chicken.
#include <array>

#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "game/framework/PanelBase.h"

namespace tr {
class Image;
class ParticleEmitter;
}  // namespace tr

namespace game {

class Mission10;

class Panel10_FirePlace : public PanelBase {
public:
    void Btn_GetChicken();
    /// The fire catches: glow, flames and a roasted chicken that can be taken.
    void Kindle();
    bool Burning() const { return m_burning; }

    std::array<tr::Ref<tr::Image>, 2> m_ChickenImage;
    tr::Ref<tr::Image> m_FireLightImage;
    tr::SpritePtr m_ChickenSprite;
    tr::Ref<tr::ParticleEmitter> m_FireEffect;
    tr::Ref<Mission10> m_Mission;

private:
    bool m_burning = false;
    bool m_taken = false;
};

}  // namespace game
