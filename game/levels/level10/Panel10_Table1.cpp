/*
 * Runs the vase through two one-way steps, breaking it and taking the note, and repeats each
 * change on the mission's room pictures. The panel's pictures fade, while the room's switch at
 * once.
 */
#include "game/levels/level10/Panel10_Table1.h"

#include "engine/ui/Image.h"
#include "game/levels/level10/HammerBlow.h"
#include "game/levels/level10/Level10Items.h"
#include "game/levels/level10/Mission10.h"
#include "game/shell/Extension.h"
#include "game/windows/Window_Bag.h"

namespace game {

void Panel10_Table1::Btn_BrokenVase() {
    Mission10* mission = m_Mission.Get();
    // m_broken is tested first, so a vase already broken never reaches StrikeWithHammer again.
    if (m_broken || !mission || !StrikeWithHammer(*mission)) return;
    m_broken = true;
    Extension::ShowImage(m_VaseBrokenImage.Get());
    Extension::ShowImage(m_VaseTipImage.Get(), true);
    // The clickable flag goes off before the fade starts, so the fading vase does not catch
    // touches meant for the note.
    Extension::HideImage(m_VaseImage.Get(), false);
    Extension::Visiable(mission->m_VaseBrokenImage.Get());
    Extension::Visiable(mission->m_VaseTipImage.Get());
    Extension::InVisiable(mission->m_VaseImage.Get());
}

void Panel10_Table1::Btn_GetVase() {
    Mission10* mission = m_Mission.Get();
    if (!m_broken || m_taken || !mission || !mission->m_Bag) return;
    m_taken = true;
    mission->m_Bag->GetItem(std::make_shared<ItemInfo>(level10::kTip, m_TipSprite, ItemType::Tip, m_TipBigSprite));
    Extension::HideImage(m_VaseTipImage.Get(), false);
    Extension::InVisiable(mission->m_VaseTipImage.Get());
}

}  // namespace game
