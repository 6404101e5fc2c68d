#pragma once
// Level 9, aboard the ship: the figurehead's sliding gems, the mast with its bells, rope and locked
// box, the lookout from which the town is watched, the music box, and the boat on its two ropes.
#include "engine/scene/Object.h"
#include "game/framework/MissionBase.h"

namespace tr {
class Image;
}

namespace game {

class Mission9 : public MissionBase {
public:
    tr::Ref<tr::Image> m_BoxOpenImage, m_LittleShipImage, m_ShipBrokenImage;
    bool m_WatchTown = false;

    /// Plays the level's dialogue `index` from its first line; a missing one is logged.
    void Say(std::size_t index);
};

}  // namespace game
