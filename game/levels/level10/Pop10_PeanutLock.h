#pragma once
// The billboard's lock close-up: each wheel turned shows its symbol on the billboard too.
#include "engine/scene/Object.h"
#include "game/framework/SPMBase.h"

namespace game {

class Panel10_Biliboard;

class Pop10_PeanutLock : public SPMBase {
public:
    void Btn_ItemClick(int index) override;
    std::string DataFault() const override;

    tr::Ref<Panel10_Biliboard> m_PanelBiliboard;

protected:
    void Success() override;
};

}  // namespace game
