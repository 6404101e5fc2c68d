// The drag-lock room's replays (tests/fixtures/replays/drag_locks_*.replay), played through the
// replay player with its scripted finger on the test assets, from the room as it opens.
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/runner/GesturePointer.h"
#include "engine/runner/Replay.h"
#include "engine/ui/Text.h"
#include "game/framework/RockerBase.h"
#include "game/framework/RouletteBase.h"
#include "tests/support/RoomHarness.h"

namespace {

const std::string kDragRoom = "UIRoot/Missions/DragLockRoom/Room/";

// The finger of the test harness until the replay takes over.
struct SwitchedInput : tr::IInput {
    tr::IInput* now = nullptr;
    void Poll(tr::InputFrame& frame) override { now->Poll(frame); }
};

struct DragLockReplay : ::testing::Test, testing_support::RoomHarness {
    SwitchedInput input;
    tr::GesturePointer finger{nullptr};

    void SetUp() override {
        input.now = &platform.input;
        adjustServices = [this](tr::Platform& p) { p.input = &input; };
        OpenRoom(game::MissionName::Mission9);
        input.now = &finger;
    }
    /// Plays the replay to its end; the failure, or an error line it did not expect, fails the test.
    void Play(const std::string& name) {
        std::string file = std::string(TR_FIXTURES_DIR) + "/replays/" + name + ".replay";
        std::stringstream text;
        text << std::ifstream(file).rdbuf();
        std::string error;
        std::optional<tr::ReplayScript> script = tr::ParseReplay(text.str(), file, error);
        ASSERT_TRUE(script) << error;
        tr::LogCapture log;
        tr::ReplayPlayer player(*script, *engine, finger);
        for (int frame = 0; frame < 60 * 60; ++frame) {
            if (!finger.Busy() && !player.Advance()) break;
            Frames(1);
        }
        EXPECT_FALSE(player.Failed()) << player.Failure();
        for (const auto& line : log.Lines())
            EXPECT_FALSE(line.kind == tr::LogKind::Error && !script->Expects(line.message)) << line.message;
    }
    std::string Display() {
        std::string shown;
        for (int i = 0; i < 4; ++i) shown += Get<tr::Text>(kDragRoom + "DialPop/P" + std::to_string(i) + "/Symbol")->GetText() + "|";
        return shown;
    }
};

}  // namespace

TEST_F(DragLockReplay, RealDragsSolveTheJoystickAndTheDial) {
    Play("drag_locks_solve");
    auto* joystick = Get<game::RockerBase>(kDragRoom + "JoyPop");
    EXPECT_TRUE(joystick->m_IsOver);
    EXPECT_EQ(joystick->m_myKey, "5210");
    EXPECT_EQ(Display(), "||||") << "a full display clears after its blink, right or wrong";
}

TEST_F(DragLockReplay, AWrongCodeOnEachLockResetsIt) {
    Play("drag_locks_wrong");
    auto* joystick = Get<game::RockerBase>(kDragRoom + "JoyPop");
    EXPECT_FALSE(joystick->m_IsOver);
    EXPECT_EQ(joystick->m_myKey, "");
    EXPECT_EQ(Obj(kDragRoom + "JoyPop/Joystick/Knob")->Layout().anchoredPosition, tr::Vec2(0, 0));
    EXPECT_EQ(Get<game::RouletteBase>(kDragRoom + "DialPop")->m_nowIndex, 0);
    EXPECT_EQ(Display(), "||||");
}
