#pragma once
// The lookout at the top of the mast: with the telescope, the town; closing it climbs back down.
#include "engine/scene/Object.h"
#include "game/framework/PanelBase.h"

namespace game {

class Mission9;
class Panel9_Up;

class Panel9_ShipUp : public PanelBase {
public:
    void Btn_WatchTown();
    void Close() override;

    tr::Ref<Mission9> m_Mission;
    tr::Ref<PanelBase> m_PanelTown;
    tr::Ref<Panel9_Up> m_PanelUp;
};

// The town through the telescope: the first look plays the level's second dialogue.
class Panel9_ShipTown : public PanelBase {
public:
    std::string DataFault() const override;

    tr::Ref<Mission9> m_Mission;

protected:
    void Start() override;
};

}  // namespace game
