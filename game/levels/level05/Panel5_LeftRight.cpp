/*
 * A touch opens the distant view only while the telescope is the selected item in the mission's
 * bag; otherwise nothing happens.
 */
#include "game/levels/level05/Panel5_LeftRight.h"

#include "game/levels/level05/Level05Items.h"
#include "game/levels/level05/Mission5.h"
#include "game/windows/Window_Bag.h"

namespace game {

void Panel5_LeftRight::Btn_Click() {
    Mission5* mission = m_Mission.Get();
    if (!mission || !mission->m_Bag || !mission->m_Bag->IsSelect(level05::kTelescope)) return;
    if (PanelBase* far = m_Panel.Get()) far->Open();  // the telescope stays in hand
}

}  // namespace game
