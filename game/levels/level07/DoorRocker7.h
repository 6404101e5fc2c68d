#pragma once
// The door's lock: a brass cover hides a joystick. The first touch lifts the cover, later ones
// open the joystick close-up; steered along the route the burnt cards left, it opens the door.
#include "engine/scene/Object.h"
#include "game/framework/RockerBase.h"

namespace tr {
class Image;
}

namespace game {

class Mission7;
class PopBase;

class DoorRocker7 : public RockerBase {
public:
    void Btn_OpenLock();
    void Btn_OpenDoor();
    /// The door opens in the door view and in the room; the close-up closes.
    void Success() override;

    bool LockUncovered() const { return m_isOpenLock; }

    tr::Ref<tr::Image> m_DoorOpenImage, m_DoorLockCoverImage, m_DoorLockOpenImage;
    tr::Ref<Mission7> m_Mission;
    tr::Ref<PopBase> m_PopDoorLock;

private:
    bool m_isOpenLock = false;
};

}  // namespace game
