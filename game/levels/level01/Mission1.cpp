#include "game/levels/level01/Mission1.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/framework/UIWallEarser.h"

namespace game {

namespace {

// Each chain swings to its own angle and back every 2 s, some a little later than the others.
struct Swing {
    float degrees;
    float delay;
};
constexpr Swing kSwings[5] = {{2, 1}, {4, 0}, {3, 0.5f}, {5, 0}, {1, 1}};

}  // namespace

void Mission1::Start() {
    if (UIWallEarser* wall = m_WallEarser.Get()) wall->InitTex();  // the wall shows its grime at once
    for (std::size_t i = 0; i < m_ChainTranes.size(); ++i)
        if (tr::SceneObject* chain = m_ChainTranes[i].Get())
            tr::tween::RotateTo(*chain, kSwings[i].degrees, 2)
                .SetEase(tr::Ease::Linear)
                .SetLoops(-1, tr::LoopType::Yoyo)
                .SetDelay(kSwings[i].delay);
}

}  // namespace game
