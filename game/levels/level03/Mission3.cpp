#include "game/levels/level03/Mission3.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace game {

void Mission3::Start() {
    tr::SceneObject* basket = m_BasketTrans.Get();
    if (!basket) return;
    // One slow swing of 5 degrees, kept to be replayed on every touch.
    m_BasketTwenner = tr::tween::PunchRotation(*basket, 5, 3, 1, 1).SetAutoKill(false).Pause();
}

void Mission3::Btn_BasketClick() {
    if (!m_BasketTwenner || m_BasketTwenner.IsPlaying()) return;
    m_BasketTwenner.Restart();
}

void Mission3::OnDestroy() {
    if (tr::SceneObject* basket = m_BasketTrans.Get()) tr::tween::KillAll(*basket);
}

}  // namespace game
