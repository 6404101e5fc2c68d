#pragma once
// The door of the chart room: the key turns in the lock and goes, the lock falls away, then the
// door fades open and the next touch leaves the room.
#include "engine/scene/Object.h"
#include "game/framework/PanelBase.h"

namespace tr {
class Image;
}

namespace game {

class Mission8;

class Panel8_Door : public PanelBase {
public:
    void Btn_OpenDoor();
    void Btn_DoorClick();

    tr::Ref<tr::Image> m_LockImage, m_DoorImage, m_KeyImage;
    tr::Ref<Mission8> m_Mission;
};

}  // namespace game
