#pragma once
// The mast box's symbol wheels: each symbol shows at once on the box's front; the code opens the box.
#include <string>

#include "engine/scene/Object.h"
#include "game/framework/SPMBase.h"

namespace game {

class Panel9_Mast;

class Pop9_BoxLock : public SPMBase {
public:
    void Btn_ItemClick(int index) override;
    /// The box's labels must be one per wheel and start on the wheels' symbols.
    std::string DataFault() const override;

    tr::Ref<Panel9_Mast> m_PanelMast;

protected:
    void Success() override;
};

}  // namespace game
