/*
 * Passes the lock's results to the square table, which owns both the labels and the drawer. A
 * touch goes to SPMBase first and is then mirrored, so the label shows the wheel's new symbol.
 */
#include "game/levels/level08/Pop8_DrawLock.h"

#include "engine/ui/Text.h"
#include "game/levels/level08/Panel8_SquareTable.h"

namespace game {

void Pop8_DrawLock::Btn_ItemClick(int index) {
    SPMBase::Btn_ItemClick(index);
    if (Panel8_SquareTable* table = m_PanelTable.Get()) MirrorSymbol(table->m_LockTexts, index);
}

std::string Pop8_DrawLock::DataFault() const {
    const Panel8_SquareTable* table = m_PanelTable.Get();
    return table ? MirrorFault(table->m_LockTexts, "the square table's m_LockTexts") : "m_PanelTable is missing";
}

void Pop8_DrawLock::Success() {
    if (Panel8_SquareTable* table = m_PanelTable.Get()) table->OpenDrawer();
}

}  // namespace game
