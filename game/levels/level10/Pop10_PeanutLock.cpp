/*
 * Ties a wheel lock to the billboard: each click goes to the base class first and is then mirrored
 * on the billboard's labels, and success calls the billboard's Unlock.
 */
#include "game/levels/level10/Pop10_PeanutLock.h"

#include "game/levels/level10/Panel10_Biliboard.h"

namespace game {

void Pop10_PeanutLock::Btn_ItemClick(int index) {
    SPMBase::Btn_ItemClick(index);
    if (Panel10_Biliboard* board = m_PanelBiliboard.Get()) MirrorSymbol(board->m_LockTexts, index);
}

std::string Pop10_PeanutLock::DataFault() const {
    const Panel10_Biliboard* board = m_PanelBiliboard.Get();
    // Without a billboard there is nothing to compare, so the result is empty.
    return board ? MirrorFault(board->m_LockTexts, "m_LockTexts") : std::string();
}

void Pop10_PeanutLock::Success() {
    if (Panel10_Biliboard* board = m_PanelBiliboard.Get()) board->Unlock();
}

}  // namespace game
