#pragma once
// The back door's lock: the key goes in and turns, the lock falls open and the view closes itself.
#include "engine/scene/Object.h"
#include "game/framework/PanelBase.h"

namespace tr {
class Image;
}

namespace game {

class Mission2;

class Panel2_Door : public PanelBase {
public:
    void Btn_OpenDoor();

    tr::Ref<tr::Image> m_LockImage, m_LockOpenImage, m_InsertKeyImage;
    tr::Ref<Mission2> m_Mission;

private:
    void Unlocked();
};

}  // namespace game
