/*
 * Ties a wheel lock to the drink cabinet: each click is passed to the base class and then mirrored
 * on the cabinet's labels, and success unlocks the cabinet.
 */
#include "game/levels/level10/Pop10_DrinkLock.h"

#include "game/levels/level10/Panel10_BarRight.h"

namespace game {

void Pop10_DrinkLock::Btn_ItemClick(int index) {
    SPMBase::Btn_ItemClick(index);
    if (Panel10_BarRight* cabinet = m_PanelBarRight.Get()) MirrorSymbol(cabinet->m_LockTexts, index);
}

std::string Pop10_DrinkLock::DataFault() const {
    const Panel10_BarRight* cabinet = m_PanelBarRight.Get();
    // Without a cabinet there are no labels to compare, so the result is empty.
    return cabinet ? MirrorFault(cabinet->m_LockTexts, "m_LockTexts") : std::string();
}

void Pop10_DrinkLock::Success() {
    if (Panel10_BarRight* cabinet = m_PanelBarRight.Get()) cabinet->Unlock();
}

}  // namespace game
