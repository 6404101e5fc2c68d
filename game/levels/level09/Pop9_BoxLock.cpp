/*
 * Passes wheel clicks to the base lock and copies the symbols to the labels on the mast's box,
 * which opens on success.
 */
#include "game/levels/level09/Pop9_BoxLock.h"

#include "game/levels/level09/Panel9_Mast.h"
#include "game/shell/SoundManager.h"

namespace game {

void Pop9_BoxLock::Btn_ItemClick(int index) {
    // The base handles the click first, so the mirror copies the symbol it leaves.
    SPMBase::Btn_ItemClick(index);
    if (Panel9_Mast* mast = m_PanelMast.Get()) MirrorSymbol(mast->m_LockTexts, index);
}

std::string Pop9_BoxLock::DataFault() const {
    const Panel9_Mast* mast = m_PanelMast.Get();
    return mast ? MirrorFault(mast->m_LockTexts, "the mast's m_LockTexts") : "m_PanelMast is missing";
}

void Pop9_BoxLock::Success() {
    if (Panel9_Mast* mast = m_PanelMast.Get()) mast->OpenBox();
    if (SoundManager::Instance) SoundManager::Instance->PlayEffect("level09_open");
}

}  // namespace game
