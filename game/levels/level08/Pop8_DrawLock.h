#pragma once
// The drawer's symbol lock: each wheel's symbol shows at once on the drawer's front, and the right
// symbols open the drawer.
#include <string>

#include "engine/scene/Object.h"
#include "game/framework/SPMBase.h"

namespace game {

class Panel8_SquareTable;

class Pop8_DrawLock : public SPMBase {
public:
    void Btn_ItemClick(int index) override;
    /// The drawer's labels must be one per wheel and start on the wheels' symbols.
    std::string DataFault() const override;

    tr::Ref<Panel8_SquareTable> m_PanelTable;

protected:
    void Success() override;
};

}  // namespace game
