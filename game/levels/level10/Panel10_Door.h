#pragma once
// The door to the taproom: the innkeeper opens it for a full dish.
#include "engine/scene/Object.h"
#include "game/framework/PanelBase.h"

namespace game {

class Mission10;

class Panel10_Door : public PanelBase {
public:
    void Btn_DoorClick();

    tr::Ref<Mission10> m_Mission;
};

}  // namespace game
