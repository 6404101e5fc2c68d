#pragma once
// Level 5, the fort's gun deck: a brazier whose torch fires the cannons, four cannons at their
// ports, a cupboard with a pin lock, a window where a cask hangs on a rope, a lookout over the bay,
// and the door that opens once the cannons have fired the harbour guard's signal.
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "game/framework/MissionBase.h"

namespace tr {
class Image;
}

namespace game {

class Mission5 : public MissionBase {
public:
    void Btn_GetFire();
    void Btn_OpenDoor();
    /// Each cannon's touch area must open the cannon close-up with its own number, 1 to 4.
    std::string DataFault() const override;

    tr::Ref<tr::Image> m_FireImage, m_FireLightImage, m_DoorOpenImage;
    std::vector<tr::Ref<tr::Image>> m_ArtilleryTriggers;
    tr::SpritePtr m_FireSprite;

private:
    bool m_fireTaken = false;
};

}  // namespace game
