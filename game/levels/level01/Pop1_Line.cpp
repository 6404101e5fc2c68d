/*
 * Cuts the window's cord with the knife and turns the scene dark. Btn_CutLine checks the bag and
 * the knife picture, spends the knife and shakes it for two seconds; CordCut then applies the
 * result to this close-up and to the pictures the mission holds for other views.
 */
#include "game/levels/level01/Pop1_Line.h"

#include "engine/scene/IfAlive.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/framework/SceneData.h"
#include "game/levels/level01/Level01Items.h"
#include "game/levels/level01/Mission1.h"
#include "game/shell/Extension.h"
#include "game/windows/Window_Bag.h"

namespace game {

void Pop1_Line::Btn_CutLine() {
    Mission1* mission = m_Mission.Get();
    if (!mission || !mission->m_Bag || !mission->m_Bag->IsSelect(level01::kKnife)) return;
    if (!HasSceneData(*this, "Btn_CutLine", {{"m_KnifeImage", bool(m_KnifeImage)}})) return;
    // Spent only after both checks, so a failed one leaves the knife in the bag.
    mission->m_Bag->UseItem(true);
    tr::Image* knife = m_KnifeImage.Get();
    Extension::ShowImage(knife);
    tr::tween::PunchLocalPosition(knife->Owner(), {50, 0}, 2, 5, 1)
        .SetEase(tr::Ease::Linear)
        .OnComplete(tr::IfAlive(this, [](Pop1_Line& p) { p.CordCut(); }));
}

// Runs when the knife's shake ends. Without a mission the other views are skipped, but the
// close-up still changes fully.
void Pop1_Line::CordCut() {
    Extension::HideImage(m_KnifeImage.Get());
    Extension::HideImage(m_LineOpenImage.Get(), false);
    Extension::ShowImage(m_LineCloseImage.Get());
    if (Mission1* mission = m_Mission.Get()) {  // the room and the stairs see the cord cut, the shutter down, the moon gone
        Extension::ShowImage(mission->m_LineCloseImage.Get());
        Extension::HideImage(mission->m_LineOpenImage.Get());
        for (const auto& shutter : mission->m_WindowCloseImages) Extension::ShowImage(shutter.Get());
        for (const auto& light : mission->m_LightImages) Extension::HideImage(light.Get());
    }
    Extension::Visiable(m_WindowCloseImage.Get());
    Extension::InVisiable(m_WindowOpenImage.Get());
    for (const auto& light : m_LightImages) Extension::InVisiable(light.Get());
    Extension::Visiable(m_SkeletonDarkImage.Get());
    Extension::InVisiable(m_SkeletonLightImage.Get());
    // The glowing skeleton takes touches only from here on, once the window is shut.
    if (tr::Image* bone = m_SkeletonDarkImage.Get()) bone->SetClickable(true);
}

}  // namespace game
