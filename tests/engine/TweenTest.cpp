// Tweens of single values: what each kind writes, curves, punches, blends and generic tweens.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Punch.h"
#include "engine/tween/Tweens.h"
#include "tests/support/TweenStage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace tr;

namespace {

using testing_support::Stage;

// Shared fixture for the tests that work on one box and its image. The references bind to objects
// inside s, so s must stay declared first: members are initialised in declaration order.
class TweenTest : public ::testing::Test {
protected:
    Stage s;
    SceneObject& box = *s.box;
    Image& image = *s.image;
    float X() const { return box.Layout().anchoredPosition.x; }
};

using Values = std::vector<float>;
Values Of(Vec2 v) { return {v.x, v.y}; }
Values Of(float v) { return {v}; }
Values Of(Color c) { return {c.r, c.g, c.b, c.a}; }

// Compares component by component. The size check comes first because ASSERT_EQ returns on a
// mismatch, which keeps the loop from reading past the end of want. It leaves only this helper, so
// the calling test carries on.
void ExpectNear(const Values& got, const Values& want, float tolerance) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], tolerance) << "component " << i;
}

// One row of the table below: make starts the tween on a given stage and read fetches the value it
// should be driving. mid is expected after half a second on a linear curve, end after the full
// second.
struct PropertyCase {
    const char* name;
    std::function<Tween(Stage&)> make;  // a one-second tween
    std::function<Values(Stage&)> read;
    Values mid, end;
};

TEST(TweenKinds, EachKindMovesItsValueHalfwayThenExactlyToTheEnd) {
    auto anchored = [](Stage& s) { return Of(s.box->Layout().anchoredPosition); };
    auto local = [](Stage& s) { return Of(s.box->Layout().LocalPosition()); };
    auto size = [](Stage& s) { return Of(s.box->Layout().Size()); };
    auto color = [](Stage& s) { return Of(s.image->GetColor()); };
    // The expected values follow from the stage's starting state. The box starts at anchored (10,
    // 10), so MoveAnchoredX to 30 is at (20, 10) halfway, with y untouched. Its local position
    // starts at (-90, -40), so MoveLocal to the origin passes (-45, -20). A single-axis or
    // alpha-only row also lists the components that must not change.
    const PropertyCase cases[] = {
        {"MoveAnchored", [](Stage& s) { return tween::MoveAnchored(s.box, {30, 50}, 1); }, anchored, {20, 30},
         {30, 50}},
        {"MoveAnchoredX", [](Stage& s) { return tween::MoveAnchoredX(s.box, 30, 1); }, anchored, {20, 10}, {30, 10}},
        {"MoveAnchoredY", [](Stage& s) { return tween::MoveAnchoredY(s.box, 50, 1); }, anchored, {10, 30}, {10, 50}},
        {"MoveLocal", [](Stage& s) { return tween::MoveLocal(s.box, {0, 0}, 1); }, local, {-45, -20}, {0, 0}},
        {"MoveLocalX", [](Stage& s) { return tween::MoveLocalX(s.box, 0, 1); }, local, {-45, -40}, {0, -40}},
        {"MoveLocalY", [](Stage& s) { return tween::MoveLocalY(s.box, 0, 1); }, local, {-90, -20}, {-90, 0}},
        {"MoveWorld", [](Stage& s) { return tween::MoveWorld(s.box, {50, 20}, 1); },
         [](Stage& s) { return Of(s.box->Layout().WorldPosition()); }, {-40, -20}, {50, 20}},
        {"RotateTo", [](Stage& s) { return tween::RotateTo(s.box, 90, 1); },
         [](Stage& s) { return Of(s.box->Layout().rotation); }, {45}, {90}},
        {"ScaleTo", [](Stage& s) { return tween::ScaleTo(s.box, Vec2{3, 0.5f}, 1); },
         [](Stage& s) { return Of(s.box->Layout().scale); }, {2, 0.75f}, {3, 0.5f}},
        {"ScaleTo uniform", [](Stage& s) { return tween::ScaleTo(s.box, 2.0f, 1); },
         [](Stage& s) { return Of(s.box->Layout().scale); }, {1.5f, 1.5f}, {2, 2}},
        {"SizeTo", [](Stage& s) { return tween::SizeTo(s.box, {200, 50}, 1); }, size, {150, 75}, {200, 50}},
        {"WidthTo", [](Stage& s) { return tween::WidthTo(s.box, 300, 1); }, size, {200, 100}, {300, 100}},
        {"HeightTo", [](Stage& s) { return tween::HeightTo(s.box, 0, 1); }, size, {100, 50}, {100, 0}},
        {"FadeAlpha", [](Stage& s) { return tween::FadeAlpha(s.image, 0, 1); }, color, {1, 1, 1, 0.5f}, {1, 1, 1, 0}},
        {"ColorTo", [](Stage& s) { return tween::ColorTo(s.image, {0, 0.5f, 1, 0.2f}, 1); }, color,
         {0.5f, 0.75f, 1, 0.6f}, {0, 0.5f, 1, 0.2f}},
    };
    for (const PropertyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own stage, because a box moved by an earlier case would shift the
        // start and with it every midpoint.
        Stage s;
        // Linear is set explicitly since the default curve would already be three quarters of the
        // way at half time.
        Tween t = c.make(s).SetEase(Ease::Linear);
        s.Steps(5, 0.1f);
        ExpectNear(c.read(s), c.mid, 1e-3f);
        s.Steps(5, 0.1f);
        ExpectNear(c.read(s), c.end, 1e-4f);
        // 0.1f lies slightly above one tenth, so ten steps do reach the full second and the tween
        // has ended by itself.
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TweenTest, SingleAxisTweensLeaveTheOtherAxisToOthers) {
    tween::MoveAnchoredY(box, 50, 1).SetEase(Ease::Linear);
    s.Steps(5, 0.1f);
    // Writing x halfway exposes a tween that stores the whole vector: it would put x back to 10 on
    // its next step.
    box.Layout().anchoredPosition.x = -7;  // someone else moves x meanwhile
    s.Steps(5, 0.1f);
    EXPECT_EQ(box.Layout().anchoredPosition, (Vec2{-7, 50}));
}

TEST_F(TweenTest, DirectValuesEndBitExactAndTheDefaultCurveIsOutQuad) {
    tween::MoveAnchoredX(box, 0.7f, 1);
    tween::FadeAlpha(image, 0.3f, 1);
    tween::RotateTo(box, 33.3f, 1).SetEase(Ease::InOutSine);
    // Steps of 0.5 add up to 1 without rounding. Out-quad at half time gives 1 - 0.5 * 0.5 = 0.75,
    // so x should be 10 - 9.3 * 0.75 = 3.025.
    s.tweens.Step(0.5f);
    EXPECT_NEAR(X(), 10 + (0.7f - 10) * 0.75f, 1e-4f);
    s.tweens.Step(0.5f);
    // Compared with EXPECT_EQ on purpose. Computing 10 + (0.7f - 10) * 1 may miss 0.7f by a
    // rounding error, so the last step has to yield the end value itself.
    EXPECT_EQ(X(), 0.7f);
    EXPECT_EQ(image.Alpha(), 0.3f);
    EXPECT_EQ(box.Layout().rotation, 33.3f);
}

TEST_F(TweenTest, ARelativeEndIsAnOffsetFromTheStart) {
    tween::MoveAnchored(box, {5, -10}, 1).SetRelative();
    tween::RotateTo(box, 360, 1).SetRelative();
    // Set after the tween was made but before its first step. The result of 390 is 30 + 360, so
    // the start is read when the tween begins to run, not when it is created; otherwise the end
    // would be 360.
    box.Layout().rotation = 30;
    s.Steps(10, 0.1f);
    EXPECT_EQ(box.Layout().anchoredPosition, (Vec2{15, 0}));
    EXPECT_EQ(box.Layout().rotation, 390);
}

TEST_F(TweenTest, RotationIsTakenLiterallySoFullTurnsTurnAllTheWay) {
    struct Case {
        float from, to, mid;
    };
    // Angles are interpolated as plain numbers. 350 to 10 therefore runs backwards through 180
    // instead of taking the 20 degree way across zero, and 720 to 0 unwinds two whole turns.
    for (Case c : {Case{0, 360, 180}, Case{0, -360, -180}, Case{0, 90, 45}, Case{350, 10, 180}, Case{720, 0, 360}}) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        Stage st;
        st.box->Layout().rotation = c.from;
        tween::RotateTo(st.box, c.to, 1).SetEase(Ease::Linear);
        st.Steps(5, 0.1f);
        EXPECT_NEAR(st.box->Layout().rotation, c.mid, 1e-3f);
        st.Steps(5, 0.1f);
        EXPECT_EQ(st.box->Layout().rotation, c.to);
    }
}

TEST(TweenPunch, CurveSwingsOutReturnsAndSettlesOnZero) {
    struct Case {
        float t;
        int vibrato;
        float elasticity, factor;
    };
    // The turning points sit at multiples of 1 / (vibrato + 1). With vibrato 2 they are at 1/3 and
    // 2/3: the first reaches the full punch, the second swings back to -0.25 at elasticity 0.5,
    // and t = 0.5 lies midway between them at (1 - 0.25) / 2 = 0.375. With elasticity 0 the back
    // swing stops at zero.
    const Case cases[] = {
        {0, 1, 1, 0},         {0.25f, 1, 1, 0.5f},  {0.5f, 1, 1, 1},        {1, 1, 1, 0},
        {1 / 3.f, 2, 0.5f, 1}, {2 / 3.f, 2, 0.5f, -0.25f}, {0.5f, 2, 0.5f, 0.375f}, {2 / 3.f, 2, 0, 0},
    };
    for (const Case& c : cases) EXPECT_NEAR(PunchCurve(c.t, c.vibrato, c.elasticity), c.factor, 1e-5f) << c.t;
}

TEST_F(TweenTest, PunchesSwingByThePunchAndEndExactlyAtTheStart) {
    struct Case {
        float elasticity;
        bool passesStart;
    };
    for (Case c : {Case{0, false}, Case{1, true}}) {
        SCOPED_TRACE(c.elasticity);
        Stage st;
        Vec2 start = st.box->Layout().LocalPosition();
        st.box->Layout().rotation = 15;
        tween::PunchLocalPosition(st.box, {20, 0}, 1, 4, c.elasticity).SetEase(Ease::Linear);
        tween::PunchRotation(st.box, -30, 1, 4, c.elasticity).SetEase(Ease::Linear);
        // The extremes start far outside the reachable range, so the first step replaces them.
        float maxX = -1e9f, minX = 1e9f, minRot = 1e9f;
        for (int i = 0; i < 100; ++i) {
            st.tweens.Step(0.01f);
            float x = st.box->Layout().LocalPosition().x;
            maxX = std::max(maxX, x);
            minX = std::min(minX, x);
            minRot = std::min(minRot, st.box->Layout().rotation);
        }
        EXPECT_NEAR(maxX, start.x + 20, 1e-3f);  // first swing at t = 1/5 lands on a step
        EXPECT_NEAR(minRot, 15 - 30, 1e-3f);
        // The margin of 1 keeps rounding around the start from counting as a swing to the other
        // side. Only the elastic punch may go past it.
        EXPECT_EQ(minX < start.x - 1, c.passesStart);
        EXPECT_NEAR(st.box->Layout().LocalPosition().x, start.x, 1e-4f);
        EXPECT_EQ(st.box->Layout().rotation, 15);
    }
}

TEST_F(TweenTest, APositionPunchLeavesTheAxisItDoesNotMoveToAMoveBesideIt) {
    Stage st;
    Vec2 start = st.box->Layout().LocalPosition();
    // The punch has no y part, so y must follow the move alone: 150 up at half time and 300 at the
    // end.
    tween::PunchLocalPosition(st.box, {50, 0}, 1, 1, 1).SetEase(Ease::Linear);
    tween::MoveLocalY(st.box, start.y + 300, 1).SetEase(Ease::Linear);
    for (int i = 0; i < 50; ++i) st.tweens.Step(0.01f);
    EXPECT_NEAR(st.box->Layout().LocalPosition().y, start.y + 150, 1e-2f);  // rising while it shakes
    // One step more than the remaining half second needs, because 0.01f lies just below one
    // hundredth and a hundred of them fall short of 1.
    for (int i = 0; i < 51; ++i) st.tweens.Step(0.01f);
    EXPECT_NEAR(st.box->Layout().LocalPosition().x, start.x, 1e-3f);
    EXPECT_NEAR(st.box->Layout().LocalPosition().y, start.y + 300, 1e-3f);
}

TEST_F(TweenTest, BlendedColourTweensAddTheirChangesWhilePlainOnesOverwrite) {
    // The image starts white, so this absolute target differs only in green, and green is all this
    // tween contributes.
    tween::BlendColorTo(image, {1, 0, 1, 1}, 1);                         // green 1 -> 0
    tween::BlendColorTo(image, {0, 0, -1, -0.5f}, 0.5f).SetRelative();  // blue and alpha down
    // The second blend ends after five steps. Its change has to stay in the colour while the first
    // goes on adding its own, giving (1, 0, 0, 0.5).
    s.Steps(10, 0.1f);
    ExpectNear(Of(image.GetColor()), {1, 0, 0, 0.5f}, 1e-5f);

    Stage other;
    // Both plain tweens write the whole colour on each step, so the one created later has the last
    // word and green ends at 1. The zero tolerance asks for an exact match.
    tween::ColorTo(other.image, {1, 0, 1, 1}, 1);
    tween::ColorTo(other.image, {1, 1, 0, 0.5f}, 1);
    other.Steps(10, 0.1f);
    ExpectNear(Of(other.image->GetColor()), {1, 1, 0, 0.5f}, 0);
}

TEST_F(TweenTest, GenericTweensDriveFloatsVectorsAndColoursWhileTheirTargetLives) {
    // The lambdas hold these locals by reference, so the tweens must not be stepped once the test
    // body has returned.
    float f = 1;
    Vec2 v{0, 0};
    Color c = Color::Black();
    tween::To([&] { return f; }, [&](float x) { f = x; }, 3.0f, 1).SetEase(Ease::Linear);
    tween::To(box, [&] { return v; }, [&](Vec2 x) { v = x; }, Vec2{2, 4}, 1).SetEase(Ease::Linear);
    tween::To(image, [&] { return c; }, [&](Color x) { c = x; }, Color::White(), 1).SetEase(Ease::Linear);
    s.Steps(5, 0.1f);
    EXPECT_NEAR(f, 2, 1e-5f);
    ExpectNear(Of(v), {1, 2}, 1e-5f);
    ExpectNear(Of(c), {0.5f, 0.5f, 0.5f, 1}, 1e-5f);
    // Ends the tweens tied to the box and to its image, which freeze at their halfway values. The
    // first tween was given no target, so it runs on to 3.
    s.scene.Destroy(&box);
    s.Steps(5, 0.1f);
    EXPECT_EQ(f, 3);
    ExpectNear(Of(v), {1, 2}, 1e-5f);
    ExpectNear(Of(c), {0.5f, 0.5f, 0.5f, 1}, 1e-5f);
}

}  // namespace
