#pragma once
// Makes the current level from its asset, keeps it and destroys it when the player leaves it.
// While a level is played, the pictures the next one shows first are decoded in the background,
// so entering it decodes nothing; a level left goes with its pictures, and so do the ones decoded
// ahead when the player goes back to the start window.
#include <optional>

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

    /// The level whose pictures are decoded ahead (or are to be, a few frames after this one
    /// opened); none after the last level and on the start window.
    std::optional<MissionName> AheadLevel() const { return m_ahead; }

    tr::Ref<tr::SceneObject> m_Root;
    tr::Ref<MissionBase> m_MissionNow;

protected:
    void Update(float dt) override;
    void OnDestroy() override;

private:
    // Frames to wait before the next step of the background work: the level's first frames (its
    // own pictures decoded on every core, the left level's textures going) come first.
    int m_framesToAhead = -1, m_framesToTrim = -1;
    std::optional<MissionName> m_ahead;
    bool m_aheadStarted = false;
};

}  // namespace game
