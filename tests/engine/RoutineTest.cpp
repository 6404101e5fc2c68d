// Timed routines: waits, nested routines, stopping, and ending with their component's object.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/scene/Scene.h"

using namespace tr;

namespace {

class Host : public Component {};

// Counts its own destruction, so a test can see that a routine's frame was destroyed.
struct Witness {
    int* destroyed;
    // The count goes up whether the routine runs to its end or its frame is destroyed while it
    // waits.
    ~Witness() { ++*destroyed; }
};

// Members are public: the case tables below reach them through the fixture.
class RoutineTest : public ::testing::Test {
public:
    // StartRoutine and StopRoutine take no runner and use the current one, so it has to be set
    // before a test starts anything.
    RoutineTest() {
        RoutineRunner::SetCurrent(&runner);
        object = scene.CreateObject("Object");
        host = object->AddComponent<Host>();
    }
    // The runner is a member and goes away with the fixture, so the current pointer is cleared
    // before it could dangle.
    ~RoutineTest() override { RoutineRunner::SetCurrent(nullptr); }
    void Steps(int n, float dt = 1 / 60.0f) {
        for (int i = 0; i < n; ++i) runner.Step(dt);
    }

    // Writes `mark` at each resume, waiting `seconds` between them, forever.
    Routine Ticker(std::string mark, float seconds) {
        // The loop has no end, so a ticker goes away only by being stopped or by its frame being
        // destroyed. `mark` is taken by value and so lives in the coroutine's frame; a reference
        // to the caller's temporary would dangle after the first wait.
        while (true) {
            log.push_back(mark);
            co_await WaitSeconds(seconds);
        }
    }
    // Notes its start, waits, notes its end; its Witness reports the frame's destruction.
    Routine Guarded(float seconds) {
        // A local of a coroutine lives in its frame, which ties the Witness to the frame's
        // lifetime.
        Witness w{&destroyed};
        log.push_back("start");
        co_await WaitSeconds(seconds);
        log.push_back("end");
    }

    Scene scene;
    RoutineRunner runner;
    SceneObject* object;
    Host* host;
    std::vector<std::string> log;
    int destroyed = 0;
};

using Lines = std::vector<std::string>;

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWaitThenResumesWhenTheWaitIsReached) {
    StartRoutine(*host, Ticker("tick", 1.0f));
    EXPECT_EQ(log, Lines{"tick"});
    // 59 steps make 59/60 s, just short of the wait.
    Steps(59);
    EXPECT_EQ(log.size(), 1u);
    Steps(1);  // 60 steps of 1/60 s reach the second
    EXPECT_EQ(log.size(), 2u);
    Steps(60);
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(RoutineTest, NextFrameAndConditionsResumeAtTheRightStep) {
    bool open = false;
    // The lambda is kept in a named variable because its captures live in the closure and not in
    // the coroutine's frame. The closure has to exist for as long as the routine may resume.
    auto steps = [&]() -> Routine {
        log.push_back("a");
        co_await NextFrame();
        log.push_back("b");
        co_await WaitUntil([&] { return open; });
        log.push_back("c");
        co_await WaitWhile([&] { return open; });
        log.push_back("d");
    };
    RoutineId id = StartRoutine(*host, steps());
    EXPECT_EQ(log, Lines{"a"});
    Steps(1);
    EXPECT_EQ(log, (Lines{"a", "b"}));
    // The condition stays false for five steps, and none of them may resume the routine.
    Steps(5);
    open = true;
    Steps(1);
    EXPECT_EQ(log, (Lines{"a", "b", "c"}));
    Steps(3);
    open = false;
    EXPECT_TRUE(runner.IsRunning(id));
    // The routine runs off its end in this step, and the runner drops it within the same step.
    Steps(1);
    EXPECT_EQ(log, (Lines{"a", "b", "c", "d"}));
    EXPECT_FALSE(runner.IsRunning(id));
    EXPECT_EQ(runner.Count(), 0u);
}

TEST_F(RoutineTest, AnAwaitedRoutineRunsAsAStepOfTheCaller) {
    auto child = [&](std::string name) -> Routine {
        log.push_back(name + " in");
        co_await WaitSeconds(0.5f);
        log.push_back(name + " out");
    };
    auto instant = [&]() -> Routine {
        log.push_back("instant");
        co_return;
    };
    auto parent = [&]() -> Routine {
        co_await child("first");
        log.push_back("between");
        co_await instant();
        co_await child("second");
        log.push_back("done");
    };
    StartRoutine(*host, parent());
    EXPECT_EQ(log, Lines{"first in"});
    // One step of 0.5 s ends the first child. The parent carries on in that same step, through
    // `instant`, which never waits, and up to the wait inside the second child, which needs a full
    // 0.5 s of its own.
    Steps(1, 0.5f);
    EXPECT_EQ(log, (Lines{"first in", "first out", "between", "instant", "second in"}));
    Steps(1, 0.5f);
    EXPECT_EQ(log.back(), "done");
}

TEST_F(RoutineTest, StoppingByNameEndsOnlyThoseRoutinesOfThatComponent) {
    // A second component on the same object shows that names are kept apart by component, not by
    // object.
    Host* second = object->AddComponent<Host>();
    StartRoutine(*host, Ticker("blink", 0.1f), "Blink");
    StartRoutine(*host, Ticker("spin", 0.1f), "Spin");
    StartRoutine(*second, Ticker("other blink", 0.1f), "Blink");
    // Each ticker wrote one line when it started; those are dropped so that only later resumes are
    // compared.
    log.clear();
    EXPECT_EQ(StopRoutine(*host, "Blink"), 1);
    EXPECT_EQ(StopRoutine(*host, "Blink"), 0);
    EXPECT_FALSE(runner.IsRunning(*host, "Blink"));
    Steps(1, 0.1f);
    EXPECT_EQ(log, (Lines{"spin", "other blink"}));
    // "Blink" is already gone from this component, so only "Spin" is left to stop.
    EXPECT_EQ(StopAllRoutines(*host), 1);
    Steps(1, 0.1f);
    EXPECT_EQ(log.back(), "other blink");
    EXPECT_EQ(runner.Count(), 1u);
}

TEST_F(RoutineTest, EndsWhenItsObjectIsDeactivatedOrDestroyed) {
    struct Case {
        const char* name;
        void (*end)(RoutineTest&);
    };
    const Case cases[] = {
        {"object deactivated", [](RoutineTest& f) { f.object->SetActive(false); }},
        {"parent deactivated", [](RoutineTest& f) { f.object->Parent()->SetActive(false); }},
        {"object destroyed", [](RoutineTest& f) { f.scene.Destroy(f.object); }},
        {"destroyed and freed", [](RoutineTest& f) { f.scene.Destroy(f.object); f.scene.FlushDestroyed(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case builds its own tree and points the fixture's members at it, since the case
        // before leaves its objects inactive or destroyed.
        SceneObject* parent = scene.CreateObject("Parent");
        object = scene.CreateObject("Object", parent);
        host = object->AddComponent<Host>();
        // The last case frees the object, after which the raw pointer may not be used. The Ref
        // becomes empty instead, and that is tested before it is activated again below.
        Ref<SceneObject> live = object;
        log.clear();
        destroyed = 0;
        StartRoutine(*host, Guarded(0.5f));
        c.end(*this);
        // Ending the object does not destroy the frame at once; that happens in the runner's next
        // step.
        EXPECT_EQ(destroyed, 0);
        // One second is well past the 0.5 s wait, so a routine that was still alive would write
        // "end" here.
        Steps(1, 1.0f);
        EXPECT_EQ(destroyed, 1);
        EXPECT_EQ(log, Lines{"start"});
        EXPECT_EQ(runner.Count(), 0u);
        // Activating the objects again must not bring an ended routine back.
        parent->SetActive(true);
        if (live && !live->IsDestroying()) live->SetActive(true);
        Steps(1, 1.0f);
        EXPECT_EQ(log, Lines{"start"});
    }
}

TEST_F(RoutineTest, RoutinesMayStartAndStopRoutinesFromInside) {
    auto starter = [&]() -> Routine {
        co_await NextFrame();
        // The inner routine runs up to its first wait inside this call, which is why "started"
        // comes before "after start".
        StartRoutine(*host, Ticker("started", 1.0f), "Inner");
        log.push_back("after start");
        co_await NextFrame();
        StopRoutine(*host, "Inner");
        log.push_back("after stop");
        co_await NextFrame();
    };
    StartRoutine(*host, starter());
    EXPECT_TRUE(log.empty());
    Steps(1, 1.0f);  // the inner routine, started during this step, counts its wait from the next one
    EXPECT_EQ(log, (Lines{"started", "after start"}));
    Steps(1, 1.0f);  // stopped by the outer one before its turn in this step
    EXPECT_EQ(log, (Lines{"started", "after start", "after stop"}));
    // A surviving inner routine would tick again in these steps and make a fourth line.
    Steps(2, 1.0f);
    EXPECT_EQ(log.size(), 3u);
    EXPECT_EQ(runner.Count(), 0u);
}

TEST_F(RoutineTest, ARoutineThatStopsItselfRunsNoFurtherThanItsNextWait) {
    auto self = [&]() -> Routine {
        // Stopping does not cut the running code off in the middle: the body goes on to its next
        // co_await and is not resumed after that.
        StopRoutine(*host, "Self");
        log.push_back("until the wait");
        co_await NextFrame();
        log.push_back("never");
    };
    StartRoutine(*host, self(), "Self");
    Steps(3);
    EXPECT_EQ(log, Lines{"until the wait"});
    EXPECT_EQ(runner.Count(), 0u);
}

TEST_F(RoutineTest, DestroyingItsOwnObjectFromInsideEndsIt) {
    auto doomed = [&]() -> Routine {
        Witness w{&destroyed};
        // The routine is still running while its object is marked for destruction. The steps
        // before and after the flush check that it is not resumed and that its frame is destroyed
        // exactly once.
        scene.Destroy(object);
        co_await NextFrame();
        log.push_back("never");
    };
    StartRoutine(*host, doomed());
    Steps(1);
    scene.FlushDestroyed();
    Steps(1);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(destroyed, 1);
}

TEST_F(RoutineTest, BadCallsLogAnErrorAndRunNothing) {
    LogCapture capture;
    object->SetActive(false);
    EXPECT_FALSE(StartRoutine(*host, Guarded(1)));
    EXPECT_TRUE(log.empty());  // not a line of it ran (and the sanitizer build sees its frame freed)
    object->SetActive(true);
    EXPECT_FALSE(StartRoutine(*host, Routine{}));
    EXPECT_EQ(StopRoutine(*host, ""), 0);
    runner.Step(-1);
    // One error each for the inactive object, the empty routine, the empty name and the negative
    // step.
    EXPECT_EQ(capture.Count(LogKind::Error), 4);
    // Without a current runner a start must fail with an error of its own, the fifth.
    RoutineRunner::SetCurrent(nullptr);
    EXPECT_FALSE(StartRoutine(*host, Guarded(1)));
    EXPECT_EQ(capture.Count(LogKind::Error), 5);
}

TEST_F(RoutineTest, DestroyingTheRunnerDestroysEveryFrame) {
    {
        // This runner is not the current one, so routines are started on it directly. After 1 s of
        // a 5 s wait both are still suspended when the block ends, and its destructor has to
        // destroy their frames.
        RoutineRunner local;
        local.Start(*host, Guarded(5));
        local.Start(*host, Guarded(5));
        local.Step(1);
    }
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(log, (Lines{"start", "start"}));
}

}  // namespace
