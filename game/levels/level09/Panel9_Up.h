#pragma once
// The climb up and down the mast: a one-second climb, then the lookout (going up) or the view
// below (going down). Broken off with the close button, mast and rope go back to the bottom and
// nothing opens.
#include <string>

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "game/framework/PanelBase.h"

namespace tr {
class SceneObject;
}

namespace game {

class Panel9_Up : public PanelBase {
public:
    using PanelBase::Open;
    void Open(bool IsUp);
    /// The climbing control: 1 climbs up, 0 down.
    void Btn_Climb(int up) { Open(up != 0); }
    void Close() override;
    /// The climb opens and closes views inside mask transitions: only its own close may go through one.
    std::string DataFault() const override;

    tr::Ref<tr::SceneObject> m_PillarTrans, m_RopeTrans;
    tr::Ref<PanelBase> m_PanelShipUp;

private:
    void Arrived();

    tr::Tween m_pillarMove, m_ropeMove;
    bool m_over = true;
    bool m_up = false;
};

}  // namespace game
