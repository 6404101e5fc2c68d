/*
 * Carries out the results of the mast's two puzzles, which do not depend on each other. LowerRope
 * passes the touches from the bells to the climb, and OpenBox replaces the lock with the
 * telescope, which Btn_GetTelescope puts in the bag.
 */
#include "game/levels/level09/Panel9_Mast.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/levels/level09/Level09Items.h"
#include "game/levels/level09/Mission9.h"
#include "game/shell/Extension.h"
#include "game/windows/Window_Bag.h"

namespace game {

void Panel9_Mast::LowerRope() {
    if (tr::SceneObject* rope = m_RopeTrans.Get()) tr::tween::MoveAnchoredY(*rope, 520, 0.5f);
    if (tr::Image* bells = m_BellsTrigger.Get()) bells->SetClickable(false);
    // The climb answers at once, while the rope is still on its half-second way down.
    if (tr::Image* climb = m_ClimbTrigger.Get()) climb->SetClickable(true);
}

void Panel9_Mast::OpenBox() {
    if (tr::Image* lock = m_LockTrigger.Get()) lock->SetClickable(false);
    Extension::ShowImage(m_BoxOpenImage.Get());
    Extension::ShowImage(m_TelescopeImage.Get(), true);
    if (Mission9* mission = m_Mission.Get()) Extension::Visiable(mission->m_BoxOpenImage.Get());
    // The symbols are texts of their own, so they would otherwise stay over the open box.
    for (const auto& label : m_LockTexts) Extension::HideText(label.Get());
}

void Panel9_Mast::Btn_GetTelescope() {
    Mission9* mission = m_Mission.Get();
    if (!mission || !mission->m_Bag) return;
    mission->m_Bag->GetItem(std::make_shared<ItemInfo>(level09::kTelescope, m_TelescopeSprite, ItemType::Normal, nullptr));
    Extension::HideImage(m_TelescopeImage.Get(), false);
}

}  // namespace game
