/*
 * Opens the nailed crate with the crowbar and then hands out its tomato, both through touches on
 * the lid. The crowbar appears, turns and ends in LidOff, which sets the flag that switches
 * Btn_GetTomato to its second role.
 */
#include "game/levels/level02/Panel2_Box2.h"

#include "engine/scene/IfAlive.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/framework/SceneData.h"
#include "game/levels/level02/Level02Items.h"
#include "game/levels/level02/Mission2.h"
#include "game/shell/Extension.h"
#include "game/shell/SoundManager.h"
#include "game/windows/Window_Bag.h"

namespace game {

void Panel2_Box2::Btn_GetTomato() {
    Mission2* mission = m_Mission.Get();
    if (!mission || !mission->m_Bag) return;
    Window_Bag* bag = mission->m_Bag;
    if (m_isOpenBox) {
        if (m_isTomatoTaken) return;
        // Ensures a single tomato, however often the lid is touched.
        m_isTomatoTaken = true;
        bag->GetItem(std::make_shared<ItemInfo>(level02::kTomato, m_TomatoSprite, ItemType::Normal, nullptr));
        if (tr::Image* cover = m_BoxCoverImage.Get()) cover->SetClickable(false);
        HideAll(mission->m_TomatoImages);
        return;
    }
    // Reached only while the crate is shut; without the crowbar selected the touch does nothing.
    if (!bag->IsSelect(level02::kCrow)) return;
    if (!HasSceneData(*this, "Btn_GetTomato", {{"m_CrowImage", bool(m_CrowImage)}, {"m_BoxCoverImage", bool(m_BoxCoverImage)}})) return;
    bag->UseItem(true);
    // The crowbar appears under the lid, then levers it up.
    Extension::ShowImage(m_CrowImage.Get()).OnComplete(tr::IfAlive(this, [](Panel2_Box2& box) {
        if (SoundManager::Instance) SoundManager::Instance->PlayEffect("level02_pry");
        if (tr::Image* crow = box.m_CrowImage.Get())
            tr::tween::RotateTo(crow->Owner(), -15, 0.25f).OnComplete(tr::IfAlive(&box, [](Panel2_Box2& b) { b.LidOff(); }));
    }));
}

// Ends the prying. m_isOpenBox is set here and not when the crowbar is spent, so a touch during
// the animation cannot take the tomato from under a closed lid.
void Panel2_Box2::LidOff() {
    Extension::HideImage(m_CrowImage.Get());
    Extension::HideImage(m_BoxCoverImage.Get());  // it keeps the touch: the next one takes the tomato
    if (tr::Image* cover = m_BoxCoverImage.Get()) cover->SetClickable(true);
    m_isOpenBox = true;
    if (Mission2* mission = m_Mission.Get()) Extension::InVisiable(mission->m_BoxCoverImage.Get());
}

}  // namespace game
