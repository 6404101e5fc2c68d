/*
 * Runs two independent locks on one door, a pair of wheels and four digit columns. A touch
 * advances one position, the positions are joined into a string, and that string is compared with
 * the code. A solved lock sets its flag, freezes its touch areas and draws its two bolts.
 * Whichever lock is solved second calls OpenDoorAfter, which tells the mission and later closes
 * the view.
 */
#include "game/levels/level06/Panel6_Door.h"

#include <cctype>

#include "engine/core/Log.h"
#include "engine/scene/IfAlive.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/framework/StepWheel.h"
#include "game/levels/level06/Mission6.h"
#include "game/shell/Extension.h"
#include "game/shell/SoundManager.h"

namespace game {

namespace {

constexpr float kBoltOpenX = 217;
constexpr float kBoltSeconds = 0.5f;

const std::vector<std::string> kDigitSymbols = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

// True for an empty string, so callers test the length as well. The unsigned char matters because
// std::isdigit is undefined for negative values.
bool AllDigits(const std::string& s) {
    for (unsigned char c : s)
        if (!std::isdigit(c)) return false;
    return true;
}

}  // namespace

std::string Panel6_Door::DataFault() const {
    if (m_RudderTriggers.size() != 2) return "it needs 2 wheel touch areas (m_RudderTriggers), not " + std::to_string(m_RudderTriggers.size());
    if (m_PasswordTriggers.size() != 4)
        return "it needs 4 digit touch areas (m_PasswordTriggers), not " + std::to_string(m_PasswordTriggers.size());
    if (m_PasswordTrans.size() != 4) return "it needs 4 digit strips (m_PasswordTrans), not " + std::to_string(m_PasswordTrans.size());
    if (m_LockTrans.size() != 4) return "it needs 4 bolts (m_LockTrans), not " + std::to_string(m_LockTrans.size());
    if (std::string fault = StepWheelFault(m_rudderMyKeys, m_RudderTrans, kWheelPositions); !fault.empty()) return fault;
    if (m_rudderKey.size() != 2 || !AllDigits(m_rudderKey))
        return "its wheel code \"" + m_rudderKey + "\" is not two digits, one position 0 to 9 per wheel";
    if (m_passwordKey.size() != 4 || !AllDigits(m_passwordKey)) return "its digit code \"" + m_passwordKey + "\" is not four digits";
    // Codes are compared only after a turn, so a code equal to the start, "04" for the wheels,
    // would stay shut until a wheel had gone right round.
    if (m_rudderKey == WheelEntry()) return "its wheel code \"" + m_rudderKey + "\" is where the wheels start";
    if (m_passwordKey == DigitEntry()) return "its digit code \"" + m_passwordKey + "\" is where the columns start";
    return {};
}

// Positions 0 and 4 give "04". Positions 10 and 4 give "104", three characters, which cannot equal
// a two-digit code.
std::string Panel6_Door::WheelEntry() const {
    std::string entry;
    for (int p : m_rudderMyKeys) entry += std::to_string(p);
    return entry;
}

std::string Panel6_Door::DigitEntry() const {
    std::string entry;
    for (int d : m_passwordMyKeys) entry += std::to_string(d);
    return entry;
}

bool Panel6_Door::DescribeWheel(const tr::SceneObject& strip, WheelState& out) const {
    return game::DescribeWheel(strip, m_PasswordTrans, m_passwordMyKeys, kDigitSymbols, kDigits, m_ItemSpace, out);
}

// Turns a touched area into a column index, so this path and the button handler share one routine.
void Panel6_Door::TouchWheel(const tr::SceneObject& touched) {
    int index = TouchAreaIndex(m_PasswordTriggers, touched);
    if (index < 0) return tr::Log::Error("Panel6_Door \"" + Owner().Name() + "\": a column was touched that is not among its touch areas");
    Btn_PasswordClick(index);
}

void Panel6_Door::Btn_RudderClick(int index) {
    if (m_RudderSuccess) return;
    tr::Tween turn = TurnStepWheel(m_rudderMyKeys, m_RudderTrans, index, kWheelPositions, "Panel6_Door \"" + Owner().Name() + "\"");
    // An empty tween means there is no turn to test. The test reads the stored positions at once,
    // without waiting for the animation.
    if (!turn || WheelEntry() != m_rudderKey) return;

    m_RudderSuccess = true;
    FreezeTouchAreas(m_RudderTriggers);
    for (const auto& wheel : m_RudderTrans)
        if (tr::SceneObject* w = wheel.Get()) Extension::HideImage(w->GetComponent<tr::Image>());
    DrawBolts(0, 3);
    tr::Tween clock = Extension::HideImage(m_ClockImage.Get());
    // If the digits are still unsolved, Btn_PasswordClick opens the door later.
    if (m_TextSuccess) OpenDoorAfter(clock);
}

void Panel6_Door::Btn_PasswordClick(int index) {
    if (m_TextSuccess) return;
    tr::Tween slide = TurnWheel(m_passwordMyKeys, m_PasswordTrans, index, kDigits, m_ItemSpace, "Panel6_Door \"" + Owner().Name() + "\"");
    if (!slide || DigitEntry() != m_passwordKey) return;

    m_TextSuccess = true;
    FreezeTouchAreas(m_PasswordTriggers);
    tr::Tween bolts = DrawBolts(1, 2);
    if (m_RudderSuccess) OpenDoorAfter(bolts);
}

tr::Tween Panel6_Door::DrawBolts(std::size_t a, std::size_t b) {
    if (SoundManager::Instance) SoundManager::Instance->PlayEffect("level06_bolts");
    tr::Tween last;
    // A missing bolt is logged and skipped, so the other still moves and its slide is returned;
    // with both missing the tween is empty.
    for (std::size_t i : {a, b}) {
        tr::SceneObject* bolt = i < m_LockTrans.size() ? m_LockTrans[i].Get() : nullptr;
        if (!bolt) {
            tr::Log::Error("Panel6_Door \"" + Owner().Name() + "\": bolt " + std::to_string(i) + " is missing from the scene data");
            continue;
        }
        last = tr::tween::MoveAnchoredX(*bolt, kBoltOpenX, kBoltSeconds);
    }
    return last;
}

void Panel6_Door::OpenDoorAfter(tr::Tween last) {
    if (Mission6* mission = m_Mission.Get()) {
        mission->m_OpenDoor = true;  // at once: a view closed early still leaves the door open
        Extension::ShowImage(mission->m_DoorOpenImage.Get());
    }
    // The view stays until the bolts and the clock have moved, so the player sees the locks give.
    float wait = last ? last.Duration() : 0.0f;
    // An empty tween gives a wait of 0. IfAlive keeps the callback from touching a panel destroyed
    // in the meantime.
    tr::tween::DelayedCall(wait, tr::IfAlive(this, [](Panel6_Door& door) { door.SetIsOver(true); }), &Owner());
}

}  // namespace game
