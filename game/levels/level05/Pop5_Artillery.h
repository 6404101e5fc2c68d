#pragma once
// The cannon close-up, one for all four cannons: the torch put to the touch hole fires the cannon
// shown. A second later the view out of that side's gun ports shows the shot: muzzle fire, a puff
// of smoke (grey, with a dull report, when the shot broke the signal's order). Five shots in the
// harbour guard's order open the door.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "game/framework/PopBase.h"

namespace tr {
class Image;
class SceneObject;
}  // namespace tr

namespace game {

class Mission5;
class PanelBase;

class Pop5_Artillery : public PopBase {
public:
    static constexpr int kCannons = 4;
    static constexpr int kShots = 5;
    /// Seconds from the touch of the torch to the shot seen from outside.
    static constexpr float kShotDelay = 1;

    using PopBase::Open;
    /// Shows cannon `index` (1 to 4; odd cannons face the other way) and opens the close-up.
    void Open(int index);
    void Btn_FireClick();
    /// The order must be five cannon numbers from 1 to 4, with a fire, a smoke and a side view for them.
    std::string DataFault() const override;

    int Cannon() const { return m_index; }
    /// The cannons fired so far that still fit the order.
    const std::string& Entry() const { return m_myKey; }

    tr::Ref<tr::Image> m_FireImage;
    tr::Ref<Mission5> m_Misison;
    std::array<tr::Ref<PanelBase>, 2> m_ShipPanels;
    std::vector<tr::Ref<tr::SceneObject>> m_ArtillerySmokes, m_ArtilleryFires;
    std::string m_CorrectKey;

private:
    void ShotLands(int cannon, bool outOfOrder, std::uint64_t firedFrom);
    void ShowEffect(int cannon, bool outOfOrder);

    int m_index = 0;
    std::string m_myKey;
    bool m_loaded = false;  // the opening's one shot is still to fire
    bool m_solved = false;
};

}  // namespace game
