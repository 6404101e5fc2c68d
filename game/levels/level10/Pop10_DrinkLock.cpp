#include "game/levels/level10/Pop10_DrinkLock.h"

#include "game/levels/level10/Panel10_BarRight.h"
#include "game/levels/level10/WheelMirror.h"

namespace game {

void Pop10_DrinkLock::Btn_ItemClick(int index) {
    SPMBase::Btn_ItemClick(index);
    if (Panel10_BarRight* cabinet = m_PanelBarRight.Get()) MirrorWheel(*this, index, cabinet->m_LockTexts);
}

std::string Pop10_DrinkLock::DataFault() const {
    const Panel10_BarRight* cabinet = m_PanelBarRight.Get();
    return cabinet ? MirrorFault(*this, cabinet->m_LockTexts) : std::string();
}

void Pop10_DrinkLock::Success() {
    if (Panel10_BarRight* cabinet = m_PanelBarRight.Get()) cabinet->Unlock();
}

}  // namespace game
