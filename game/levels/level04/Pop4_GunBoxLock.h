#pragma once
// The gun box's symbol wheels: each turn shows on the box's lid in the panel; the right suits open it.
#include <string>

#include "engine/scene/Object.h"
#include "game/framework/SPMBase.h"

namespace game {

class Panel4_GunBox;

class Pop4_GunBoxLock : public SPMBase {
public:
    void Btn_ItemClick(int index) override;
    std::string DataFault() const override;

    tr::Ref<Panel4_GunBox> m_PanelGunBox;

protected:
    void Success() override;

private:
    bool m_solved = false;
};

}  // namespace game
