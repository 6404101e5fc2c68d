// Draws the screens of the level framework as a player sees them, headless through the SDL
// backend, in English and Chinese: tools/screenshots.sh runs it. Not part of the test suite.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>

#include "engine/runner/Engine.h"
#include "engine/ui/FontService.h"
#include "game/shell/UIRoot.h"
#include "platform/sdl/SdlPlatform.h"
#include "tests/support/RoomHarness.h"

namespace {

// Runs the game harness with real drawing but simulated input. The test parameter is the language
// code, which also names the folder the pictures go into.
struct Screen : ::testing::TestWithParam<const char*>, testing_support::RoomHarness {
    std::unique_ptr<tr::SdlPlatform> sdl;

    void SetUp() override {
        tr::SdlOptions options;
        options.headless = true;
        sdl = std::make_unique<tr::SdlPlatform>(options);
        ASSERT_TRUE(sdl->Ok());
        // Launch calls this on its copy of the null platform's services, so it must be set before
        // Launch. Only video and fonts are replaced; input stays with the null platform, which is
        // what Tap drives.
        adjustServices = [this](tr::Platform& p) {
            tr::Platform real = sdl->Services();
            p.video = real.video;
            p.fonts = real.fonts;
        };
        tr::Options language;
        language.lang = GetParam();
        tr::FontService::SetTextLanguage(GetParam());
        Launch(language);
        Game()->StartMission(game::MissionName::Mission5);
        Frames(1);
    }
    void TearDown() override {
        // The engine uses video and fonts owned by sdl, so it must go first. Without this, sdl, a
        // member of this struct, would be destroyed before the harness's destructor resets the
        // engine.
        engine.reset();
        sdl.reset();
    }
    void Shoot(const std::string& name) {
        // Without the variable, the hint picture in English lands in screenshots/en/hints.png
        // under the working directory.
        const char* dir = std::getenv("TR_SCREENS_DIR");
        std::filesystem::path out = std::filesystem::path(dir ? dir : "screenshots") / GetParam();
        std::filesystem::create_directories(out);
        // Passes true where Frames passes false, right before the picture is saved; it also moves
        // the game on by one frame.
        engine->Step(1 / 60.0f, true);
        EXPECT_TRUE(engine->SaveScreenshot((out / (name + ".png")).string()));
    }
};

}  // namespace

TEST_P(Screen, DialogueMidLineWithTwoSpeakers) {
    Tap(kChat + "/Catcher");  // the first line whole
    Tap(kChat + "/Catcher");  // Pip answers
    // Waits are whole frames, rounded: 1.0 s is 60 steps.
    Seconds(1.0f);
    Shoot("dialogue");
}

TEST_P(Screen, InventoryWithFiveItemsAndTheBigView) {
    ReadDialogue();
    for (const char* item : {"Key", "Note", "Hook", "Box", "Rope"}) Take(item);
    Seconds(0.7f);
    TapItem("Rope");
    Seconds(0.3f);
    Shoot("inventory");
}

TEST_P(Screen, HintWindow) {
    ReadDialogue();
    Tap("UIRoot/Top/Help");
    Seconds(1.1f);
    Shoot("hints");
}

TEST_P(Screen, LeaveLevelBox) {
    ReadDialogue();
    Tap("UIRoot/Top/Home");
    Seconds(1.1f);
    Shoot("leave");
}

TEST_P(Screen, CongratulationBox) {
    ReadDialogue();
    // Called directly, so the picture does not depend on solving the room.
    Game()->m_UIRoot->ShowCongratulation();
    Seconds(1.1f);
    Shoot("congratulation");
}

INSTANTIATE_TEST_SUITE_P(Languages, Screen, ::testing::Values("en", "zh"));

// A type of its own, so that its tests can be run with a different list of languages from
// Screen's.
struct LockScreen : Screen {};

TEST_P(LockScreen, BoxLockWheelsAndKeypad) {
    engine->Step(1 / 60.0f, false);
    // The inherited SetUp has already started Mission5, so the game returns to the start before
    // another level is opened.
    Game()->BackToStart();
    Game()->StartMission(game::MissionName::Mission6);
    ReadDialogue();
    const std::string room = "UIRoot/Missions/LockRoom/Room/";
    Tap(room + "OpenBox");
    Tap(room + "BoxPop/Padlock");
    Tap(room + "BoxPop/Wheels/W0/Touch");
    Tap(room + "BoxPop/Wheels/W1/Touch");
    Tap(room + "BoxPop/Wheels/W1/Touch");
    Seconds(0.3f);
    Shoot("lock_wheels");
    Tap("UIRoot/Top/PopClose");
    Tap("UIRoot/Top/PopClose");
    Tap(room + "OpenPad");
    for (const char* k : {"1", "2", "7"}) Tap(room + "PadPop/Keypad/Key" + k);
    Seconds(0.2f);
    Shoot("lock_keypad");
}

INSTANTIATE_TEST_SUITE_P(Languages, LockScreen, ::testing::Values("en"));

// The joystick and the dial of the drag-lock room: at rest, held mid-drag and solved, and the dial
// under a finger going round it each way.
struct DragLockScreen : Screen {
    const std::string room = "UIRoot/Missions/DragLockRoom/Room/";
    // The last pointer position in world units. Press sets it, MoveTo starts from it and Lift
    // releases there, so a drag has to begin with Press.
    tr::Vec2 finger;

    void OpenRoom() {
        engine->Step(1 / 60.0f, false);
        Game()->BackToStart();
        Game()->StartMission(game::MissionName::Mission9);
        ReadDialogue();
    }
    // The path must name an existing object. The centre is worked out at each call, so it follows
    // an object that has moved.
    tr::Vec2 Centre(const std::string& path) {
        tr::SceneObject* o = Obj(path);
        return o->Layout().LocalToWorld().Apply(o->Layout().LocalRect().Center());
    }
    void Press(tr::Vec2 at) {
        finger = at;
        platform.input.SetPointer(true, engine->MainCamera().WorldToScreen(at));
        Frames(1);
    }
    // Moves in a straight line, one frame a step. Each point is computed from the fixed start, so
    // the last lands on the target: 60 units in 8 steps is 7.5 a frame.
    void MoveTo(tr::Vec2 to, int steps = 8) {
        tr::Vec2 from = finger;
        for (int i = 1; i <= steps; ++i) {
            finger = from + (to - from) * (static_cast<float>(i) / steps);
            platform.input.SetPointer(true, engine->MainCamera().WorldToScreen(finger));
            Frames(1);
        }
    }
    void Lift() {
        platform.input.SetPointer(false, engine->MainCamera().WorldToScreen(finger));
        Frames(1);
    }
    // A point on a circle of 200 units round the dial's centre.
    tr::Vec2 OnDial(float degrees) {
        // Zero degrees is to the right of the centre and 90 is above it, so growing angles run
        // anticlockwise.
        float r = degrees * std::numbers::pi_v<float> / 180.0f;
        return Centre(room + "DialPop/Dial/Wheel") + tr::Vec2{std::cos(r), std::sin(r)} * 200.0f;
    }
    // Follows the arc in steps of about 5 degrees, since one long MoveTo would cut straight across
    // the dial. From -6 to 60 is 66 degrees, giving 13 steps that end at 60. A sweep under 5
    // degrees gives no steps, and the finger stays put.
    void Round(float from, float to) {
        int steps = static_cast<int>(std::abs(to - from) / 5);
        for (int i = 1; i <= steps; ++i) MoveTo(OnDial(from + (to - from) * i / steps), 1);
    }
    void Dial(float degrees) {
        Press(OnDial(-20));
        Round(-20, -20 + degrees);
        Lift();
        Seconds(0.2f);
    }
};

TEST_P(DragLockScreen, JoystickAtRestMidDragAndSolved) {
    OpenRoom();
    const std::string knob = room + "JoyPop/Joystick/Knob";
    Tap(room + "OpenJoystick");
    Seconds(0.3f);
    Shoot("joystick_rest");
    Press(Centre(knob));
    // The target is computed once, before the drag starts, so it does not run ahead as the knob
    // moves. The finger stays down for the picture.
    MoveTo(Centre(knob) + tr::Vec2{60, 0});
    Shoot("joystick_mid_drag");
    Lift();
    Seconds(0.5f);
    // Up, left, left: each drag starts from wherever the knob is by then.
    for (tr::Vec2 step : {tr::Vec2{0, 100}, tr::Vec2{-100, 0}, tr::Vec2{-100, 0}}) {
        Press(Centre(knob));
        MoveTo(Centre(knob) + step);
        Lift();
        Seconds(0.2f);
    }
    Seconds(0.3f);
    Shoot("joystick_solved");
}

TEST_P(DragLockScreen, DialAtRestMidDragAndSolved) {
    OpenRoom();
    Tap(room + "OpenDial");
    Seconds(0.3f);
    Shoot("dial_rest");
    Press(OnDial(-6));  // the finger in the hole of 3
    Round(-6, 60);
    Shoot("dial_mid_drag");
    // The finger has stayed down since -6, so the whole turn is 96 degrees, three times the 32
    // that one digit step takes.
    Round(60, 90);
    Lift();
    Seconds(0.2f);
    Dial(32);
    Shoot("dial_two_entered");
    Tap(room + "DialPop/Dial/Reset");
    // Each digit takes 32 degrees times its value, with 0 counting as ten: 32 is 1, 288 is 9 and
    // 320 is 0.
    for (float degrees : {32.0f, 288.0f, 320.0f}) Dial(degrees);
    // Done without Dial, whose own wait would come before the picture. The turn of 160 degrees is
    // 5 times 32.
    Press(OnDial(-80));
    Round(-80, 80);  // 5: the code 1905
    Lift();
    Seconds(0.3f);
    Shoot("dial_solved_blink");
    Seconds(1.0f);
    Shoot("dial_cleared");
}

TEST_P(DragLockScreen, DialFollowsAFingerGoingRoundEitherWay) {
    OpenRoom();
    Tap(room + "OpenDial");
    Seconds(0.3f);
    Press(OnDial(-90));  // below the centre, going anticlockwise
    for (int i = 1; i <= 3; ++i) {
        // Three joined arcs of 40 degrees with the finger held down: -90 to -50, to -10, to 30,
        // with a picture after each.
        Round(-90 + 40 * (i - 1), -90 + 40 * i);
        Shoot("dial_circle_anticlockwise_" + std::to_string(i));
    }
    Lift();
    Seconds(0.3f);
    Press(OnDial(90));  // at the top, going clockwise
    for (int i = 1; i <= 3; ++i) {
        // The same arcs with falling angles: 90 to 50, to 10, to -30.
        Round(90 - 40 * (i - 1), 90 - 40 * i);
        Shoot("dial_circle_clockwise_" + std::to_string(i));
    }
    Lift();
}

INSTANTIATE_TEST_SUITE_P(Languages, DragLockScreen, ::testing::Values("en"));
