#pragma once
// The skeleton under the window: a coin laid in its hand glows once the moonlight falls on it, and
// then the skull can be touched.
#include "engine/scene/Object.h"
#include "game/framework/PanelBase.h"

namespace tr {
class Image;
}

namespace game {

class Mission6;

class Panel6_Skeleton : public PanelBase {
public:
    void Btn_SetCoin();
    /// The moonlight reached the skeleton: with the coin in place it glows and the skull wakes.
    /// `fade` fades the glow in; otherwise it shows at once.
    void LightCoin(bool fade);

    tr::Ref<tr::Image> m_MoonLightImage, m_CoinLightImage, m_CoinImage, m_HandleTrigger, m_SkeletonHeadTrigger;
    tr::Ref<Mission6> m_Mission;
    bool m_OpenWindow = false;
    bool m_SetCoin = false;
};

}  // namespace game
