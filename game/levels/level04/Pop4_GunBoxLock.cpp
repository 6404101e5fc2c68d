/*
 * A wheel touch goes first to SPMBase and then to MirrorWheel, so the panel's label is written
 * from the state the base leaves behind. Success swaps the closed box for the open one in the
 * panel and in the room, and sets the flag that turns later wheel touches away.
 */
#include "game/levels/level04/Pop4_GunBoxLock.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/levels/level04/Mission4.h"
#include "game/levels/level04/Panel4_GunBox.h"
#include "game/levels/level04/SymbolLockMirror.h"
#include "game/shell/Extension.h"

namespace game {

void Pop4_GunBoxLock::Btn_ItemClick(int index) {
    if (m_solved) return;
    SPMBase::Btn_ItemClick(index);
    if (Panel4_GunBox* panel = m_PanelGunBox.Get()) MirrorWheel(*this, panel->m_LockTexts, index);
}

std::string Pop4_GunBoxLock::DataFault() const {
    // With no panel set, the wheel count stands in for the label count, so only the lock's own
    // data is tested.
    return SymbolLockFault(*this, m_PanelGunBox ? m_PanelGunBox->m_LockTexts.size() : m_myKey.size());
}

void Pop4_GunBoxLock::Success() {
    SetIsOver(true);
    Panel4_GunBox* panel = m_PanelGunBox.Get();
    if (!panel) return tr::Log::Error("Pop4_GunBoxLock: the gun box panel is missing (m_PanelGunBox)");
    m_solved = true;
    if (tr::Image* trigger = panel->m_BoxTrigger.Get()) trigger->SetClickable(false);
    Extension::ShowImage(panel->m_BoxOpenImage.Get());
    Extension::ShowImage(panel->m_GunImage.Get(), true);
    if (Mission4* mission = panel->m_Mission.Get()) {  // the room's box stands open with the gun inside
        Extension::Visiable(mission->m_GunBoxOpenImage.Get());
        Extension::Visiable(mission->m_GunImage.Get());
    }
    for (const auto& label : panel->m_LockTexts) Extension::HideText(label.Get());
}

}  // namespace game
