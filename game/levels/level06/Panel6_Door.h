#pragma once
// The door's two locks, solvable in either order: a pair of ship's wheels that turn a twelfth at a
// time (positions counted clockwise from the zero mark above each) and four digit columns (shared
// lock wheels). Each solved lock draws back its two bolts; when both are open the door opens and,
// once the bolts have slid, the view closes.
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "game/framework/CodeWheel.h"
#include "game/framework/PanelBase.h"

namespace tr {
class Image;
class SceneObject;
}  // namespace tr

namespace game {

class Mission6;

class Panel6_Door : public PanelBase, public ICodeInput {
public:
    static constexpr int kWheelPositions = 12;
    static constexpr int kDigits = 10;

    /// Turns wheel `index` (0 or 1) one step clockwise and tests the wheels.
    void Btn_RudderClick(int index);
    /// Turns digit column `index` (0 .. 3) on by one and tests the digits.
    void Btn_PasswordClick(int index);
    void TouchWheel(const tr::SceneObject& touched) override;
    bool DescribeWheel(const tr::SceneObject& strip, WheelState& out) const override;
    /// The codes must be read from the wheels and columns the door has: two wheel positions of one
    /// digit each (the code names no position 10 or 11, which would read as two digits) and four
    /// digits, neither already set at the start, and every wheel drawn turned to its position.
    std::string DataFault() const override;

    bool RudderSuccess() const { return m_RudderSuccess; }
    bool TextSuccess() const { return m_TextSuccess; }

    std::vector<tr::Ref<tr::Image>> m_RudderTriggers, m_PasswordTriggers;
    tr::Ref<tr::Image> m_ClockImage;
    std::vector<tr::Ref<tr::SceneObject>> m_RudderTrans, m_PasswordTrans, m_LockTrans;
    tr::Ref<Mission6> m_Mission;
    std::string m_passwordKey, m_rudderKey;
    float m_ItemSpace = 60;  // the shared lock wheel's half step

    std::vector<int> m_rudderMyKeys{0, 4};
    std::vector<int> m_passwordMyKeys{0, 0, 0, 0};

private:
    std::string WheelEntry() const;
    std::string DigitEntry() const;
    // Draws back bolts `a` and `b`; returns the slide of the last one.
    tr::Tween DrawBolts(std::size_t a, std::size_t b);
    // With both locks open: the room's door opens, and the view closes once `last` has played.
    void OpenDoorAfter(tr::Tween last);

    bool m_RudderSuccess = false;
    bool m_TextSuccess = false;
};

}  // namespace game
