#pragma once
// The deck where the small boat hangs on two ropes: the knife cuts one (and is kept), then the
// other (and is used up), and the boat drops into the water.
#include <vector>

#include "engine/scene/Object.h"
#include "game/framework/PanelBase.h"

namespace tr {
class Image;
}

namespace game {

class Mission9;
class Panel9_ShipDown;

class Panel9_ArtilleryShell3 : public PanelBase {
public:
    void Btn_CutRope(int index);
    std::string DataFault() const override;

    std::vector<tr::Ref<tr::Image>> m_RopeImage;
    tr::Ref<tr::Image> m_ShipInShipImage, m_ShipInWaterImage;
    tr::Ref<Panel9_ShipDown> m_PanelDown;
    tr::Ref<Mission9> m_Mission;

private:
    bool m_CutRope = false;
};

// The water below, where the boat floats once both ropes are cut; boarding it leaves the ship once
// the town has been watched.
class Panel9_ShipDown : public PanelBase {
public:
    void Btn_ShipClick();

    tr::Ref<tr::Image> m_ShipImage;
    tr::Ref<Mission9> m_Mission;

protected:
    void Start() override;

private:
    bool m_left = false;
};

}  // namespace game
