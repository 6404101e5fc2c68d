#pragma once
// Makes the current level from its asset, keeps it and destroys it when the player leaves it.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/shell/Names.h"

namespace tr {
class SceneObject;
}

namespace game {

class MissionBase;

class MissionManager : public tr::Component {
public:
    static MissionManager* Instance;

    /// Takes the overlay's level layer as the parent of the level.
    void Init(tr::SceneObject* missionLayer);
    /// Makes, initialises and opens the level and makes it current; none (logged) when its asset is
    /// missing, and the current level stays. It does not close a level already open.
    MissionBase* OpenMission(MissionName name);
    template <class T>
    T* OpenMission(MissionName name) {
        return dynamic_cast<T*>(OpenMission(name));
    }
    /// Closes the current level and destroys it with everything under it.
    void CloseMissionNow();

    tr::Ref<tr::SceneObject> m_Root;
    tr::Ref<MissionBase> m_MissionNow;

protected:
    void OnDestroy() override;
};

}  // namespace game
