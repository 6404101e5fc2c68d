// Controlling tweens: loops and their callbacks, complete, kill, restart, rewind, pause, delay, control by
// target, bad calls and stale handles.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "tests/support/TweenStage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace tr;

namespace {

using testing_support::Stage;

// Drives single tweens through their handles and checks where the target ends up and which
// callbacks ran. A test creates tweens with free functions that are given no manager, advances
// time by hand through the fixture's Stage, and reads the position back through X(). The fixture's
// box starts at x = 10, so a linear move to 110 over 1 s stands at 60 halfway. Tables of loop
// cases build a Stage of their own per case, so nothing carries over. The last tests turn to bad
// arguments, a missing manager and handles whose tween is gone.
class TweenControl : public ::testing::Test {
protected:
    Stage s;
    SceneObject& box = *s.box;
    Image& image = *s.image;
    float X() const { return box.Layout().anchoredPosition.x; }
};

TEST_F(TweenControl, EndsInTheFrameThatReachesItsDurationAtAnyFrameRate) {
    int completedAt = 0, frame = 0;
    // The callback captures frame by reference, so it records whichever step was running when the
    // tween ended.
    tween::MoveAnchoredX(box, 100, 1).SetEase(Ease::InOutSine).OnComplete([&] { completedAt = frame; });
    for (frame = 1; frame <= 20; ++frame) s.tweens.Step(0.07f);
    EXPECT_EQ(completedAt, 15);  // 14 * 0.07 = 0.98 < 1 <= 1.05
    // Exact equality holds because the last step lands on the end value, although it runs 0.05 s
    // past the duration.
    EXPECT_EQ(X(), 100);
}

TEST_F(TweenControl, PlayingThroughLoopsFiresTheStepCallbackEachLoopThenCompleteOnce) {
    std::vector<std::string> events;
    tween::MoveAnchoredX(box, 100, 1)
        .SetLoops(3)
        .OnStepComplete([&] { events.push_back("step"); })
        .OnComplete([&] { events.push_back("complete"); });
    // 13 steps of 0.25 s make 3.25 s. The third loop ends at step 12, and step 13 would reveal a
    // callback that fires again after the end.
    s.Steps(13, 0.25f);
    EXPECT_EQ(events, (std::vector<std::string>{"step", "step", "step", "complete"}));
}

struct LoopCase {
    // -1 means endless.
    int loops;
    LoopType type;
    float at;  // seconds played
    float x;   // value then, linear from 0 to 100 per loop
};

TEST_F(TweenControl, LoopsRestartOrComeBackTheWayTheyWent) {
    // Yoyo at 1.25 s is a quarter of the way back, so 100 - 25 = 75. At 5.5 s the endless one is
    // halfway through its sixth loop, which runs back, so 50.
    const LoopCase cases[] = {
        {2, LoopType::Restart, 1.25f, 25}, {2, LoopType::Restart, 2, 100}, {2, LoopType::Yoyo, 1.25f, 75},
        {2, LoopType::Yoyo, 2, 0},         {3, LoopType::Yoyo, 3, 100},    {-1, LoopType::Yoyo, 5.5f, 50},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.loops << " loops, type " << int(c.type) << ", at " << c.at);
        Stage st;
        st.box->Layout().anchoredPosition.x = 0;
        tween::MoveAnchoredX(st.box, 100, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
        // Rounds to whole quarter-second steps: 1.25 * 4 + 0.5 = 5.5, cut to 5 steps.
        st.Steps(int(c.at * 4 + 0.5f), 0.25f);
        EXPECT_NEAR(st.box->Layout().anchoredPosition.x, c.x, 1e-3f);
    }
}

struct CompleteCase {
    int loops;
    LoopType type;
    int steps;  // 0.3 s steps played before Complete
    // With Yoyo the parity of the loop count decides: two loops end back at 0, three end at 100.
    float x;    // where Complete leaves it
};

TEST_F(TweenControl, CompleteJumpsPastAllLoopsAndRunsOnlyTheCompletionCallbackOnce) {
    const CompleteCase cases[] = {
        {1, LoopType::Restart, 0, 100}, {3, LoopType::Restart, 1, 100}, {2, LoopType::Yoyo, 0, 0},
        {2, LoopType::Yoyo, 4, 0},      {3, LoopType::Yoyo, 1, 100},     {-1, LoopType::Restart, 2, 100},
        {-1, LoopType::Yoyo, 4, 0},  // endless: ends the loop it is in, here the way back
    };
    for (const CompleteCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.loops << " loops, type " << int(c.type) << ", after " << c.steps);
        Stage st;
        st.box->Layout().anchoredPosition.x = 0;
        int completes = 0, stepCompletes = 0;
        Tween t = tween::MoveAnchoredX(st.box, 100, 1)
                      .SetLoops(c.loops, c.type)
                      .OnComplete([&] { ++completes; })
                      .OnStepComplete([&] { ++stepCompletes; });
        st.Steps(c.steps, 0.3f);
        // After four steps (1.2 s) one loop has already ended and been counted, so the check
        // compares with this number instead of zero.
        int stepsBefore = stepCompletes;
        t.Complete();
        // The second call finds the tween already finished and must not run OnComplete again.
        t.Complete();
        EXPECT_EQ(st.box->Layout().anchoredPosition.x, c.x);
        EXPECT_EQ(completes, 1);
        EXPECT_EQ(stepCompletes, stepsBefore);
        EXPECT_FALSE(t.IsActive());
        st.Steps(5, 0.3f);
        EXPECT_EQ(completes, 1);
    }
}

TEST_F(TweenControl, KillStopsInPlaceAndRunsNothingButOnKill) {
    int calls = 0, kills = 0;
    Tween t = tween::MoveAnchoredX(box, 110, 1)
                  .SetEase(Ease::Linear)
                  .OnComplete([&] { ++calls; })
                  .OnStepComplete([&] { ++calls; })
                  .OnUpdate([&] { ++calls; })
                  .OnKill([&] { ++kills; });
    s.tweens.Step(0.5f);
    // The step above already ran OnUpdate. Counting restarts here so that only calls made by Kill
    // or by later steps show up.
    calls = 0;
    t.Kill();
    s.Steps(10, 0.1f);
    // 10 plus half of the 100 units. Jumping to the end would give 110, and playing on would too.
    EXPECT_EQ(X(), 60);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenControl, RestartReplaysFromTheStartValuesOfItsFirstRun) {
    int completes = 0;
    // Without SetAutoKill(false) the tween would be removed on completion, leaving the handle
    // nothing to restart.
    Tween t = tween::MoveAnchoredX(box, 110, 1).SetEase(Ease::Linear).SetAutoKill(false);
    t.OnComplete([&] { ++completes; });
    s.Steps(10, 0.1f);
    ASSERT_TRUE(t.IsComplete());
    EXPECT_TRUE(t.IsActive());
    box.Layout().anchoredPosition.x = -500;  // the target moved elsewhere meanwhile
    t.Restart();
    // Restart writes the start value at once, before any step, and uses the 10 read in the first
    // run instead of the -500 found now.
    EXPECT_EQ(X(), 10);
    EXPECT_TRUE(t.IsPlaying());
    s.Steps(5, 0.1f);
    EXPECT_NEAR(X(), 60, 1e-3f);
    s.Steps(5, 0.1f);
    EXPECT_EQ(X(), 110);
    EXPECT_EQ(completes, 2);
}

TEST_F(TweenControl, RewindGoesBackToTheStartAndPauses) {
    Tween t = tween::MoveAnchoredX(box, 110, 1).SetEase(Ease::Linear);
    s.Steps(5, 0.1f);
    t.Rewind();
    EXPECT_EQ(X(), 10);
    // These steps must not move the box, since Rewind also pauses. Play then starts from zero, so
    // five more steps give 60.
    s.Steps(5, 0.1f);
    EXPECT_EQ(X(), 10);
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    s.Steps(5, 0.1f);
    EXPECT_NEAR(X(), 60, 1e-3f);
}

TEST_F(TweenControl, ATweenCreatedPausedWaitsForPlay) {
    Tween t = tween::MoveAnchoredX(box, 110, 1).SetEase(Ease::Linear).Pause();
    s.Steps(5, 0.1f);
    EXPECT_EQ(X(), 10);
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    // Ten steps are the full second, so the time spent paused counted for nothing.
    s.Steps(10, 0.1f);
    EXPECT_EQ(X(), 110);
}

TEST_F(TweenControl, AutoKillRemovesACompletedTweenWhileAKeptOneStaysCompleteUntilRestarted) {
    Tween gone = tween::FadeAlpha(image, 0, 0.5f);
    Tween kept = tween::MoveAnchoredX(box, 0, 0.5f).SetAutoKill(false);
    s.Steps(6, 0.1f);
    EXPECT_FALSE(gone.IsActive());
    EXPECT_TRUE(kept.IsActive());
    EXPECT_TRUE(kept.IsComplete());
    EXPECT_FALSE(kept.IsPlaying());
    kept.Play();  // a completed tween needs Restart
    EXPECT_FALSE(kept.IsPlaying());
    // A completed tween that is kept still counts as active; only the fade has left the manager.
    EXPECT_EQ(s.tweens.ActiveCount(), 1u);
}

TEST_F(TweenControl, TheStartIsReadWhenTheDelayEnds) {
    Tween t = tween::MoveAnchoredX(box, 100, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    s.Steps(3, 0.1f);
    // Moved at 0.3 s, inside the delay. The start is read at 0.5 s, so the tween runs from 40 to
    // 100 and stands at 70 halfway; a start read at creation would give 55.
    box.Layout().anchoredPosition.x = 40;
    s.Steps(2, 0.1f);
    EXPECT_NEAR(X(), 40, 1e-4f);
    // Elapsed leaves the delay out.
    EXPECT_NEAR(t.Elapsed(), 0, 1e-6f);
    s.Steps(5, 0.1f);
    EXPECT_NEAR(X(), 70, 1e-3f);
    EXPECT_NEAR(t.Elapsed(), 0.5f, 1e-5f);

    Stage st;  // the part of a frame left after the delay plays
    Tween late = tween::FadeAlpha(st.image, 0, 1).SetDelay(0.5f);
    // 0.6 s played minus the 0.5 s delay leaves 0.1 s.
    st.Steps(2, 0.3f);
    EXPECT_NEAR(late.Elapsed(), 0.1f, 1e-5f);
}

TEST_F(TweenControl, ControlByTargetTouchesExactlyThatTarget) {
    SceneObject* other = s.scene.CreateObject("Other");
    Image* otherImage = other->AddComponent<Image>();
    tween::MoveAnchoredX(box, 110, 1).SetEase(Ease::Linear);
    tween::FadeAlpha(image, 0, 1).SetEase(Ease::Linear);
    tween::ColorTo(image, Color::Black(), 1).SetEase(Ease::Linear);
    Tween fadeLabel = tween::FadeAlpha(s.label, 0, 1).SetEase(Ease::Linear);
    Tween fadeOther = tween::FadeAlpha(otherImage, 0, 1).SetEase(Ease::Linear);
    s.Steps(5, 0.1f);
    EXPECT_TRUE(tween::IsTweening(image));
    // Counts the fade and the colour tween. The label and the other image are separate targets, so
    // their fades play on.
    EXPECT_EQ(tween::CompleteAll(image), 2);
    EXPECT_EQ(image.GetColor(), Color::Black());
    EXPECT_FALSE(tween::IsTweening(image));
    EXPECT_EQ(tween::KillAll(box), 1);
    EXPECT_FALSE(tween::IsTweening(box));
    EXPECT_TRUE(tween::IsTweening(*s.label));
    EXPECT_TRUE(fadeLabel.IsPlaying());
    EXPECT_TRUE(fadeOther.IsPlaying());
    s.Steps(5, 0.1f);
    // Still the value from the moment of the kill, five steps earlier.
    EXPECT_NEAR(X(), 60, 1e-3f);
    EXPECT_EQ(s.label->Alpha(), 0);
    EXPECT_EQ(tween::KillAll(box), 0);

    Tween paused = tween::FadeAlpha(image, 1, 1).Pause();
    tween::FadeAlpha(s.label, 1, 0.1f).SetAutoKill(false);
    s.Steps(2, 0.1f);
    EXPECT_FALSE(tween::IsTweening(image));  // paused
    EXPECT_FALSE(tween::IsTweening(*s.label));  // complete, kept alive
    paused.Play();
    // IsTweening asks for a tween that is playing, so Play alone turns the answer to true.
    EXPECT_TRUE(tween::IsTweening(image));
}

TEST_F(TweenControl, BadCallsLogOneErrorAndDoNothing) {
    struct Case {
        const char* name;
        std::function<Tween()> call;
    };
    // A typed null, so that the call still says which kind of target is meant.
    Image* none = nullptr;
    // Where a setter gets the bad value, the tween itself was created properly. Those cases kill
    // it and return an empty handle through the comma operator, so the shared checks below fit
    // them too.
    const Case cases[] = {
        {"negative duration", [&] { return tween::FadeAlpha(image, 0, -1); }},
        {"NaN duration", [&] { return tween::MoveAnchoredX(box, 0, std::nanf("")); }},
        {"null target", [&] { return tween::FadeAlpha(none, 0, 1); }},
        {"null label", [&] { return tween::TypeText(static_cast<Text*>(nullptr), "a", 0.1f); }},
        {"negative per-character time", [&] { return tween::TypeText(s.label, "a", -0.1f); }},
        {"zero vibrato", [&] { return tween::PunchRotation(box, 10, 1, 0, 1); }},
        {"elasticity above 1", [&] { return tween::PunchLocalPosition(box, {1, 1}, 1, 3, 2); }},
        {"empty getter", [&] { return tween::To(std::function<float()>{}, [](float) {}, 1.0f, 1); }},
        {"zero loops", [&] { return tween::MoveAnchoredX(box, 0, 1).SetLoops(0).Kill(), Tween{}; }},
        {"negative delay", [&] { return tween::MoveAnchoredX(box, 0, 1).SetDelay(-1).Kill(), Tween{}; }},
        {"negative step", [&] { s.tweens.Step(-0.1f); return Tween{}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture per case starts the error count from zero.
        LogCapture log;
        Tween t = c.call();
        EXPECT_EQ(log.Count(LogKind::Error), 1);
        EXPECT_FALSE(t.IsActive());
        EXPECT_EQ(s.tweens.ActiveCount(), 0u);
    }
    EXPECT_EQ(X(), 10);
}

// Uses plain TEST without the fixture, so no Stage has set a current manager. The tween and the
// sequence log one error each, and appending one empty handle to the other adds none.
TEST(TweenNoManager, CreatingLogsAnErrorAndGivesAnEmptyHandle) {
    Scene scene;
    SceneObject* o = scene.CreateObject("o");
    LogCapture log;
    Tween t = tween::MoveAnchoredX(o, 5, 1);
    Sequence q = tween::NewSequence().Append(t);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(q.IsActive());
    EXPECT_EQ(log.Count(LogKind::Error), 2);
    EXPECT_TRUE(log.Contains("no tween manager is current"));
}

TEST_F(TweenControl, EmptyAndStaleHandlesDoNothing) {
    Tween empty;
    empty.SetEase(Ease::InBack).SetLoops(3).OnComplete([] { FAIL(); }).Play().Restart();
    empty.Complete();
    EXPECT_FALSE(empty.IsActive());
    EXPECT_EQ(empty.Elapsed(), 0);

    Tween old = tween::MoveAnchoredX(box, 0, 1);
    old.Kill();
    Tween fresh = tween::FadeAlpha(image, 0, 1);  // may reuse the freed record
    // Both calls go through the stale handle. If it matched the reused record, they would pause or
    // finish the new fade.
    old.Pause();
    old.Complete();
    EXPECT_TRUE(fresh.IsPlaying());
    EXPECT_FALSE(old == fresh);

    Tween orphan;
    {
        TweenManager gone;
        TweenManager::SetCurrent(&gone);
        orphan = tween::MoveAnchoredX(box, 0, 1).SetAutoKill(false);
        // Puts the fixture's manager back before the inner one is destroyed, so a live manager
        // stays current while orphan outlives its own.
        TweenManager::SetCurrent(&s.tweens);
    }
    orphan.Restart();
    orphan.Complete();
    EXPECT_FALSE(orphan.IsActive());
    EXPECT_EQ(X(), 10);
}

}  // namespace
