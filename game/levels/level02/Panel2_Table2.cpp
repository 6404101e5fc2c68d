/*
 * Hands out the crowbar and the note, and sends a touch on the drawer either to its open view or
 * to the lock. m_isOpenTable decides which, and Pop2_TableLock::Success sets it from outside. Each
 * pickup also removes its picture from the room.
 */
#include "game/levels/level02/Panel2_Table2.h"

#include "engine/ui/Image.h"
#include "game/levels/level02/Level02Items.h"
#include "game/levels/level02/Mission2.h"
#include "game/levels/level02/Panel2_TableOpen.h"
#include "game/levels/level02/Pop2_TableLock.h"
#include "game/shell/Extension.h"
#include "game/windows/Window_Bag.h"

namespace game {

void Panel2_Table2::Btn_GetCrow() {
    Mission2* mission = m_Mission.Get();
    // Without the level script or its bag nothing is hidden, so the crowbar is not lost.
    if (!mission || !mission->m_Bag) return;
    Extension::HideImage(m_CrowImage.Get(), false);
    mission->m_Bag->GetItem(std::make_shared<ItemInfo>(level02::kCrow, m_CrowSprite, ItemType::Normal, nullptr));
    Extension::InVisiable(mission->m_CrowImage.Get());
}

void Panel2_Table2::Btn_GetPaper() {
    Mission2* mission = m_Mission.Get();
    if (!mission || !mission->m_Bag) return;
    Extension::HideImage(m_PaperTipImage.Get(), false);
    mission->m_Bag->GetItem(std::make_shared<ItemInfo>(level02::kPaperTip, m_PaperSprite, ItemType::Tip, m_PaperSpriteBig));
    Extension::InVisiable(mission->m_PaperTipImage.Get());
}

void Panel2_Table2::Btn_OpenTable() {
    if (m_isOpenTable) {
        if (Panel2_TableOpen* drawer = m_PanelOpenTable.Get()) drawer->Open();
        return;
    }
    Pop2_TableLock* lock = m_PopTableLock.Get();
    // Between the right code and the drawer opening the lock takes no touch: it is not shown again.
    if (!lock || lock->IsSolved()) return;
    // The qualified name runs PopBase's own Open, even if a class derived from it declares
    // another.
    lock->PopBase::Open();
}

}  // namespace game
