/*
 * Compares the wheels with the code after each touch and, once they agree, opens the drawer here
 * and in the room. Btn_ItemClick only records the match in m_isSolved; the opening itself is left
 * to Success.
 */
#include "game/levels/level02/Pop2_TableLock.h"

#include "engine/ui/Image.h"
#include "game/levels/level02/Mission2.h"
#include "game/levels/level02/Panel2_Table2.h"
#include "game/shell/Extension.h"

namespace game {

void Pop2_TableLock::Start() {
    m_ChooseNum = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
}

void Pop2_TableLock::Btn_ItemClick(int index) {
    // Once solved, the wheels are frozen, so the code cannot be turned away before Success runs.
    if (m_isSolved) return;
    SPMBase::Btn_ItemClick(index);
    std::string shown;
    // Positions 0, 4, 1 and 7 give "0417"; a position outside the list adds no digit.
    for (int position : m_myKey)
        if (position >= 0 && position < static_cast<int>(m_ChooseNum.size())) shown += m_ChooseNum[static_cast<std::size_t>(position)];
    // An empty code never counts as solved, even against an empty row of wheels.
    m_isSolved = !m_CorrectKey.empty() && shown == m_CorrectKey;
}

void Pop2_TableLock::Success() {
    Panel2_Table2* table = m_PanelTable.Get();
    if (!table) return;
    table->m_isOpenTable = true;
    Extension::ShowImage(table->m_TableOpenImage.Get());
    if (Mission2* mission = table->m_Mission.Get()) {
        Extension::Visiable(mission->m_TableOpenImage.Get());
        for (const auto& key : mission->m_KeyImages) Extension::ShowImage(key.Get());
    }
    SetIsOver(true);
}

std::string Pop2_TableLock::DataFault() const {
    if (m_CorrectKey.size() != m_ContentTrans.size() || m_CorrectKey.find_first_not_of("0123456789") != std::string::npos)
        return "the code '" + m_CorrectKey + "' must be one digit for each of its " + std::to_string(m_ContentTrans.size()) + " wheels";
    return {};
}

}  // namespace game
