#pragma once
// The compass taken from the cask: its needle trembles without end from the first opening on.
#include "engine/scene/Object.h"
#include "game/framework/BagPopBase.h"

namespace tr {
class SceneObject;
}

namespace game {

class BagPop5_Compass : public BagPopBase {
public:
    tr::Ref<tr::SceneObject> m_PointerTrans;

protected:
    void Start() override;
};

}  // namespace game
