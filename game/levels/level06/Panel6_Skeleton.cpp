/*
 * Lays the selected coin in the skeleton's hand and, once the window is open too, lights it and
 * makes the skull clickable.
 */
#include "game/levels/level06/Panel6_Skeleton.h"

#include "engine/ui/Image.h"
#include "game/framework/SceneData.h"
#include "game/levels/level06/Level06Items.h"
#include "game/levels/level06/Mission6.h"
#include "game/shell/Extension.h"
#include "game/windows/Window_Bag.h"

namespace game {

void Panel6_Skeleton::Btn_SetCoin() {
    Mission6* mission = m_Mission.Get();
    if (m_SetCoin || !mission || !mission->m_Bag || !mission->m_Bag->IsSelect(level06::kCoin)) return;
    if (!HasSceneData(*this, "Btn_SetCoin", {{"m_CoinImage", bool(m_CoinImage)}})) return;
    mission->m_Bag->UseItem(true);
    if (tr::Image* place = m_HandleTrigger.Get()) place->SetClickable(false);
    Extension::ShowImage(m_CoinImage.Get());
    // Must come before LightCoin, which returns while this is false.
    m_SetCoin = true;
    if (m_OpenWindow) LightCoin(true);
}

// Both conditions are tested here, so it may be called after either event; `fade` chooses between
// ShowImage and Visiable.
void Panel6_Skeleton::LightCoin(bool fade) {
    if (!m_SetCoin || !m_OpenWindow) return;
    if (fade)
        Extension::ShowImage(m_CoinLightImage.Get());
    else
        Extension::Visiable(m_CoinLightImage.Get());
    if (tr::Image* skull = m_SkeletonHeadTrigger.Get()) skull->SetClickable(true);
}

}  // namespace game
