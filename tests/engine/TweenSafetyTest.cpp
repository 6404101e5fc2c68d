// Callbacks that complete, kill or start tweens, or destroy the target, while the manager is stepping.
// Meant to run under the address and undefined-behaviour sanitizers as well.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

using namespace tr;

namespace {

// Members are public: the case tables below reach them through the fixture.
class TweenSafety : public ::testing::Test {
public:
    // The manager is made current first, because the tween functions take none and use the current
    // one.
    TweenSafety() {
        TweenManager::SetCurrent(&tweens);
        box = scene.CreateObject("Box");
        image = box->AddComponent<Image>();
        other = scene.CreateObject("Other");
    }
    // Runs before the members are destroyed, so the current pointer is cleared while the manager
    // still exists.
    ~TweenSafety() override { TweenManager::SetCurrent(nullptr); }
    void Steps(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) tweens.Step(dt);
    }
    float X() const { return box->Layout().anchoredPosition.x; }
    float Y() const { return box->Layout().anchoredPosition.y; }

    // Declared before the manager and therefore destroyed after it: at teardown the tweens go
    // while their targets still exist. Keep this order.
    Scene scene;
    TweenManager tweens;
    // The scene owns the objects behind these pointers. Once a test has destroyed and flushed the
    // box, the pointer dangles until a new box is assigned.
    SceneObject* box;
    Image* image;
    SceneObject* other;
};

struct ActionCase {
    const char* name;
    std::function<void(TweenSafety&, Tween& self, Tween& sibling)> action;  // run from `self`'s OnComplete
    std::function<void(TweenSafety&, Tween& self, Tween& sibling)> check;   // after a few more steps
};

// self ends in the fifth step of 0.1 s and runs the case's action from inside that step. sibling
// was created later and is stepped after it, so it has had four steps by then: 100 * 0.4 / 2 = 20.
// KillAll counts 2 because the kept, completed self is still there, while CompleteAll counts only
// the sibling. A restarted self plays from the next step on, so three more steps give 100 * 0.3 /
// 0.5 = 60.
TEST_F(TweenSafety, ACompletionCallbackMayDriveTweensOfItsOwnTarget) {
    const ActionCase cases[] = {
        {"complete the sibling", [](TweenSafety&, Tween&, Tween& sib) { sib.Complete(); },
         [](TweenSafety& f, Tween&, Tween& sib) { EXPECT_EQ(f.Y(), 100); EXPECT_FALSE(sib.IsActive()); }},
        {"kill the sibling", [](TweenSafety&, Tween&, Tween& sib) { sib.Kill(); },
         [](TweenSafety& f, Tween&, Tween&) { EXPECT_NEAR(f.Y(), 20, 1e-3f); }},  // stopped before its 5th step
        {"kill all of the target", [](TweenSafety& f, Tween&, Tween&) { EXPECT_EQ(tween::KillAll(*f.box), 2); },
         [](TweenSafety& f, Tween&, Tween& sib) { EXPECT_NEAR(f.Y(), 20, 1e-3f); EXPECT_FALSE(sib.IsActive()); }},
        {"complete all of the target", [](TweenSafety& f, Tween&, Tween&) { EXPECT_EQ(tween::CompleteAll(*f.box), 1); },
         [](TweenSafety& f, Tween&, Tween&) { EXPECT_EQ(f.Y(), 100); }},
        {"start a new tween on it",
         [](TweenSafety& f, Tween&, Tween&) { tween::MoveAnchoredX(f.box, -100, 0.2f).SetEase(Ease::Linear); },
         [](TweenSafety& f, Tween&, Tween&) { EXPECT_EQ(f.X(), -100); }},
        {"restart itself", [](TweenSafety&, Tween& self, Tween&) { self.Restart(); },
         [](TweenSafety& f, Tween& self, Tween&) { EXPECT_TRUE(self.IsPlaying()); EXPECT_NEAR(f.X(), 60, 1e-3f); }},
        {"kill itself", [](TweenSafety&, Tween& self, Tween&) { self.Kill(); },
         [](TweenSafety& f, Tween& self, Tween&) { EXPECT_FALSE(self.IsActive()); EXPECT_EQ(f.X(), 100); }},
        {"destroy the target's object", [](TweenSafety& f, Tween&, Tween&) { f.scene.Destroy(f.box); },
         [](TweenSafety& f, Tween&, Tween& sib) {
             EXPECT_FALSE(sib.IsActive());
             // Even self is gone, although SetAutoKill(false) would keep it after completion.
             EXPECT_EQ(f.tweens.ActiveCount(), 0u);
         }},
    };
    for (const ActionCase& c : cases) {
        SCOPED_TRACE(c.name);
        TweenSafety& f = *this;
        // The previous case left the box elsewhere, and the tweens read their start from it.
        f.box->Layout().anchoredPosition = {0, 0};
        // Declared ahead of the tweens because the callback captures both handles by reference and
        // reads them only when it fires, after both are assigned.
        Tween self, sibling;
        int completes = 0;
        self = tween::MoveAnchoredX(box, 100, 0.5f).SetEase(Ease::Linear).SetAutoKill(false).OnComplete([&] {
            // The action runs on the first completion only; otherwise "restart itself" would
            // restart without end.
            if (++completes == 1) c.action(f, self, sibling);
        });
        sibling = tween::MoveAnchoredY(box, 100, 2).SetEase(Ease::Linear);
        Steps(5);
        Steps(3);
        c.check(f, self, sibling);
        EXPECT_EQ(completes, 1);
        // The callback holds references to this iteration's locals, so no tween may survive into
        // the next case.
        tweens.KillAll();
        // Destroy only marks the object, so box can still be asked here. The flush frees it, and a
        // new box must replace it.
        if (box->IsDestroying()) {
            scene.FlushDestroyed();
            box = scene.CreateObject("Box");
        }
    }
}

TEST_F(TweenSafety, DestroyingTheTargetFromACallbackStopsEveryFurtherCallback) {
    int steps = 0, completes = 0, kills = 0, updatesAfter = 0;
    bool destroyed = false;
    Tween t = tween::FadeAlpha(image, 0, 0.3f)
                  .SetLoops(3)
                  .OnStepComplete([&] {
                      ++steps;
                      scene.Destroy(box);
                      scene.FlushDestroyed();  // the image is freed while its tween is on the stack
                      destroyed = true;
                  })
                  .OnUpdate([&] { updatesAfter += destroyed; })
                  .OnComplete([&] { ++completes; })
                  .OnKill([&] { ++kills; });
    // An unrelated tween on a surviving object must still reach its end: 12 steps make 1.2 s.
    tween::MoveAnchoredX(other, 50, 1);
    Steps(12);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(updatesAfter, 0);
    EXPECT_EQ(completes, 0);
    // Losing the target is not reported as a kill: OnKill stays silent too.
    EXPECT_EQ(kills, 0);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(other->Layout().anchoredPosition.x, 50);
}

TEST_F(TweenSafety, ATweenWhoseTargetIsBeingDestroyedDiesSilently) {
    struct Case {
        const char* name;
        std::function<Tween(TweenSafety&)> make;
    };
    const Case cases[] = {
        {"layout of the object", [](TweenSafety& f) { return tween::MoveAnchoredX(f.box, 9, 1); }},
        {"graphic on the object", [](TweenSafety& f) { return tween::FadeAlpha(f.image, 0, 1); }},
        {"generic tied to it", [](TweenSafety& f) {
             // The setter reports a failure if it is ever called, so the value must not be written
             // even once.
             return tween::To(*f.box, [] { return 0.0f; }, [](float) { ADD_FAILURE(); }, 1.0f, 1);
         }},
        {"child object", [](TweenSafety& f) { return tween::MoveAnchoredX(f.scene.CreateObject("c", f.box), 9, 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int calls = 0;
        Tween t = c.make(*this).OnComplete([&] { ++calls; }).OnUpdate([&] { ++calls; }).OnKill([&] { ++calls; });
        scene.Destroy(box);
        EXPECT_FALSE(t.IsActive());  // gone from the moment destruction is requested
        // First steps while the object is only marked for destruction, then again after the flush
        // has freed it. Both phases must stay quiet.
        Steps(12);
        scene.FlushDestroyed();
        Steps(2);
        EXPECT_EQ(calls, 0);
        box = scene.CreateObject("Box");
        image = box->AddComponent<Image>();
    }
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenSafety, TweensCreatedDuringAStepStartOnTheNextOne) {
    std::vector<Tween> made;
    tween::DelayedCall(0.1f, [&] {
        // Creates many tweens while the manager is in the middle of a step, so a step that relied
        // on its list of tweens staying put would break here.
        for (int i = 0; i < 500; ++i) made.push_back(tween::MoveAnchoredX(other, float(i), 1).SetEase(Ease::Linear));
    });
    Steps(1);
    ASSERT_EQ(made.size(), 500u);
    // The step that created them gives them no time; the next one gives the first and the last the
    // same 0.1 s.
    EXPECT_EQ(made.back().Elapsed(), 0);
    Steps(1);
    EXPECT_NEAR(made.front().Elapsed(), 0.1f, 1e-6f);
    EXPECT_NEAR(made.back().Elapsed(), 0.1f, 1e-6f);
}

TEST_F(TweenSafety, KillingEverythingFromAnUpdateSkipsTheRestOfTheStep) {
    int laterUpdates = 0;
    // Kills its own tween too, while that tween's callback is running. The second tween is next in
    // line and must be skipped in this same step.
    tween::MoveAnchoredX(box, 1, 1).OnUpdate([&] { tweens.KillAll(); });
    Tween later = tween::MoveAnchoredY(box, 1, 1).OnUpdate([&] { ++laterUpdates; });
    Steps(3);
    EXPECT_EQ(laterUpdates, 0);
    EXPECT_FALSE(later.IsActive());
    EXPECT_EQ(Y(), 0);
}

TEST_F(TweenSafety, StepFromInsideACallbackIsRefused) {
    LogCapture log;
    // Fires during the first step. If the inner call were obeyed, the other tween would gain a
    // whole extra second.
    tween::DelayedCall(0.1f, [&] { tweens.Step(1); });
    Tween t = tween::MoveAnchoredX(box, 100, 1).SetEase(Ease::Linear);
    Steps(1);
    EXPECT_EQ(log.Count(LogKind::Error), 1);
    EXPECT_NEAR(t.Elapsed(), 0.1f, 1e-6f);
}

TEST_F(TweenSafety, CompletingItselfFromAStepCallbackEndsItThere) {
    int steps = 0, completes = 0;
    Tween t;
    // Kept alive so that CompletedLoops can still be read at the end. t is assigned before the
    // callbacks are added, because one of them uses it.
    t = tween::MoveAnchoredX(box, 100, 0.2f).SetLoops(4).SetAutoKill(false);
    t.OnComplete([&] { ++completes; }).OnStepComplete([&] {
        ++steps;
        t.Complete();
    });
    // 1 s, longer than the four loops of 0.2 s, so a loop that went on after Complete would raise
    // steps above 1.
    Steps(10);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(X(), 100);
    // Complete counts the skipped loops as done, although only one was played.
    EXPECT_EQ(t.CompletedLoops(), 4);
}

TEST_F(TweenSafety, ACallbackMayReplaceItself) {
    std::vector<int> calls;
    Tween t = tween::MoveAnchoredX(box, 1, 0.2f).SetLoops(3);
    t.OnStepComplete([&] {
        calls.push_back(1);
        // Replaces the callback while it is still running, so the running one must stay valid
        // until it returns. The first loop end notes 1, the next two note 2.
        t.OnStepComplete([&] { calls.push_back(2); });
    });
    Steps(6);
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 2}));
}

TEST_F(TweenSafety, DestroyingTheManagerRunsNoCallbacks) {
    int calls = 0;
    {
        TweenManager local;
        TweenManager::SetCurrent(&local);
        tween::MoveAnchoredX(box, 1, 1).OnComplete([&] { ++calls; }).OnKill([&] { ++calls; });
        local.Step(0.5f);
    }
    // A dying manager that was current leaves none behind; the fixture's own manager does not come
    // back by itself.
    EXPECT_EQ(TweenManager::Current(), nullptr);
    EXPECT_EQ(calls, 0);
}

}  // namespace
