/*
 * Drives the two drag-operated code locks of the Mission9 room, a joystick moved over a grid and a
 * dial turned round its centre, mostly by pressing, moving and lifting a simulated finger. The
 * fixture turns canvas points into screen points and advances the engine one frame per pointer
 * change, so a gesture unfolds over several frames. The tests then read the entered code,
 * positions, colours and clickability straight from the live scene. Some add their own lock
 * components to the open popup to try other grids, shorter codes or unusable data. The last test
 * needs no room: it runs the asset check over a prefab written for it.
 */
#include <cmath>
#include <functional>
#include <numbers>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameAssetCheck.h"
#include "game/framework/RockerBase.h"
#include "game/framework/RouletteBase.h"
#include "tests/support/RoomHarness.h"
#include "tests/support/TempAssets.h"

using namespace game;

namespace {

// The trailing slash lets object names be appended directly. kJoy reaches down to the joystick's
// own parts, while kDial stops at the popup, because the display places P0 to P3 sit beside the
// "Dial" object and not under it.
const std::string kDragRoom = "UIRoot/Missions/DragLockRoom/Room/";
const std::string kJoy = kDragRoom + "JoyPop/Joystick/";
const std::string kDial = kDragRoom + "DialPop/";

// The drag-lock room opened, with fingers that drag in canvas units at any window size.
struct DragLocks : ::testing::Test, testing_support::RoomHarness {
    // Each test starts from a freshly opened room with both popups still to be opened; a test has
    // to call OpenJoystick or OpenDial before it touches a lock.
    void SetUp() override { OpenRoom(MissionName::Mission9); }

    // The pointer takes screen positions while the tests think in canvas units, so each finger
    // position passes through the camera. This keeps the same distances valid after a window
    // resize.
    tr::Vec2 Screen(tr::Vec2 canvas) { return engine->MainCamera().WorldToScreen(canvas); }
    tr::Vec2 Centre(const std::string& path) {
        tr::SceneObject* o = Obj(path);
        // Uses the middle of the object's rectangle, carried through its transform, so the result
        // is the visible centre wherever the pivot lies.
        return o->Layout().LocalToWorld().Apply(o->Layout().LocalRect().Center());
    }
    /// A finger pressed at a canvas point, moved through the points one frame each; lifted unless told.
    void Finger(tr::Vec2 from, const std::vector<tr::Vec2>& through, bool lift = true) {
        // The press gets a frame of its own before the first move, so that press and movement
        // arrive as separate input frames.
        platform.input.SetPointer(true, Screen(from));
        Frames(1);
        m_finger = from;
        for (tr::Vec2 p : through) {
            platform.input.SetPointer(true, Screen(p));
            Frames(1);
            m_finger = p;
        }
        // With `lift` false the finger stays down, and the test must end the gesture itself
        // through MoveTo and Lift.
        if (lift) Lift();
    }
    /// The pressed finger moves to a canvas point in one frame.
    void MoveTo(tr::Vec2 p) {
        platform.input.SetPointer(true, Screen(p));
        Frames(1);
        m_finger = p;
    }
    /// The finger comes up where it is.
    void Lift() {
        platform.input.SetPointer(false, Screen(m_finger));
        Frames(1);
    }
    // Last canvas point of the finger. Lift releases there, so letting go adds no movement of its
    // own; Finger and MoveTo keep it up to date.
    tr::Vec2 m_finger;
    /// A straight drag from the object's centre by `by` canvas units in `steps` even moves.
    void Drag(const std::string& path, tr::Vec2 by, int steps = 8, bool lift = true) {
        tr::Vec2 from = Centre(path);
        std::vector<tr::Vec2> points;
        // The points are measured from the start, not added up, so the last one is exactly from +
        // by: {15, 0} in 8 steps ends at 15, which matters to tests that sit right on a threshold.
        for (int i = 1; i <= steps; ++i) points.push_back(from + by * (static_cast<float>(i) / steps));
        Finger(from, points, lift);
    }

    RockerBase* Joystick() { return Get<RockerBase>(kDragRoom + "JoyPop"); }
    tr::Vec2 Knob() { return Obj(kJoy + "Knob")->Layout().anchoredPosition; }
    bool KnobClickable() { return Get<tr::Image>(kJoy + "Knob")->Clickable(); }
    void OpenJoystick() {
        Tap(kDragRoom + "OpenJoystick");
        Frames(1);
    }
    /// One move of a cell: a drag of a whole cell and a release, then the knob settles.
    void Move(tr::Vec2 dir) {
        // A drag of the full 100-unit cell ends on the next centre, so no slide is left and two
        // frames are enough before the next move. A shorter drag would need waiting time, as the
        // knob takes no press while it slides.
        Drag(kJoy + "Knob", dir * 100.0f);
        Frames(2);
    }

    RouletteBase* Dial() { return Get<RouletteBase>(kDragRoom + "DialPop"); }
    float DialAngle() { return Obj(kDial + "Dial/Wheel")->Layout().rotation; }
    std::string Place(int i) { return Get<tr::Text>(kDial + "P" + std::to_string(i) + "/Symbol")->GetText(); }
    // Joins the four places with bars, so empty places stay visible: "|||" is an empty display and
    // "2|7||" has two symbols entered.
    std::string Display() { return Place(0) + "|" + Place(1) + "|" + Place(2) + "|" + Place(3); }
    void OpenDial() {
        Tap(kDragRoom + "OpenDial");
        Frames(1);
    }
    /// A finger that goes round the wheel's centre, 200 units out, from `startDeg` by `sweepDeg`
    /// (positive: anticlockwise), in 5-degree steps, then lets go (unless told) and waits out the spring-back.
    void Circle(float startDeg, float sweepDeg, bool lift = true) {
        tr::Vec2 c = Centre(kDial + "Dial/Wheel");
        // Angles start at the right of the wheel and grow anticlockwise: 0 is right, 90 is up, and
        // -20 is a little below the right side.
        auto at = [&](float deg) {
            float r = deg * std::numbers::pi_v<float> / 180.0f;
            return c + tr::Vec2{std::cos(r), std::sin(r)} * 200.0f;
        };
        std::vector<tr::Vec2> points;
        // Rounds to the nearest number of 5-degree moves, with at least one: a sweep of 32 gives 6
        // moves of about 5.3 degrees. Large sweeps need the small moves, since a single jump of
        // 300 degrees joins the same two points as 60 degrees the other way.
        int steps = std::max(1, static_cast<int>(std::abs(sweepDeg) / 5.0f + 0.5f));
        for (int i = 1; i <= steps; ++i) points.push_back(at(startDeg + sweepDeg * i / steps));
        Finger(at(startDeg), points, lift);
        // A held wheel has not begun to spring back, so the wait applies only after a release.
        if (lift) Frames(8);
    }
    /// Turns the wheel anticlockwise from rest by `deg` with a finger on its right side and lets go.
    void DialTo(float deg) { Circle(-20, deg); }
};


}  // namespace

// ---- Joystick --------------------------------------------------------------------------------

TEST_F(DragLocks, AMoveCountsFromFifteenUnitsAndAppendsTheCellReached) {
    // `key` is the entry after the release and `settled` the knob's final place relative to its
    // home at (0, 0).
    struct Case {
        tr::Vec2 drag;
        std::string key;
        tr::Vec2 settled;
    };
    // Cells are numbered row by row from the top left, so home (row 1, column 1) is 4: right is 5,
    // left 3, up 1, down 7. A drag of 14 falls short of the limit, enters nothing and slides back
    // home.
    const Case cases[] = {
        {{15, 0}, "5", {100, 0}},  {{14, 0}, "", {0, 0}},     {{-15, 0}, "3", {-100, 0}},
        {{0, 15}, "1", {0, 100}},  {{0, -15}, "7", {0, -100}}, {{0, -14}, "", {0, 0}},
    };
    OpenJoystick();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "drag " << c.drag.x << ", " << c.drag.y);
        // Puts the knob back on cell 4 with an empty entry; otherwise each case would start from
        // the cell the previous one reached and add to its code.
        Joystick()->Btn_Reset();
        Drag(kJoy + "Knob", c.drag, 8, false);
        EXPECT_EQ(Knob(), c.drag) << "the knob follows the finger";
        Lift();
        // The longest slide here is 85 units, from 15 to 100, which takes 0.85 s at 100 units a
        // second.
        Seconds(1);
        EXPECT_EQ(Joystick()->m_myKey, c.key);
        EXPECT_NEAR(Knob().x, c.settled.x, 0.01f);
        EXPECT_NEAR(Knob().y, c.settled.y, 0.01f);
        EXPECT_TRUE(KnobClickable());
    }
}

TEST_F(DragLocks, TheKnobSettlesInTheRemainingDistanceOverItsSpeedAndTakesNoPressMeanwhile) {
    OpenJoystick();
    Drag(kJoy + "Knob", {40, 0}, 8, false);
    EXPECT_FALSE(KnobClickable()) << "unclickable from the first drag event";
    Lift();
    Seconds(0.5f);
    EXPECT_LT(Knob().x, 100.0f) << "60 units left at 100 units a second take 0.6 s";
    EXPECT_FALSE(KnobClickable());
    // 0.65 s have now passed since the release, just over the 0.6 s the slide needs.
    Seconds(0.15f);
    EXPECT_FLOAT_EQ(Knob().x, 100.0f);
    EXPECT_TRUE(KnobClickable());

    Drag(kJoy + "Knob", {0, 100});  // exactly on the next centre: no time left
    Frames(1);
    EXPECT_FLOAT_EQ(Knob().y, 100.0f);
    EXPECT_TRUE(KnobClickable());
    // The second move starts from row 1, column 2 and goes up to row 0, column 2, which is cell 2.
    EXPECT_EQ(Joystick()->m_myKey, "52");
}

TEST_F(DragLocks, EqualDisplacementsCountAsVertical) {
    OpenJoystick();
    RockerBase& lock = *Joystick();
    // The event is built by hand and passed straight to the handlers, because an exact tie between
    // the axes must not depend on how pointer positions are converted.
    tr::PointerEvent onKnob;
    onKnob.pressTarget = Obj(kJoy + "Knob");
    // A drag event moving as far across as up runs up.
    lock.OnBeginDrag(onKnob);
    // `position` holds the whole movement since the press and `delta` the latest step; both are
    // set so that the event is consistent as the first move of a drag.
    onKnob.position = onKnob.pressPosition + tr::Vec2{20, 20};
    onKnob.delta = {20, 20};
    lock.OnDrag(onKnob);
    EXPECT_EQ(Knob().x, 0.0f);
    EXPECT_EQ(Knob().y, 20.0f);
    // A release as far right as up (the knob put there by hand) moves up a row.
    Obj(kJoy + "Knob")->Layout().anchoredPosition = {30, 30};
    lock.OnEndDrag(onKnob);
    // Both offsets of 30 are past the 15-unit limit, so the tie alone decides: the row goes from 1
    // to 0, the column stays 1, and the cell is 0 * 3 + 1 = 1.
    EXPECT_EQ(lock.m_myKey, "1");
    EXPECT_EQ(lock.m_NowRowIndex, 0);
    EXPECT_EQ(lock.m_NowColIndex, 1);
}

TEST_F(DragLocks, TheKnobNeverLeavesTheGrid) {
    OpenJoystick();
    Move({0, 1});  // to the top row
    ASSERT_EQ(Joystick()->m_myKey, "1");
    EXPECT_EQ(Joystick()->m_MaxPos.y, 100.0f) << "the upper limit is the top row's centre";
    // The knob already rests on the limit, so the 60 units further up have no effect and the
    // release finds it still in the same cell.
    Drag(kJoy + "Knob", {0, 60}, 8, false);
    EXPECT_EQ(Knob().y, 100.0f);
    Lift();
    Frames(30);
    EXPECT_EQ(Joystick()->m_myKey, "1") << "a drag that stays in the cell enters nothing";
    // From cell 1 one step right reaches cell 2 in the last column, which makes the entry "12" and
    // puts the knob against the right edge for the next drag.
    Move({1, 0});
    Drag(kJoy + "Knob", {300, 0}, 8, false);  // the right edge holds it too
    EXPECT_EQ(Knob().x, 100.0f);
    Lift();
    Frames(30);
    EXPECT_EQ(Joystick()->m_myKey, "12");
}

TEST_F(DragLocks, ADiagonalDragFollowsTheDominantAxisAndTurnsOnlyNearTheCentre) {
    OpenJoystick();
    tr::Vec2 c = Centre(kJoy + "Knob");
    // Right and a little up: along the row only.
    Finger(c, {c + tr::Vec2{12, 4}, c + tr::Vec2{24, 8}, c + tr::Vec2{36, 12}}, false);
    // Each move goes 12 across and 4 up, so the horizontal axis wins each time and the upward part
    // is dropped.
    EXPECT_EQ(Knob().x, 36.0f);
    EXPECT_EQ(Knob().y, 0.0f);
    // 36 units out, an upward move is refused...
    tr::Vec2 f = c + tr::Vec2{36, 12};
    MoveTo(f + tr::Vec2{0, 30});
    EXPECT_EQ(Knob().y, 0.0f);
    EXPECT_EQ(Knob().x, 36.0f);
    // ...back within 15 units of the centre it turns the corner.
    MoveTo(f + tr::Vec2{-26, 30});
    // This move's own step is 26 to the left with no rise, since the 30 units up belong to the
    // refused move before it. The knob therefore comes back from 36 to 10, inside the 15 units
    // that allow a turn.
    EXPECT_EQ(Knob().x, 10.0f);
    MoveTo(f + tr::Vec2{-26, 80});
    EXPECT_EQ(Knob().x, 0.0f) << "back on the column's centre line";
    // Only the last step's 50 units count. The finger is 92 units above its start by now, but the
    // rise made while the turn was refused is not caught up.
    EXPECT_EQ(Knob().y, 50.0f);
    Lift();
    // The remaining 50 units take half a second, so the wait has to cover that slide.
    Frames(40);
    EXPECT_EQ(Joystick()->m_myKey, "1");
}

TEST_F(DragLocks, AWrongFullEntryBlinksTheLampAndPutsTheKnobHomeAtOnce) {
    OpenJoystick();
    auto* lamp = Get<tr::Image>(kJoy + "Lamp");
    // Taken before the first entry, as the lamp has to return to this colour once the blink ends.
    const tr::Color unlit = lamp->GetColor();
    Move({1, 0});
    Move({-1, 0});
    Move({1, 0});
    EXPECT_EQ(Joystick()->m_myKey, "545");
    // A plain Drag instead of Move, so the checks below see the state right after the release
    // frame. The fourth symbol makes the entry as long as the code, and that is when a wrong entry
    // is cleared.
    Drag(kJoy + "Knob", {-100, 0});  // the fourth cell: 5454 is not 5210
    EXPECT_EQ(Joystick()->m_myKey, "");
    EXPECT_EQ(Knob().x, 0.0f) << "home at once, no slide";
    EXPECT_TRUE(KnobClickable());
    Frames(5);
    EXPECT_NE(lamp->GetColor(), unlit) << "blinking";
    Seconds(0.4f);
    EXPECT_NEAR(lamp->GetColor().a, unlit.a, 0.01f);
    EXPECT_NEAR(lamp->GetColor().g, unlit.g, 0.01f);
    EXPECT_FALSE(Joystick()->m_IsOver);
}

TEST_F(DragLocks, TheRightCodeLightsTheLampGreenAndLocksTheJoystick) {
    OpenJoystick();
    // Right, up, left, left from cell 4 passes through 5, 2, 1 and 0, which is the room's code
    // 5210.
    for (tr::Vec2 dir : {tr::Vec2{1, 0}, tr::Vec2{0, 1}, tr::Vec2{-1, 0}, tr::Vec2{-1, 0}}) Move(dir);
    Seconds(1);
    EXPECT_TRUE(Joystick()->m_IsOver);
    EXPECT_EQ(Get<tr::Image>(kJoy + "Lamp")->GetColor(), tr::Color(0, 1, 0, 1));
    EXPECT_FALSE(Get<tr::Image>(kJoy + "Reset")->Clickable());
    EXPECT_FALSE(KnobClickable()) << "stays unclickable after its last slide";
    EXPECT_FALSE(Reaches(kJoy + "Reset"));
}

TEST_F(DragLocks, TheResetKeyPutsTheKnobHomeWithAnEmptyEntry) {
    OpenJoystick();
    Move({0, -1});
    ASSERT_EQ(Joystick()->m_myKey, "7");
    Tap(kJoy + "Reset");
    EXPECT_EQ(Joystick()->m_myKey, "");
    EXPECT_EQ(Knob().y, 0.0f);
    // The row index has to go home along with the picture of the knob; if it stayed at 2, the next
    // move would be counted from the bottom row.
    EXPECT_EQ(Joystick()->m_NowRowIndex, 1);
}

// A drag cut off by the popup closing (the back action while the finger is down) leaves neither
// lock stuck: the knob back on its cell and clickable, the dial at rest.
TEST_F(DragLocks, ClosingTheLockMidDragLeavesItReadyForTheNextOpening) {
    OpenJoystick();
    Move({1, 0});
    Drag(kJoy + "Knob", {0, 50}, 8, false);
    Back();
    Lift();
    OpenJoystick();
    // The unfinished 50 units upward are dropped: the knob is back on the centre of cell 5, and
    // the entry below is still just "5".
    EXPECT_EQ(Knob(), tr::Vec2(100, 0));
    EXPECT_TRUE(KnobClickable());
    EXPECT_EQ(Joystick()->m_myKey, "5");
    Back();
    OpenDial();
    // Released in the normal way, 70 degrees would enter "2" (70 / 32 rounds to 2), so the empty
    // display afterwards shows that the interrupted turn entered nothing.
    Circle(-20, 70, false);
    Back();
    Lift();
    OpenDial();
    EXPECT_EQ(DialAngle(), 0.0f);
    EXPECT_EQ(Display(), "|||");
    DialTo(32);
    EXPECT_EQ(Place(0), "1");
}

// On a window of any shape the knob stays under the finger.
TEST_F(DragLocks, TheKnobFollowsTheFingerAtEveryWindowSize) {
    for (tr::Vec2 size : {tr::Vec2{960, 540}, tr::Vec2{1280, 1024}, tr::Vec2{2560, 1080}, tr::Vec2{2400, 1350}}) {
        SCOPED_TRACE(::testing::Message() << size.x << " x " << size.y);
        platform.video.SetScreenSize(size);
        Frames(1);
        // The popup stays open from one window size to the next, so it is opened only on the first
        // pass.
        if (!Obj(kDragRoom + "JoyPop")->ActiveSelf()) OpenJoystick();
        Joystick()->Btn_Reset();
        Drag(kJoy + "Knob", {0, -40}, 8, false);
        EXPECT_NEAR(Knob().y, -40.0f, 0.01f);
        Lift();
        // After a drag of 40 the knob still has 60 units to slide, 0.6 s at its speed, and it must
        // be at rest before the next size begins.
        Frames(60);
        EXPECT_EQ(Joystick()->m_myKey, "7");
    }
}

// A level's joystick: counts its successes and notes the state they saw.
struct CountingRocker : RockerBase {
    // The flags start at the values the test does not expect, so a Success that never runs cannot
    // pass for a correct one.
    int successes = 0;
    bool greenAtSuccess = false, settledAtSuccess = true;
    void Success() override {
        ++successes;
        greenAtSuccess = m_TipLightImage->GetColor() == tr::Color(0, 1, 0, 1) && m_IsOver;
        // Compares the knob's current place with the centre of the cell it is heading for; they
        // differ while the slide is still running.
        settledAtSuccess = m_trans->Layout().anchoredPosition == m_RegionPos;
    }
};

// Cells count by the column number: on a grid of 2 rows and 4 columns the second row starts at 4.
TEST_F(DragLocks, ANonSquareGridNumbersItsCellsByColumnsAndSuccessRunsOnce) {
    OpenJoystick();
    tr::SceneObject* pop = Obj(kDragRoom + "JoyPop");
    tr::SceneObject* knob = pop->AddChild(std::make_unique<tr::SceneObject>("Wide"));
    knob->Layout().SetSize({120, 120});
    knob->Layout().anchoredPosition = {-300, 250};
    knob->AddComponent<tr::Image>();
    auto* lock = knob->AddComponent<CountingRocker>();
    lock->m_TipLightImage = Get<tr::Image>(kJoy + "Lamp");
    lock->m_ResetTrigger = Get<tr::Image>(kJoy + "Reset");
    // The fields are filled in before the next frame, because the lock reads its set-up when it
    // starts there.
    lock->m_RowCount = 2;
    lock->m_ColCount = 4;
    lock->m_DefaultRowIndex = 0;
    lock->m_DefaultColIndex = 0;
    lock->m_CorrectKey = "156";
    Frames(1);
    // From cell 0: right to 1, down to 1 * 4 + 1 = 5, right to 6. Multiplying by the row count
    // instead would give 1 * 2 + 1 = 3 for the second cell.
    for (tr::Vec2 dir : {tr::Vec2{1, 0}, tr::Vec2{0, -1}, tr::Vec2{1, 0}}) {
        Drag(kDragRoom + "JoyPop/Wide", dir * 70.0f);
        // Each drag of 70 leaves 30 units, a slide of 0.3 s, which is over before the next press.
        Seconds(0.5f);
    }
    EXPECT_EQ(lock->m_myKey, "156");
    EXPECT_EQ(lock->successes, 1);
    EXPECT_TRUE(lock->greenAtSuccess);
    EXPECT_FALSE(lock->settledAtSuccess) << "Success runs while the knob still slides";
}

// ---- Dial ------------------------------------------------------------------------------------

TEST_F(DragLocks, TheReleaseAngleChoosesTheSymbolAndTheDialAlwaysSpringsBack) {
    struct Case {
        float degrees;
        std::string entered;
    };
    // Symbols lie 32 degrees apart and the nearest one is taken: 40 gives 1, 64 gives 2 and 320
    // gives the tenth, "0". At 10 the nearest position is rest, and 350 rounds to an eleventh that
    // does not exist, so both enter nothing. -40 is the same place as 320.
    const Case cases[] = {{10, ""}, {40, "1"}, {64, "2"}, {320, "0"}, {350, ""}, {-40, "0"}};
    OpenDial();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.degrees << " degrees");
        // Empties the display so that each case writes to the first place, the one read below.
        Dial()->Btn_Reset();
        DialTo(c.degrees);
        EXPECT_EQ(Place(0), c.entered);
        EXPECT_EQ(Dial()->m_nowIndex, c.entered.empty() ? 0 : 1);
        EXPECT_EQ(DialAngle(), 0.0f);
    }
    // Half of the 32-degree step is 16, so 16 is the first angle that counts as symbol 1.
    EXPECT_EQ(Dial()->IndexAt(16), 1) << "half a step rounds up";
    EXPECT_EQ(Dial()->IndexAt(15.9f), 0);
}

TEST_F(DragLocks, TheSpringBackTakesTheShorterWay) {
    OpenDial();
    // From 300 degrees, going on to 360 is 60 degrees while turning back is 300, so the direction
    // shows after a frame or two.
    Circle(-20, 300, false);  // anticlockwise to 300 degrees, still held
    EXPECT_NEAR(DialAngle(), 300.0f, 0.01f);
    Lift();
    Frames(2);
    EXPECT_GT(DialAngle(), 300.0f) << "on towards 360, not back through 180";
    Frames(6);
    EXPECT_EQ(DialAngle(), 0.0f);
    // The symbol comes from the angle at release, 300 / 32 = 9.4 and so 9, whatever way the wheel
    // then springs back.
    EXPECT_EQ(Place(0), "9");
}

TEST_F(DragLocks, TheDialTurnsTheWayTheFingerGoesRound) {
    OpenDial();
    tr::SceneObject* wheel = Obj(kDial + "Dial/Wheel");
    // A natural anticlockwise stroke from the hole of 3 (right, just below the middle) up to the stop.
    Circle(-6, 96, false);
    EXPECT_NEAR(wheel->Layout().rotation, 96.0f, 0.01f) << "anticlockwise finger, anticlockwise dial";
    Lift();
    Frames(10);
    // 96 / 32 is exactly 3.
    EXPECT_EQ(Place(0), "3");
    // The same stroke clockwise turns it clockwise, through any part of the circle.
    Circle(150, -110, false);
    EXPECT_NEAR(wheel->Layout().rotation, -110.0f, 0.01f);
    Lift();
    Frames(10);
    // -110 is the same angle as 250, and 250 / 32 = 7.8 rounds to 8. It lands in the second place
    // because the 3 is still on the display.
    EXPECT_EQ(Place(1), "8") << "250 degrees anticlockwise of rest";
    // Round the very centre, where a pixel is many degrees, the finger turns nothing.
    tr::Vec2 c = Centre(kDial + "Dial/Wheel");
    // The finger makes a quarter turn here, but no more than 24 units from the centre. On the
    // usual radius of 200 the same turn would have entered a symbol.
    Finger(c + tr::Vec2{12, 0}, {c + tr::Vec2{24, 0}, c + tr::Vec2{0, 24}}, false);
    EXPECT_EQ(wheel->Layout().rotation, 0.0f);
    Lift();
}

TEST_F(DragLocks, TheRightCodeCallsSuccessAndAFullDisplayBlinksRedIgnoresDragsAndClears) {
    OpenDial();
    auto* reset = Get<tr::Image>(kDial + "Dial/Reset");
    const tr::Color ink = Get<tr::Text>(kDial + "P0/Symbol")->GetColor();
    // In steps of 32 degrees these are 1, 9, 10 (the symbol "0") and 5. The last turn both matches
    // the code and fills the display, so success and blink happen together.
    for (float deg : {32.0f, 288.0f, 320.0f, 160.0f}) DialTo(deg);  // 1 9 0 5
    EXPECT_EQ(Display(), "1|9|0|5");
    EXPECT_FALSE(reset->Clickable()) << "solved";
    EXPECT_FALSE(Get<tr::Image>(kDial + "Dial/Wheel")->Clickable());
    EXPECT_GT(Get<tr::Text>(kDial + "P3/Symbol")->GetColor().r, ink.r + 0.2f) << "blinking red";
    DialTo(64);  // during the blink the dial takes no drag
    EXPECT_EQ(Display(), "1|9|0|5");
    // The blink has to run out first: only at its end are the display cleared, the ink colour
    // restored and the wheel made clickable again.
    Seconds(1);
    EXPECT_EQ(Display(), "|||");
    EXPECT_EQ(Dial()->m_nowIndex, 0);
    EXPECT_TRUE(Get<tr::Image>(kDial + "Dial/Wheel")->Clickable());
    const tr::Color after = Get<tr::Text>(kDial + "P0/Symbol")->GetColor();
    EXPECT_NEAR(after.r, ink.r, 1e-4f);
    EXPECT_NEAR(after.g, ink.g, 1e-4f);
    EXPECT_NEAR(after.a, ink.a, 1e-4f);
    EXPECT_FALSE(reset->Clickable()) << "a solved dial keeps its reset button off";
}

// A level's dial: counts its successes.
struct CountingDial : RouletteBase {
    int successes = 0;
    std::string display;
    void Success() override {
        ++successes;
        // Appends instead of assigning, so a second Success would show up as a doubled string. It
        // also proves that the last symbol is on the display before Success runs.
        for (auto& t : m_Texts) display += t->GetText();
    }
};

TEST_F(DragLocks, AShortCodeMatchesBeforeTheDisplayIsFull) {
    OpenDial();
    tr::SceneObject* pop = Obj(kDragRoom + "DialPop");
    RouletteBase* base = Dial();
    auto* lock = pop->AddComponent<CountingDial>();
    // The new lock works on the same wheel, reset button and display places as the room's own dial
    // and differs only in its two-symbol code.
    lock->m_trigger = base->m_trigger;
    lock->m_ResetTrigger = base->m_ResetTrigger;
    lock->m_Texts = base->m_Texts;
    lock->m_CorrectKey = "27";
    // The room's dial is switched off so that a turn is handled by the new lock alone; two active
    // locks would both write to the same places.
    base->SetEnabled(false);
    Frames(1);
    DialTo(64);
    EXPECT_EQ(lock->successes, 0);
    // 64 / 32 = 2 and 224 / 32 = 7, so the code "27" is complete with two of the four places still
    // empty.
    DialTo(224);
    EXPECT_EQ(lock->successes, 1);
    EXPECT_EQ(lock->display, "27");
    EXPECT_EQ(Display(), "2|7||") << "not cleared: the display is not full";
    EXPECT_TRUE(Get<tr::Image>(kDial + "Dial/Wheel")->Clickable());
    Tap(kDial + "Dial/Reset");
    EXPECT_EQ(Display(), "2|7||") << "the reset button is off once solved";
}

TEST_F(DragLocks, TheResetKeyEmptiesTheDisplayEvenDuringTheBlink) {
    OpenDial();
    DialTo(96);
    DialTo(128);
    ASSERT_EQ(Display(), "3|4||");
    Tap(kDial + "Dial/Reset");
    EXPECT_EQ(Display(), "|||");
    // 1234 is a wrong code, so the full display blinks but the reset button stays usable, unlike
    // after a solved code.
    for (float deg : {32.0f, 64.0f, 96.0f, 128.0f}) DialTo(deg);
    ASSERT_EQ(Display(), "1|2|3|4");
    Tap(kDial + "Dial/Reset");  // the blink is cut short, its colours restored
    EXPECT_EQ(Display(), "|||");
    EXPECT_TRUE(Get<tr::Image>(kDial + "Dial/Wheel")->Clickable());
    DialTo(32);
    EXPECT_EQ(Place(0), "1");
    // Waits longer than a whole blink, so a clearing still pending from the interrupted one would
    // have wiped the new "1" by now.
    Seconds(1.2f);
    EXPECT_EQ(Place(0), "1") << "no reset left over from the cut blink";
}

// ---- Bad scene data --------------------------------------------------------------------------

TEST_F(DragLocks, BadLockDataLogsOneLineNamingTheLockAndTheLockDoesNothing) {
    // Each case fills in one of the two callbacks, and that choice decides which kind of lock is
    // built. `says` is the part of the message that names the problem.
    struct Case {
        const char* name;
        std::function<void(RockerBase&)> joystick;
        std::function<void(RouletteBase&)> dial;
        const char* says;
    };
    // A 3 x 3 grid has rows and columns 0 to 2 and cells 0 to 8, so row 3, column -1 and cell 9
    // are outside it. Cells 4 and 8 lie at (1, 1) and (2, 2), which no single sideways or upright
    // step connects.
    const Case cases[] = {
        {"HomeBelow", [](RockerBase& j) { j.m_DefaultRowIndex = 3; }, nullptr, "home cell (row 3, column 1) is off its 3 x 3 grid"},
        {"HomeLeft", [](RockerBase& j) { j.m_DefaultColIndex = -1; }, nullptr, "is off its 3 x 3 grid"},
        {"CellNine", [](RockerBase& j) { j.m_CorrectKey = "59"; }, nullptr, "names a cell its 3 x 3 grid does not have"},
        {"Diagonal", [](RockerBase& j) { j.m_CorrectKey = "48"; }, nullptr, "cannot be entered one neighbouring cell at a time"},
        {"NoCode", [](RockerBase& j) { j.m_CorrectKey.clear(); }, nullptr, "no code is set"},
        {"NoStep", [](RockerBase& j) { j.m_OffsetDis = 0; }, nullptr, "m_OffsetDis is 0"},
        {"NoSymbols", nullptr, [](RouletteBase& d) { d.m_Nums.clear(); }, "symbol table m_Nums is empty"},
        {"TooLong", nullptr, [](RouletteBase& d) { d.m_CorrectKey = "12345"; }, "is 5 symbols long, longer than its display of 4 places"},
        {"Letter", nullptr, [](RouletteBase& d) { d.m_CorrectKey = "1A"; }, "holds a symbol its dial does not have"},
    };
    OpenJoystick();
    tr::SceneObject* pop = Obj(kDragRoom + "JoyPop");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tr::SceneObject* o = pop->AddChild(std::make_unique<tr::SceneObject>(c.name));
        o->Layout().SetSize({150, 150});
        o->Layout().anchoredPosition = {-330, -230};
        o->AddComponent<tr::Image>();
        if (c.joystick) {
            auto* j = o->AddComponent<RockerBase>();
            j->m_TipLightImage = Get<tr::Image>(kJoy + "Lamp");
            j->m_ResetTrigger = Get<tr::Image>(kJoy + "Reset");
            // The lock first gets a valid set-up, and then the callback spoils one thing, so the
            // single error expected can come only from that change.
            j->m_CorrectKey = "5210";
            c.joystick(*j);
        } else {
            auto* d = o->AddComponent<RouletteBase>();
            d->m_ResetTrigger = Get<tr::Image>(kJoy + "Reset");
            d->m_Texts = Dial()->m_Texts;
            d->m_CorrectKey = "1905";
            c.dial(*d);
        }
        // Capturing begins before the frame in which the new lock starts, since that is when the
        // bad data is reported.
        tr::LogCapture log;
        Frames(1);
        std::vector<std::string> errors;
        for (const auto& l : log.Lines())
            if (l.kind == tr::LogKind::Error) errors.push_back(l.message);
        // Stops the test at this point if the number is wrong, because the next checks read
        // errors[0].
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(std::string("\"") + c.name + "\""), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.says), std::string::npos) << errors[0];
        // It does nothing: a drag neither moves nor turns it, and logs nothing more.
        tr::Vec2 c0 = Centre(kDragRoom + "JoyPop/" + c.name);
        Finger(c0, {c0 + tr::Vec2{30, 30}, c0 + tr::Vec2{60, 80}});
        Frames(10);
        EXPECT_EQ(o->Layout().anchoredPosition, tr::Vec2(-330, -230));
        EXPECT_EQ(o->Layout().rotation, 0.0f);
        // Calling the reset directly on an unusable joystick must be harmless and leave its entry
        // empty.
        if (auto* j = o->GetComponent<RockerBase>()) {
            j->Btn_Reset();
            EXPECT_EQ(j->m_myKey, "");
        }
        // Counts over the whole capture, including the line from the start, so the right total is
        // one and not zero.
        int laterErrors = 0;
        for (const auto& l : log.Lines()) laterErrors += l.kind == tr::LogKind::Error;
        EXPECT_EQ(laterErrors, 1) << "the one line at start, nothing after";
        // The next case is placed at the same spot, so the old object must be gone before a finger
        // is put down there again.
        engine->GetScene().Destroy(o);
        Frames(1);
    }
}

TEST(DragLockCheck, TheAssetCheckNamesALockWhoseCodeTheGridOrDisplayCannotTakeAndAKnobTooSmall) {
    testing_support::TempAssets files;
    // Good and Wide are valid and must not be reported: Wide starts on cell 0 of a grid with 4
    // columns and goes 1, 5, 6, 7, one neighbour at a time. Nine, Tiny and Dial each carry one
    // mistake.
    files.Write("Prefabs/Common/Locks.json", R"({"name": "Locks", "children": [
      {"name": "Good", "layout": {"size": [140, 140]}, "components": [{"type": "Image"}, {"type": "RockerBase", "m_TipLightImage": "@Good", "m_ResetTrigger": "@Good", "m_CorrectKey": "5210"}]},
      {"name": "Nine", "layout": {"size": [140, 140]}, "components": [{"type": "Image"}, {"type": "RockerBase", "m_TipLightImage": "@Nine", "m_ResetTrigger": "@Nine", "m_CorrectKey": "529"}]},
      {"name": "Wide", "layout": {"size": [140, 140]}, "components": [{"type": "Image"}, {"type": "RockerBase", "m_TipLightImage": "@Wide", "m_ResetTrigger": "@Wide",
        "m_RowCount": 2, "m_ColCount": 4, "m_DefaultRowIndex": 0, "m_DefaultColIndex": 0, "m_CorrectKey": "1567"}]},
      {"name": "Place", "components": [{"type": "Text"}]},
      {"name": "Tiny", "layout": {"size": [80, 80]}, "components": [{"type": "Image"}, {"type": "RockerBase", "m_TipLightImage": "@Tiny", "m_ResetTrigger": "@Tiny", "m_CorrectKey": "5"}]},
      {"name": "Dial", "layout": {"size": [140, 140]}, "components": [{"type": "Image"}, {"type": "RouletteBase", "m_ResetTrigger": "@Dial", "m_Texts": ["@Place"], "m_CorrectKey": "12"}]}]})");
    tr::NullPlatform platform{&files.Codec()};
    tr::Engine engine(platform.Services(), tr::EngineConfig{files.Root(), ""});
    // The lock types have to be registered before the check, as the prefab refers to them by name.
    game::RegisterGameClasses(engine.Registry());
    tr::LogCapture log;
    game::CheckComponentData(engine);
    std::vector<std::string> lines;
    for (const auto& l : log.Lines())
        if (l.kind == tr::LogKind::Error) lines.push_back(l.message);
    // Comparing the whole list fixes the number and the order of the messages as well as their
    // text, so an extra complaint about a valid lock fails too.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Prefabs/Common/Locks: object 'Nine', joystick: its code \"529\" names a cell its 3 x 3 grid does not have",
                         "Prefabs/Common/Locks: object 'Tiny', joystick: its knob is smaller than 120 x 120",
                         "Prefabs/Common/Locks: object 'Dial', dial: its code \"12\" is 2 symbols long, longer than its display of 1 place"}));
}
