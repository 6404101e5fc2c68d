#pragma once
// The lookout over the bay: too far to make out with the naked eye; through the telescope it opens
// the distant view.
#include "engine/scene/Object.h"
#include "game/framework/PanelBase.h"

namespace game {

class Mission5;

class Panel5_LeftRight : public PanelBase {
public:
    void Btn_Click();

    tr::Ref<Mission5> m_Mission;
    tr::Ref<PanelBase> m_Panel;
};

}  // namespace game
