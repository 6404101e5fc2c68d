#pragma once
// The drawer's lock: four digit wheels, 0 to 9 each. The right code opens the drawer in the side
// table's view and in the room.
#include <string>

#include "engine/scene/Object.h"
#include "game/framework/SPMBase.h"

namespace game {

class Panel2_Table2;

class Pop2_TableLock : public SPMBase {
public:
    void Btn_ItemClick(int index) override;
    /// True once the wheels show the code, also in the moment before the drawer opens.
    bool IsSolved() const { return m_isSolved; }
    std::string DataFault() const override;

    tr::Ref<Panel2_Table2> m_PanelTable;

protected:
    void Start() override;
    void Success() override;

private:
    bool m_isSolved = false;
};

}  // namespace game
