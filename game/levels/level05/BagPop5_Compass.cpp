/*
 * Sets the needle punching back and forth in an endless loop; without a needle, Start does
 * nothing.
 */
#include "game/levels/level05/BagPop5_Compass.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace game {

void BagPop5_Compass::Start() {
    if (tr::SceneObject* needle = m_PointerTrans.Get())
        tr::tween::PunchRotation(*needle, 5, 3, 5, 1).SetLoops(-1, tr::LoopType::Yoyo);
}

}  // namespace game
