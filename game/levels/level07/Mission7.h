#pragma once
// Level 7, the cabin of Morrow's daughter: a bed with a rag doll and a knife, a cupboard of ship
// pictures, a glass-topped table with a card table beside it, and a door with a covered joystick.
// The room's pictures are changed by the views; one key opens two locks.
#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "game/framework/MissionBase.h"

namespace tr {
class Image;
}

namespace game {

class Mission7 : public MissionBase {
public:
    /// The key's use on a lock: it stays in the bag for the first lock and is used up by the second.
    void UseKey();
    /// Puts a new item of that name and icon into the bag.
    void Take(const std::string& name, tr::SpritePtr icon, ItemType type = ItemType::Normal);

    tr::Ref<tr::Image> m_DollImage, m_KnifeImage, m_CupboardOpenImage, m_CandleImage, m_DoorOpenImage;
    /// The key has already opened one lock; the next use consumes it.
    bool m_UseKey = false;
};

}  // namespace game
