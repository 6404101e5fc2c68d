/*
 * Runs a whole Engine on the null platform to test replay scripts, asset checking, and the order
 * of settings, replay and random play within a run. The fixture writes a small scene to temporary
 * files and instantiates it; Play then parses a script and steps the engine at 60 frames a second
 * until the player finishes or fails. Scene state and time carry over from one Play to the next
 * within a test. The tests outside the fixture go through tr::Run instead and use GameHooks to
 * look at the state at set moments.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/runner/AssetCheck.h"
#include "engine/runner/Engine.h"
#include "engine/runner/GesturePointer.h"
#include "engine/runner/Replay.h"
#include "engine/runner/Runner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "platform/null/NullPlatform.h"
#include "tests/support/TempAssets.h"

using namespace tr;

namespace {

// Counts clicks; a test scene's buttons call it.
struct Counter : Component {
    int hits = 0;
    // The prefab names this handler as a string, so it must be registered under the same name
    // before the scene is instantiated.
    void Btn_Hit() { ++hits; }
};

// Runs `act` once, `after` seconds into the run: something that changes while a replay waits.
struct Stagehand : Component {
    float after = 0;
    std::function<void()> act;
    float elapsed = 0;
    void Update(float dt) override {
        elapsed += dt;
        // The exchange empties `act` before the call, so it cannot run a second time. The small
        // tolerance absorbs rounding in the summed frame times, which could otherwise delay the
        // action by a frame.
        if (act && elapsed >= after - 1e-4f) std::exchange(act, nullptr)();
    }
};

// Target spans x from -150 to 150. Cover is 200 wide around x = 100, so it spans 0 to 200 and lies
// on top as the later sibling. A tap at Target's centre therefore lands on Cover, while one at x =
// -100 reaches the button.
const char* kScene = R"({"name": "Scene", "components": [{"type": "Canvas"}], "children": [
  {"name": "Target", "layout": {"size": [300, 300]},
   "components": [{"type": "Image"}, {"type": "Counter"},
                  {"type": "Button", "m_OnClick": [{"target": "@Target", "handler": "Btn_Hit"}]}]},
  {"name": "Cover", "layout": {"position": [100, 0], "size": [200, 300]}, "components": [{"type": "Image"}]},
  {"name": "Hidden", "active": false, "components": [{"type": "Image"}]}
]})";

struct RunnerFixture : ::testing::Test {
    // Declared in order of dependence: the platform takes the codec of `files`, and the engine
    // takes the platform's services. Destruction runs in reverse, so the engine goes before what
    // it was built on.
    testing_support::TempAssets files;
    NullPlatform platform{&files.Codec()};
    std::unique_ptr<Engine> engine;
    std::unique_ptr<GesturePointer> pointer;

    void SetUp() override {
        files.Write("Prefabs/Scene.json", kScene);
        engine = std::make_unique<Engine>(platform.Services(), EngineConfig{files.Root(), ""});
        // The scene's JSON uses the type Counter and its handler, so both must be known before
        // Instantiate below.
        engine->Registry().Class<Counter>("Counter").Handler("Btn_Hit", &Counter::Btn_Hit);
        // The gesture pointer stands between the platform's input and the engine, so a replay can
        // make touches that the engine receives as input.
        pointer = std::make_unique<GesturePointer>(&platform.input);
        engine->SetInput(pointer.get());
        // A fatal failure in SetUp makes the test body be skipped, so the tests can rely on the
        // scene being there.
        ASSERT_NE(engine->Prefabs().Instantiate("Prefabs/Scene", engine->GetScene().Root()), nullptr);
    }
    // Plays a replay to its end; returns the failure text (empty on success).
    std::string Play(const std::string& text) {
        std::string error;
        auto script = ParseReplay(text, "t.replay", error);
        // A script that does not parse gives its error in the same way as a failed step, so
        // callers compare one string for both.
        if (!script) return error;
        ReplayPlayer player(std::move(*script), *engine, *pointer);
        // One frame runs before the first command. In the loop Busy() is asked first, so the
        // player is not advanced while a gesture is still under way.
        engine->Step(1 / 60.0f, false);
        while (pointer->Busy() || player.Advance()) engine->Step(1 / 60.0f, false);
        return player.Failure();
    }
    // The lookup is not checked, so a test may call this only while Scene/Target and its Counter
    // exist.
    int Hits() { return engine->GetScene().FindPath("Scene/Target")->GetComponent<Counter>()->hits; }
    SceneObject* Obj(const std::string& path) { return engine->GetScene().FindPath(path); }
    // After `seconds`, runs `act`.
    void Later(float seconds, std::function<void()> act) {
        // Added directly in code and not through a prefab, so Stagehand needs no registration.
        auto* hand = Obj("Scene")->AddComponent<Stagehand>();
        hand->after = seconds;
        hand->act = std::move(act);
    }
};

}  // namespace

TEST_F(RunnerFixture, TapsGoThroughRealHitTesting) {
    // The target's centre lies under the cover: a finger there touches the cover, not the button.
    EXPECT_EQ(Play("tap Scene/Target\n"), "");
    EXPECT_EQ(Hits(), 0);
    // The click count goes up by this tap alone; the two expectations after it only query the
    // scene.
    EXPECT_EQ(Play("tap-at -100 0\nexpect-clickable Scene/Cover\nexpect-unclickable Scene/Target\n"), "");
    EXPECT_EQ(Hits(), 1);
}

TEST_F(RunnerFixture, FailedExpectationsNameTheLine) {
    struct Case {
        const char* replay;
        const char* failure;
    };
    const Case cases[] = {
        {"wait 0.1\nexpect-inactive Scene/Target\n", "t.replay:2: expected 'Scene/Target' to be inactive"},
        {"expect-active Scene/Hidden\n", "t.replay:1: expected 'Scene/Hidden' to be active"},
        {"expect-clickable Scene/Target\n", "t.replay:1: expected a tap at the centre of 'Scene/Target' to reach it"},
        {"\ntap Scene/Missing\n", "t.replay:2: no object 'Scene/Missing'"},
        {"tap Scene/Hidden\n", "t.replay:1: object 'Scene/Hidden' is not active"},
        {"expect-log never said\n", "t.replay:1: no log line contains 'never said'"},
        {"expect-setting Mission9 1\n", "t.replay:1: setting 'Mission9' is absent, not 1"},
    };
    // rfind with position 0 tests for a prefix, so a message may go on after the expected part.
    for (const Case& c : cases) EXPECT_EQ(Play(c.replay).rfind(c.failure, 0), 0u) << Play(c.replay);
}

TEST_F(RunnerFixture, WaitUntilGoesOnAsSoonAsTheObjectIsThere) {
    // All three changes happen in one frame, so the waits that follow the first find their
    // condition already met and take no time of their own.
    Later(0.3f, [&] {
        Obj("Scene/Hidden")->SetActive(true);
        Obj("Scene/Hidden")->GetComponent<Image>()->SetClickable(false);  // it lies over the target too
        Obj("Scene/Cover")->SetActive(false);
    });
    double start = engine->GetScene().Time();
    EXPECT_EQ(Play("wait-until Scene/Hidden active 2\nexpect-active Scene/Hidden\nwait-until Scene/Cover inactive 2\n"
                   "wait-until Scene/Target clickable 2\ntap Scene/Target\n"),
              "");
    // A wait that always used up its limit of 2 s would fall far outside this tolerance of one and
    // a half frames.
    EXPECT_NEAR(engine->GetScene().Time() - start, 0.3 + 2 / 60.0, 1.5 / 60);  // the waits, then the tap's two frames
    EXPECT_EQ(Hits(), 1);
}

TEST_F(RunnerFixture, WaitUntilFailsAtItsLimitSayingWhatItWaitedFor) {
    struct Case {
        const char* replay;
        std::function<void()> setUp;
        const char* failure;
        double seconds;  // how long the replay ran before it failed
    };
    auto* button = Obj("Scene/Target")->GetComponent<Button>();
    // The cases share one scene and run in order. The last one takes the cover away and switches
    // the button off, and the check after the loop builds on that.
    const Case cases[] = {
        {"wait 0.1\nwait-until Scene/Hidden active 0.5\n", nullptr,
         "t.replay:2: waited 0.5 s for 'Scene/Hidden' to be active, but it is inactive", 0.6},
        {"wait-until Scene/Cover inactive 0.25\n", nullptr, "t.replay:1: waited 0.25 s for 'Scene/Cover' to be inactive, but it is still active", 0.25},
        {"wait-until Scene/Gone active 0.25\n", nullptr, "t.replay:1: waited 0.25 s for 'Scene/Gone' to be active, but there is no such object", 0.25},
        {"wait-until Scene/Target clickable 0.5\n", nullptr,
         "t.replay:1: waited 0.5 s for 'Scene/Target' to be clickable, but 'Scene/Cover' covers it", 0.5},
        {"wait-until Scene/Target clickable 0.5\n",
         [&] {
             Obj("Scene/Cover")->SetActive(false);
             button->m_Interactable = false;
         },
         "t.replay:1: waited 0.5 s for 'Scene/Target' to be clickable, but its button 'Scene/Target' is not interactable", 0.5},
    };
    for (const Case& c : cases) {
        // Calling an empty std::function throws, and most cases have no set-up.
        if (c.setUp) c.setUp();
        double start = engine->GetScene().Time();
        EXPECT_EQ(Play(c.replay), c.failure);
        EXPECT_NEAR(engine->GetScene().Time() - start, c.seconds, 1.5 / 60) << c.replay;  // its whole limit, no more
    }
    // The cover is inactive by now, so only the button's own state can make the target
    // unclickable.
    EXPECT_EQ(Play("expect-unclickable Scene/Target\n"), "");  // not interactable is not clickable
}

TEST(ReplaySettings, AreStoredBeforeTheFirstSceneReadsTheStore) {
    testing_support::TempAssets files;
    files.Write("walk.replay", "setting Level 5\nsetting Sound 0\nexpect-setting Level 5\n");
    NullPlatform platform{&files.Codec()};
    Options o;
    o.headless = true;
    o.assetRoot = files.Root();
    o.replay = files.Root() + "/walk.replay";
    // The start value -1 shows whether the hook ran at all. Inside it the fallback is 1, which
    // differs from the stored 5 and 0, so only values taken from the script can satisfy the
    // checks.
    int levelAtStart = -1, soundAtStart = -1;
    GameHooks hooks;
    hooks.startGame = [&](Engine& e, const Options&) {
        levelAtStart = e.Settings().GetInt("Level", 1);
        soundAtStart = e.Settings().GetInt("Sound", 1);
    };
    EXPECT_EQ(tr::Run(o, platform.Services(), hooks), 0);
    EXPECT_EQ(levelAtStart, 5);
    EXPECT_EQ(soundAtStart, 0);
}

TEST_F(RunnerFixture, AssetCheckListsEveryFault) {
    // This prefab holds three faults: a sprite that does not exist, an unregistered component
    // type, and a reference in a child that names nothing. With the cut-off JSON and the
    // undecodable picture below that makes five, so the scene written by SetUp must add none.
    files.Write("Prefabs/Broken.json", R"({"name": "B", "components": [{"type": "Image", "m_Sprite": "Sprites/none"},
        {"type": "Mystery"}], "children": [{"name": "K", "components": [{"type": "Button",
        "m_OnClick": [{"target": "@Nowhere", "handler": "Btn_Hit"}]}]}]})");
    files.Write("Prefabs/Sub/Bad.json", "{ \"name\": ");
    files.Write("Sprites/broken.png", "not a picture");
    auto faults = CheckAssets(*engine);
    std::string all;
    for (auto& f : faults) all += f + "\n";
    EXPECT_EQ(faults.size(), 5u) << all;
    // Each part is looked for in the joined text, so the order of the faults does not matter here.
    for (const char* part : {"Prefabs/Broken.json: object '<root>', component 'Image', field 'm_Sprite'", "'Mystery'",
                             "object 'K', component 'Button', field 'm_OnClick[0]'", "Prefabs/Sub/Bad.json:1:",
                             "sprite 'Sprites/broken' could not be decoded"})
        EXPECT_NE(all.find(part), std::string::npos) << part << "\n" << all;
}

TEST(ReplayThenMonkey, TheRandomPlayerStartsWhereTheReplayEnds) {
    testing_support::TempAssets files;
    files.Write("Prefabs/Scene.json", kScene);
    // The script expects a setting that the sceneReady hook stores, so it passes only if that hook
    // runs before the replay gets there.
    files.Write("lead.replay", "tap-at -100 0\nexpect-setting Led 1\n");
    NullPlatform platform{&files.Codec()};
    Options o;
    o.headless = true;
    o.assetRoot = files.Root();
    o.scene = "Prefabs/Scene";
    o.replay = files.Root() + "/lead.replay";
    o.monkeySteps = 1000;
    // A fixed seed keeps the random play repeatable.
    o.seed = 3;
    int hitsWhenTheMonkeyStarts = -1, hitsAtTheEnd = -1;
    Counter* counter = nullptr;  // lives as long as the run
    GameHooks hooks;
    hooks.registerClasses = [&](ClassRegistry& r) { r.Class<Counter>("Counter").Handler("Btn_Hit", &Counter::Btn_Hit); };
    hooks.sceneReady = [&](Engine& e, const Options&) {
        counter = e.GetScene().FindPath("Scene/Target")->GetComponent<Counter>();
        e.Settings().SetInt("Led", 1);
    };
    hooks.invariants = {[&](Engine&) {
        // The negative start value marks the first call, so the hits are noted once there, while
        // hitsAtTheEnd is overwritten on every call. The empty string returned reports no broken
        // invariant.
        if (hitsWhenTheMonkeyStarts < 0) hitsWhenTheMonkeyStarts = counter->hits;
        hitsAtTheEnd = counter->hits;
        return std::string();
    }};
    EXPECT_EQ(tr::Run(o, platform.Services(), hooks), 0);
    EXPECT_EQ(hitsWhenTheMonkeyStarts, 1);  // the replay's tap came first
    EXPECT_GT(hitsAtTheEnd, 1);             // then the random player's
}
