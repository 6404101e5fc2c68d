/*
 * Replay scripts are plain text with one step per line, and ParseReplay turns them into a list of
 * steps or fails with a message that starts with file and line. Settings and a scene form the head
 * of a script and are kept apart from the steps. These tests pin down the fields each kind of step
 * fills, the wording of errors, the order rules for the head, and how names with spaces are split
 * from the values after them.
 */
#include <gtest/gtest.h>

#include "engine/runner/Replay.h"

using namespace tr;
using K = ReplayStep::Kind;

TEST(ReplayParse, ReadsEveryStepKind) {
    const char* text =
        "# a walkthrough\n"
        "tap UIRoot/Windows/Window Start/Card   # names may hold spaces\n"
        "tap-at -100 50.5\n"
        "\n"
        "drag Room/Lever 0 -200 0.5\n"
        "drag-at 10 20 30 40 1\n"
        "wait 1.5\n"
        "wait-frames 3\n"
        "back\n"
        "screenshot out/room.png\n"
        "expect-active Room/Door\n"
        "expect-inactive Room/Key\n"
        "expect-clickable Room/Door\n"
        "expect-unclickable Room/Key\n"
        "expect-log 下不存在窗口预制体\n";
    std::string error;
    auto script = ParseReplay(text, "walk.replay", error);
    ASSERT_TRUE(script) << error;
    const auto& s = script->steps;
    ASSERT_EQ(s.size(), 13u);
    EXPECT_EQ(s[0].kind, K::Tap);
    // The spaces inside the name are kept, while the trailing comment and the blanks before it are
    // cut off.
    EXPECT_EQ(s[0].text, "UIRoot/Windows/Window Start/Card");
    EXPECT_EQ(s[0].line, 2);
    EXPECT_EQ(s[1].kind, K::TapAt);
    EXPECT_EQ(s[1].point, Vec2(-100, 50.5f));
    EXPECT_EQ(s[2].kind, K::Drag);
    EXPECT_EQ(s[2].text, "Room/Lever");
    EXPECT_EQ(s[2].delta, Vec2(0, -200));
    EXPECT_FLOAT_EQ(s[2].seconds, 0.5f);
    EXPECT_EQ(s[2].line, 5);
    EXPECT_EQ(s[3].kind, K::DragAt);
    EXPECT_EQ(s[3].point, Vec2(10, 20));
    // The second pair is a distance, not an end point: this drag starts at (10, 20) and ends at
    // (40, 60).
    EXPECT_EQ(s[3].delta, Vec2(30, 40));
    EXPECT_EQ(s[4].kind, K::Wait);
    EXPECT_EQ(s[5].frames, 3);
    EXPECT_EQ(s[6].kind, K::Back);
    EXPECT_EQ(s[7].text, "out/room.png");
    EXPECT_EQ(s[8].kind, K::ExpectActive);
    EXPECT_EQ(s[9].kind, K::ExpectInactive);
    EXPECT_EQ(s[10].kind, K::ExpectClickable);
    EXPECT_EQ(s[11].kind, K::ExpectUnclickable);
    EXPECT_EQ(s[12].text, "下不存在窗口预制体");
}

TEST(ReplayParse, ErrorsNameFileAndLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Rows with a missing, malformed or out-of-range number share one message that spells out the
    // expected form. Zero seconds is refused for drag and wait-until, and a fraction is refused
    // where a whole number is needed, as in "wait-frames 2.5".
    const Case cases[] = {
        {"hop Room/Door", "r.replay:1: unknown step 'hop'"},
        {"\n\ntap", "r.replay:3: 'tap' needs an object path"},
        {"tap-at 1", "r.replay:1: 'tap-at' needs X Y"},
        {"tap-at 1 x", "r.replay:1: 'tap-at' needs X Y"},
        {"drag Room/Door 1 2", "r.replay:1: 'drag' needs PATH DX DY SECONDS"},
        {"drag Room/Door 1 2 0", "r.replay:1: 'drag' needs PATH DX DY SECONDS (seconds > 0)"},
        {"drag-at 1 2 3 4", "r.replay:1: 'drag-at' needs X Y DX DY SECONDS"},
        {"wait soon", "r.replay:1: 'wait' needs seconds"},
        {"wait -1", "r.replay:1: 'wait' needs seconds"},
        {"wait-frames 2.5", "r.replay:1: 'wait-frames' needs a whole number"},
        {"back now", "r.replay:1: 'back' takes nothing"},
        {"screenshot", "r.replay:1: 'screenshot' needs a file"},
        {"expect-log", "r.replay:1: 'expect-log' needs a text"},
        {"expect-setting Mission2", "r.replay:1: 'expect-setting' needs KEY VALUE"},
        {"expect-setting Mission2 one", "r.replay:1: 'expect-setting' needs KEY VALUE"},
        {"setting Mission5", "r.replay:1: 'setting' needs KEY VALUE"},
        {"setting Mission5 1.5", "r.replay:1: 'setting' needs KEY VALUE"},
        {"setting Mission5 1\ntap Room/Door\nsetting Sound 0", "r.replay:3: 'setting' must come before every other step"},
        {"wait-until Room/Door active", "r.replay:1: 'wait-until' needs PATH active|inactive|clickable SECONDS"},
        {"wait-until Room/Door 2", "r.replay:1: 'wait-until' needs PATH active|inactive|clickable SECONDS"},
        {"wait-until Room/Door open 2", "r.replay:1: 'wait-until' waits for active, inactive or clickable, not 'open'"},
        {"wait-until Room/Door active 0", "r.replay:1: 'wait-until' needs PATH active|inactive|clickable SECONDS (seconds > 0)"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseReplay(c.text, "r.replay", error)) << c.text;
        // rfind with position 0 matches only at the start, so the message must begin with the
        // expected text but may go on after it.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << "got: " << error;
    }
}

TEST(ReplayParse, SceneComesFirstOrNotAtAll) {
    std::string error;
    auto script = ParseReplay("# fixture\nscene Prefabs/Demo/UiDemo\ntap UiDemo/Ok\n", "r.replay", error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->scene, "Prefabs/Demo/UiDemo");
    EXPECT_EQ(script->steps.size(), 1u);
    // The same two lines in the wrong order: once a step has been read, a scene line is an error,
    // reported at the scene's own line.
    EXPECT_FALSE(ParseReplay("tap UiDemo/Ok\nscene Prefabs/Demo/UiDemo\n", "r.replay", error));
    EXPECT_EQ(error, "r.replay:2: 'scene' must come before every other step");
}

TEST(ReplayParse, SettingsAndASceneHeadTheScriptInAnyOrder) {
    std::string error;
    // The head may mix settings and the scene freely. In "setting Last Level 7" the last word is
    // the value and everything before it is the key.
    auto script = ParseReplay("# level 5 from a first launch\nsetting Mission5 1\nscene Prefabs/Demo/UiDemo\nsetting Sound 0\n"
                              "setting Last Level 7\nwait-until Room/Gate Door clickable 2.5\n",
                              "r.replay", error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->scene, "Prefabs/Demo/UiDemo");
    EXPECT_EQ(script->settings, (std::vector<std::pair<std::string, int>>{{"Mission5", 1}, {"Sound", 0}, {"Last Level", 7}}));
    // Only the wait-until counts as a step. Its line number is still 6, because the comment and
    // the four head lines are counted.
    ASSERT_EQ(script->steps.size(), 1u);
    const ReplayStep& w = script->steps[0];
    EXPECT_EQ(w.kind, K::WaitUntil);
    EXPECT_EQ(w.text, "Room/Gate Door");  // paths may hold spaces
    EXPECT_EQ(w.until, ReplayStep::Until::Clickable);
    EXPECT_FLOAT_EQ(w.seconds, 2.5f);
    EXPECT_EQ(w.line, 6);
}

TEST(ReplayParse, ExpectedSettingsAndExpectedErrorLines) {
    std::string error;
    auto script = ParseReplay("expect-setting Mission 2 1\nexpect-log 下不存在关卡预制体Mission2\n", "r.replay", error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->steps[0].kind, K::ExpectSetting);
    EXPECT_EQ(script->steps[0].text, "Mission 2");  // keys may hold spaces; the value is the last word
    // This kind of step keeps the expected value in frames, the same whole-number member that
    // wait-frames uses for its count.
    EXPECT_EQ(script->steps[0].frames, 1);
    // An error line the script expects does not count against it; others do.
    EXPECT_TRUE(script->Expects("Prefabs/Missions/下不存在关卡预制体Mission2"));
    EXPECT_FALSE(script->Expects("Prefabs/Missions/下不存在关卡预制体Mission3"));
}
