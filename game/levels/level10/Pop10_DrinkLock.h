#pragma once
// The drink cabinet's lock close-up: each wheel turned shows its symbol on the cabinet door too.
#include "engine/scene/Object.h"
#include "game/framework/SPMBase.h"

namespace game {

class Panel10_BarRight;

class Pop10_DrinkLock : public SPMBase {
public:
    void Btn_ItemClick(int index) override;
    std::string DataFault() const override;

    tr::Ref<Panel10_BarRight> m_PanelBarRight;

protected:
    void Success() override;
};

}  // namespace game
