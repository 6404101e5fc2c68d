// Sequences: step timing, inserts, timeline callbacks, exact chaining, completion, restart and loops.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

using namespace tr;

namespace {

// Checks sequences by building small timelines, stepping the manager by hand and comparing
// positions, alpha and a log of callback names. The helpers create linear tweens on one box, so an
// expected value is plain proportion of time, and Note makes callbacks that write their name into
// the shared events list. Tweens are made first and then handed to a sequence, which from then on
// drives them; changes to such a child are refused. Later tests cover loops in both directions,
// nesting, lost targets and a curve on the sequence itself. The constructor makes the manager
// current before a test creates tweens.
class TweenSequence : public ::testing::Test {
public:
    TweenSequence() {
        TweenManager::SetCurrent(&tweens);
        box = scene.CreateObject("Box");
        image = box->AddComponent<Image>();
        other = scene.CreateObject("Other");
    }
    ~TweenSequence() override { TweenManager::SetCurrent(nullptr); }
    // The default of 0.25 s is exact in binary, so four steps add up to exactly 1 s and a step can
    // land right on a boundary.
    void Steps(int n, float dt = 0.25f) {
        for (int i = 0; i < n; ++i) tweens.Step(dt);
    }
    float X() const { return box->Layout().anchoredPosition.x; }
    float Y() const { return box->Layout().anchoredPosition.y; }
    // Linear tweens keep the expected values readable.
    Tween MoveX(float to, float seconds) { return tween::MoveAnchoredX(box, to, seconds).SetEase(Ease::Linear); }
    Tween MoveY(float to, float seconds) { return tween::MoveAnchoredY(box, to, seconds).SetEase(Ease::Linear); }
    Tween Fade(float to, float seconds) { return tween::FadeAlpha(image, to, seconds).SetEase(Ease::Linear); }
    // The returned function keeps its own copy of the name and writes to events only when it
    // fires.
    std::function<void()> Note(std::string what) {
        return [this, what] { events.push_back(what); };
    }

    Scene scene;
    TweenManager tweens;
    SceneObject* box;
    Image* image;
    SceneObject* other;
    // Destroyed before the manager, being declared after it. That is fine only as long as a dying
    // manager runs no callbacks, since these write here.
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(TweenSequence, AppendedStepsRunOneAfterAnotherAndAJoinRunsWithTheLastOne) {
    Sequence seq = tween::NewSequence().Append(MoveX(100, 1)).Join(MoveY(50, 0.5f)).Append(Fade(0, 1));
    // 1 s for the move plus 1 s for the fade. The joined 0.5 s tween runs beside the move and adds
    // nothing.
    EXPECT_EQ(seq.Duration(), 2);

    Steps(1);
    // Both read 25 after 0.25 s: a quarter of 100, and half of 50 because the joined tween is
    // twice as short.
    EXPECT_NEAR(X(), 25, 1e-3f);
    EXPECT_NEAR(Y(), 25, 1e-3f);
    Steps(2);
    EXPECT_NEAR(X(), 75, 1e-3f);
    EXPECT_EQ(Y(), 50);
    EXPECT_EQ(image->Alpha(), 1);
    Steps(3);
    EXPECT_EQ(X(), 100);
    EXPECT_NEAR(image->Alpha(), 0.5f, 1e-5f);
    Steps(2);
    EXPECT_EQ(image->Alpha(), 0);
    EXPECT_FALSE(seq.IsActive());
    tweens.KillAll();

    // Now the joined tween is the longer one, so the fade starts at 2 s and the total is 3 s.
    Sequence longer = tween::NewSequence().Append(MoveX(0, 1)).Join(MoveY(0, 2)).Append(Fade(1, 1));
    EXPECT_EQ(longer.Duration(), 3);
    Steps(6);
    EXPECT_EQ(image->Alpha(), 0);  // the step lasts as long as its longest tween
    // 2.5 s in all, half a second into the fade.
    Steps(4);
    EXPECT_NEAR(image->Alpha(), 0.5f, 1e-5f);
}

TEST_F(TweenSequence, InsertsStartAtTheirTimeAndLaterAppendsWaitForThem) {
    Sequence seq = tween::NewSequence()
                       .Append(MoveX(100, 1))
                       .Insert(0.5f, MoveY(60, 1.5f))
                       .Append(Fade(0, 1))
                       .AppendInterval(0.5f)
                       .AppendCallback(Note("end"));
    // The insert ends at 0.5 + 1.5 = 2 s, the fade at 3 s and the interval at 3.5 s, where the
    // callback sits.
    EXPECT_EQ(seq.Duration(), 3.5f);
    Steps(4);
    // At 1 s the insert has played 0.5 of its 1.5 s: 60 / 3 = 20.
    EXPECT_NEAR(Y(), 20, 1e-3f);
    EXPECT_EQ(image->Alpha(), 1);  // the insert runs to 2 s, so the fade starts there
    Steps(6);
    EXPECT_NEAR(image->Alpha(), 0.5f, 1e-5f);
    // 3.25 s, one step short of the callback.
    Steps(3);
    EXPECT_TRUE(events.empty());
    Steps(1);
    EXPECT_EQ(events, Events{"end"});
}

TEST_F(TweenSequence, TimelineCallbacksFireInTimelineOrderEvenInOneLongStep) {
    auto build = [this] {
        return tween::NewSequence()
            .Append(MoveX(100, 1).OnComplete(Note("a")))
            .InsertCallback(0.5f, Note("0.5"))
            .AppendCallback(Note("between"))
            .Append(MoveY(100, 1).OnComplete(Note("b")))
            .InsertCallback(1.5f, Note("1.5"))
            .OnComplete(Note("sequence"));
    };
    // "a" and "between" both fall at 1 s: the end of a step comes before a callback appended after
    // it.
    const Events expected{"0.5", "a", "between", "1.5", "b", "sequence"};
    build();
    // One step of 10 s covers the whole 2 s timeline, so the order has to come from the timeline
    // and not from the frames.
    tweens.Step(10);
    EXPECT_EQ(events, expected);
    events.clear();
    build();
    // The same timeline in small steps, 2.1 s in all, must give the same order.
    Steps(30, 0.07f);
    EXPECT_EQ(events, expected);
}

TEST_F(TweenSequence, ChainedStepsLoseNoTimeAtAnyFrameRate) {
    int frame = 0, firstEnded = 0, secondEnded = 0;
    tween::NewSequence()
        .Append(MoveX(100, 0.1f).OnComplete([&] { firstEnded = frame; }))
        .Append(MoveY(100, 0.4f).OnComplete([&] { secondEnded = frame; }));
    for (frame = 1; frame <= 2; ++frame) tweens.Step(0.07f);
    // The first step ends at 0.1 s, between the frames at 0.07 and 0.14 s.
    EXPECT_EQ(firstEnded, 2);
    EXPECT_NEAR(Y(), 100 * 0.04f / 0.4f, 1e-3f);  // 0.14 s: 0.04 s into the second step
    // Goes on from frame 3 and leaves frame at 8, so the single step below is recorded as frame 8.
    for (; frame <= 7; ++frame) tweens.Step(0.07f);
    // 0.49 s played minus the first 0.1 s leaves 0.39 of 0.4 s.
    EXPECT_NEAR(Y(), 100 * 0.39f / 0.4f, 1e-3f);
    EXPECT_EQ(secondEnded, 0);
    tweens.Step(0.07f);
    EXPECT_EQ(secondEnded, 8);
}

TEST_F(TweenSequence, ALongChainEndsEachStepInTheFrameThatReachesIt) {
    const int count = 12;
    const double length = 0.045, dt = 0.07;  // no step end falls exactly on a frame
    std::vector<int> endedAt(count, 0);
    int frame = 0;
    Sequence seq = tween::NewSequence();
    // k is captured by value, since the loop changes it before the callbacks fire.
    for (int k = 0; k < count; ++k)
        seq.Append(tween::DelayedCall(float(length), [&, k] { endedAt[k] = frame; }));
    for (frame = 1; frame <= 10; ++frame) tweens.Step(float(dt));
    // The third step ends at 0.135 s, and 0.135 / 0.07 = 1.93 gives frame 2. The last ends at 0.54
    // s, frame 8. Time lost at a handover would add up along the chain and push later ends into
    // later frames.
    for (int k = 0; k < count; ++k) EXPECT_EQ(endedAt[k], int(std::ceil((k + 1) * length / dt))) << "step " << k;
}

TEST_F(TweenSequence, CompletingPutsEveryChildAtItsEndInTimelineOrder) {
    // Completes once before anything has played and once after 0.25 s, when the first move is
    // under way.
    for (int stepsFirst : {0, 1}) {
        SCOPED_TRACE(stepsFirst);
        events.clear();
        // Undoes what the previous round left behind, so both rounds start from the same values.
        box->Layout().anchoredPosition = {0, 0};
        image->SetAlpha(1);
        Sequence seq = tween::NewSequence()
                           .Append(MoveX(100, 1).OnComplete(Note("x100")))
                           .Append(MoveX(30, 1).OnComplete(Note("x30")).OnStepComplete(Note("step")))
                           .Join(Fade(0, 1).OnComplete(Note("fade")))
                           .InsertCallback(0.5f, Note("0.5"))
                           .OnComplete(Note("sequence"))
                           .OnStepComplete(Note("sequence step"));
        Steps(stepsFirst);
        seq.Complete();
        EXPECT_EQ(X(), 30);  // the later step on the same value has the last word
        EXPECT_EQ(image->Alpha(), 0);
        // Completing goes by where entries start, unlike normal play: x100 starts at 0 and comes
        // before the callback at 0.5, although it would end at 1 s. Neither step callback appears,
        // as Complete runs only completion callbacks and timeline callbacks.
        EXPECT_EQ(events, (Events{"x100", "0.5", "x30", "fade", "sequence"}));
        EXPECT_FALSE(seq.IsActive());
    }
}

TEST_F(TweenSequence, RestartReplaysAllOfItFromItsFirstStartValues) {
    int calls = 0;
    Sequence seq = tween::NewSequence()
                       .Append(MoveX(100, 1))
                       .AppendCallback([&] { ++calls; })
                       .Append(MoveY(100, 1))
                       .SetAutoKill(false);
    Steps(8);
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(seq.IsComplete());
    box->Layout().anchoredPosition = {-40, -40};
    // Restarts through a temporary copy of the handle, which refers to the same sequence.
    Sequence(seq).Restart();
    // Both children are put back at once, including the y move, whose turn comes only after 1 s.
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(Y(), 0);
    Steps(6);
    EXPECT_EQ(X(), 100);
    EXPECT_NEAR(Y(), 50, 1e-3f);
    // The timeline callback fires again in the second run.
    EXPECT_EQ(calls, 2);
    Steps(2);
    EXPECT_EQ(Y(), 100);
}

TEST_F(TweenSequence, LoopsRestartOrPlayTheTimelineBackwards) {
    struct Case {
        LoopType type;
        int steps;
        float dt, x, y;
        int calls;
    };
    // The timeline is 2 s long. Yoyo after 2.5 s is back at 1.5 s, so x = 100 and y = 50, and
    // going back past the callback does not fire it again. Restart after 2.5 s is 0.5 s into the
    // second loop, so x = 50 and y = 0. After 4 s it has passed the callback twice.
    const Case cases[] = {
        {LoopType::Yoyo, 10, 0.25f, 100, 50, 1}, {LoopType::Yoyo, 14, 0.25f, 50, 0, 1},
        {LoopType::Yoyo, 16, 0.25f, 0, 0, 1},    {LoopType::Restart, 10, 0.25f, 50, 0, 1},
        {LoopType::Restart, 16, 0.25f, 100, 100, 2},
        {LoopType::Restart, 3, 0.75f, 25, 0, 1},  // the time left over by the first loop starts the second
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.type) << " after " << c.steps << " steps of " << c.dt);
        box->Layout().anchoredPosition = {0, 0};
        int calls = 0;
        tween::NewSequence()
            .Append(MoveX(100, 1))
            .Append(MoveY(100, 1))
            .AppendCallback([&] { ++calls; })
            .SetLoops(2, c.type);
        Steps(c.steps, c.dt);
        EXPECT_NEAR(X(), c.x, 1e-3f);
        EXPECT_NEAR(Y(), c.y, 1e-3f);
        EXPECT_EQ(calls, c.calls);
        // The callback refers to this iteration's counter, so the sequence must be gone before the
        // next case.
        tweens.KillAll();
    }
}

TEST_F(TweenSequence, ARestartingLoopPutsTheEarliestStartValuesBack) {
    // Both steps move x, after a pause; the second loop must show the first step's start, not the second's.
    tween::NewSequence().AppendInterval(0.5f).Append(MoveX(100, 1)).Append(MoveX(50, 1)).SetLoops(2);
    Steps(11);  // 2.75 s: 0.25 s into the second loop's pause
    // The second move started at 100. Were its start value written last, x would show 100 during
    // the pause.
    EXPECT_EQ(X(), 0);
}

TEST_F(TweenSequence, PlayingBackwardsTheStepNearestThePlayheadWritesLast) {
    // Both steps move x; a frame going back from inside the second step into the first must leave the
    // first step's value, not the second's start.
    tween::NewSequence().Append(MoveX(100, 1)).Append(MoveX(50, 1)).SetLoops(2, LoopType::Yoyo);
    Steps(4, 0.7f);  // 2.8 s: back at 1.2 on the timeline, 0.2 s into the second step
    // 0.2 s into the way from 100 to 50 is 90.
    EXPECT_NEAR(X(), 90, 1e-3f);
    Steps(1, 0.7f);  // 3.5 s: back at 0.5, halfway through the first step
    // If the second step wrote its start value last, x would read 100.
    EXPECT_NEAR(X(), 50, 1e-3f);
}

TEST_F(TweenSequence, NestedSequencesPlayAndCompleteAsOneStep) {
    // inner is only a handle, so the sequence behind it lives on after the lambda returns. It
    // becomes the second step, from 1 to 2 s.
    auto build = [this] {
        Sequence inner = tween::NewSequence().Append(MoveX(100, 1)).AppendCallback(Note("inner"));
        return tween::NewSequence().Append(MoveY(100, 1)).Append(inner).OnComplete(Note("outer"));
    };
    build();
    Steps(6);
    EXPECT_EQ(Y(), 100);
    // At 1.5 s the inner sequence is half a second into its own timeline.
    EXPECT_NEAR(X(), 50, 1e-3f);
    Steps(2);
    EXPECT_EQ(events, (Events{"inner", "outer"}));

    events.clear();
    box->Layout().anchoredPosition = {0, 0};
    Sequence outer = build();
    Steps(1);
    outer.Complete();
    EXPECT_EQ(X(), 100);
    // Completing the outer sequence also runs the timeline callback of the inner one, which had
    // not started yet.
    EXPECT_EQ(events, (Events{"inner", "outer"}));
}

TEST_F(TweenSequence, RefusedChangesLogAnErrorAndChangeNothing) {
    struct Case {
        const char* name;
        std::function<void(TweenSequence&)> call;
    };
    const Case cases[] = {
        {"append to a playing sequence",
         [](TweenSequence& f) {
             Sequence s = tween::NewSequence().Append(f.MoveX(1, 1));
             // One step is enough to close the sequence to further appends.
             f.Steps(1);
             s.Append(f.MoveY(1, 1));
         }},
        {"append a tween that played", [](TweenSequence& f) {
             Tween t = f.MoveX(1, 1);
             f.Steps(1);
             tween::NewSequence().Append(t);
         }},
        {"append a tween of another sequence", [](TweenSequence& f) {
             Tween t = f.MoveX(1, 1);
             tween::NewSequence().Append(t);
             // The first sequence already drives this tween, and a tween can belong to one
             // sequence only.
             tween::NewSequence().Append(t);
         }},
        {"append a sequence to itself", [](TweenSequence&) {
             Sequence s = tween::NewSequence();
             s.Append(s);
         }},
        {"pause a nested tween", [](TweenSequence& f) {
             Tween t = f.MoveX(1, 1);
             tween::NewSequence().Append(t);
             // Once nested, the tween is timed by its sequence, so pausing it alone is refused, as
             // are killing and delaying it below.
             t.Pause();
         }},
        {"kill a nested tween", [](TweenSequence& f) {
             Tween t = f.MoveX(1, 1);
             tween::NewSequence().Append(t);
             t.Kill();
         }},
        {"delay a nested tween", [](TweenSequence& f) {
             Tween t = f.MoveX(1, 1);
             tween::NewSequence().Append(t);
             t.SetDelay(1);
         }},
        {"insert before the start", [](TweenSequence& f) { tween::NewSequence().Insert(-1, f.MoveX(1, 1)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        c.call(*this);
        EXPECT_EQ(log.Count(LogKind::Error), 1);
        // A refused call can leave its tween or sequence active, so the manager is emptied before
        // the next case.
        tweens.KillAll();
    }
}

TEST_F(TweenSequence, AnEndlessTweenPlaysOneLoopInsideASequence) {
    LogCapture log;
    Sequence seq = tween::NewSequence().Append(MoveX(100, 1).SetLoops(-1)).AppendCallback(Note("after"));
    // An endless step would leave no time at which the callback could come, so the tween is cut to
    // one loop with a warning. The callback then fires at 1 s.
    EXPECT_EQ(log.Count(LogKind::Warning), 1);
    Steps(4);
    EXPECT_EQ(events, Events{"after"});
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenSequence, KillingASequenceKillsItsChildrenAndRunsNothing) {
    Tween child = MoveX(100, 1).OnComplete(Note("child"));
    Sequence seq = tween::NewSequence().Append(child).AppendCallback(Note("callback")).OnKill(Note("killed"));
    Steps(2);
    seq.Kill();
    Steps(8);
    // Only the sequence's own OnKill runs. Neither the child's completion nor the pending callback
    // is made up for.
    EXPECT_EQ(events, Events{"killed"});
    EXPECT_FALSE(child.IsActive());
    EXPECT_NEAR(X(), 50, 1e-3f);
}

TEST_F(TweenSequence, AChildWhoseTargetDiesGoesQuietWhileTheTimelineKeepsItsPace) {
    Sequence seq = tween::NewSequence()
                       .Append(Fade(0, 1).OnComplete(Note("fade")).OnUpdate([this] { events.push_back("u"); }))
                       .Append(tween::MoveAnchoredX(other, 100, 1).SetEase(Ease::Linear))
                       .OnComplete(Note("sequence"));
    Steps(2);
    scene.Destroy(box);
    scene.FlushDestroyed();
    // Forgets the updates noted in the first 0.5 s, so that any "u" found later came after the
    // image was gone.
    events.clear();
    Steps(4);
    // 1.5 s in all. The second move still starts at 1 s, when the dead fade would have ended, and
    // not at once.
    EXPECT_NEAR(other->Layout().anchoredPosition.x, 50, 1e-3f);
    Steps(2);
    EXPECT_EQ(events, Events{"sequence"});
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenSequence, ASequenceTiedToATargetIsFoundByItAndDiesWithIt) {
    Sequence seq = tween::NewSequence().Append(tween::MoveAnchoredX(other, 100, 1));
    seq.SetTarget(*box);
    Steps(1);
    EXPECT_TRUE(tween::IsTweening(*box));
    // The count is 1 because the sequence is found by the box it is tied to; its child aims at the
    // other object.
    EXPECT_EQ(tween::KillAll(*box), 1);
    EXPECT_FALSE(seq.IsActive());

    Sequence second = tween::NewSequence().Append(tween::MoveAnchoredX(other, 0, 1)).OnComplete(Note("done"));
    second.SetTarget(*box);
    scene.Destroy(box);
    // 2 s, longer than the sequence, so "done" would have shown up. The child's target is still
    // alive, but the tie to the box alone ends the sequence.
    Steps(8);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(second.IsActive());
}

// ---- The sequence's own curve ------------------------------------------------------------------

TEST_F(TweenSequence, ItsCurveBendsTheTimelineThatDrivesItsChildren) {
    struct Case {
        Ease ease;
        float atHalf;      // x of a linear 0 -> 100 child when half the sequence's time has passed
        float atQuarter;
    };
    // In-quad turns a quarter of the time into 0.25 * 0.25 = 0.0625 of the timeline. Out-quad
    // gives 1 - 0.75 * 0.75 = 0.4375, and in-out-quad 2 * 0.0625 = 0.125.
    const Case cases[] = {
        {Ease::Linear, 50, 25},
        {Ease::InQuad, 25, 6.25f},
        {Ease::OutQuad, 75, 43.75f},
        {Ease::InOutQuad, 50, 12.5f},
    };
    for (const Case& c : cases) {
        box->Layout().anchoredPosition = {0, 0};
        // Both moves run at 50 units per second (60 in 1.2 s, then 40 in 0.8 s), so x is
        // proportional to the timeline position and shows the curve directly, even across the
        // join.
        Sequence seq = tween::NewSequence().Append(MoveX(60, 1.2f)).Append(MoveX(100, 0.8f)).SetEase(c.ease);
        Steps(2);  // 0.5 of 2 s
        EXPECT_NEAR(X(), c.atQuarter, 1e-2f) << static_cast<int>(c.ease);
        Steps(2);
        EXPECT_NEAR(X(), c.atHalf, 1e-2f) << static_cast<int>(c.ease);
        Steps(5);
        EXPECT_EQ(X(), 100);
        EXPECT_FALSE(seq.IsActive());
    }
}

TEST_F(TweenSequence, AnEasedTimelineFiresItsCallbacksWhenItPassesThem) {
    // Under in-quad the timeline reaches its middle after sqrt(0.5) of the time: 1.41 of 2 s.
    Sequence seq = tween::NewSequence()
                       .Append(MoveX(100, 2))
                       .InsertCallback(1, Note("middle"))
                       .OnComplete(Note("end"))
                       .SetEase(Ease::InQuad);
    Steps(5);  // 1.25 s: 39 % of the timeline
    EXPECT_TRUE(events.empty());
    Steps(1);  // 1.5 s: 56 %
    EXPECT_EQ(events, Events{"middle"});
    Steps(2);
    // The middle callback appears once, in the first frame whose eased position is past it.
    EXPECT_EQ(events, (Events{"middle", "end"}));
    EXPECT_EQ(X(), 100);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenSequence, ACurveThatTurnsBackTakesTheChildrenBackAndStillEndsAtTheEnd) {
    Sequence seq = tween::NewSequence().Append(MoveX(100, 1)).OnComplete(Note("end")).SetEase(Ease::OutElastic);
    // most serves as a flag: it turns from 0 to 100 once x has reached the end, and only lower
    // values after that are tracked.
    float most = 0, lowAfterMost = 100;
    for (int i = 0; i < 60; ++i) {
        tweens.Step(1 / 60.0f);
        if (X() >= 100 - 1e-3f) most = 100;
        else if (most == 100) lowAfterMost = std::min(lowAfterMost, X());
    }
    EXPECT_EQ(most, 100);         // overshoots are held at the end of the timeline
    EXPECT_LT(lowAfterMost, 95);  // and the swing back moves the child back
    // Sixty float steps of 1/60 s may add up to slightly less than 1 s, so one more makes sure the
    // end is reached.
    tweens.Step(1 / 60.0f);
    EXPECT_EQ(X(), 100);
    // Touching the end of the timeline early during the overshoot did not count as completion:
    // "end" is noted once.
    EXPECT_EQ(events, Events{"end"});
    EXPECT_FALSE(seq.IsActive());
}

}  // namespace
