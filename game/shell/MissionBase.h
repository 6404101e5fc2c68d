#pragma once
// Base of every level script, on the level's root: the level manager makes, opens and closes it.
#include "engine/scene/Component.h"
#include "game/shell/Names.h"

namespace game {

class MissionManager;

class MissionBase : public tr::Component {
public:
    /// Opens the level: its object becomes active.
    virtual void Open();
    /// Stores the manager and the level's name; runs right after the level is made.
    virtual void Init(MissionManager* manager, MissionName name);
    /// Runs before the level is destroyed.
    virtual void Close();

    MissionName m_MissionName = MissionName::Mission1;

protected:
    MissionManager* m_manager = nullptr;
};

}  // namespace game
