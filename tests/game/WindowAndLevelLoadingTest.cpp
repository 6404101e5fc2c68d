/*
 * Tests how windows and levels are loaded from prefabs, shown, hidden and destroyed by
 * WindowManager and MissionManager, on the null platform. The fixture writes small prefab files
 * into a temporary asset folder, starts an engine on it and gives each manager its own layer under
 * UIRoot. The tests then open and close by name and check the returned pointers, the scene tree
 * and the log. Classes have to be registered before a test opens a prefab, because the JSON names
 * its components by type string.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/runner/Engine.h"
#include "game/GameRegistry.h"
#include "game/framework/MissionBase.h"
#include "game/shell/MissionManager.h"
#include "game/shell/WindowBase.h"
#include "game/shell/WindowManager.h"
#include "platform/null/NullPlatform.h"
#include "tests/support/TempAssets.h"

using namespace game;

namespace {

// A window that counts what the manager asks of it.
struct CountingWindow : WindowBase {
    // Each override counts first and then calls WindowBase, so the real behaviour stays under
    // test.
    int inits = 0, opens = 0, closes = 0;
    void Init(WindowManager* m, WindowName n) override {
        ++inits;
        WindowBase::Init(m, n);
    }
    void Open() override {
        ++opens;
        WindowBase::Open();
    }
    void Close() override {
        ++closes;
        WindowBase::Close();
    }
};

// Declaration order matters: platform takes the address of the codec in files, and the engine is
// built from platform's services. Members are destroyed in reverse, so the engine goes first. The
// raw pointers refer to objects in the engine's scene and are valid only while it lives.
struct LoadingFixture : ::testing::Test {
    testing_support::TempAssets files;
    tr::NullPlatform platform{&files.Codec()};
    std::unique_ptr<tr::Engine> engine;
    WindowManager* windows = nullptr;
    MissionManager* missions = nullptr;
    tr::SceneObject* windowLayer = nullptr;
    tr::SceneObject* missionLayer = nullptr;

    void SetUp() override {
        // Only Bag and Chat get a window file; the missing-prefab cases rely on the other names
        // having none.
        files.Write("Prefabs/Windows/Window_Bag.json", R"({"name":"Window_Bag","components":[{"type":"CountingWindow"}]})");
        files.Write("Prefabs/Windows/Window_Chat.json", R"({"name":"Window_Chat","components":[{"type":"CountingWindow"}]})");
        // Starts inactive, so a test can see that opening the level is what turns it on.
        files.Write("Prefabs/Missions/Mission1.json",
                    R"({"name":"Mission1","active":false,"components":[{"type":"MissionBase"}],
                        "children":[{"name":"Panel"},{"name":"Pop"}]})");
        engine = std::make_unique<tr::Engine>(platform.Services(), tr::EngineConfig{files.Root(), ""});
        RegisterGameClasses(engine->Registry());
        // The first string must equal the "type" written in the window files above.
        engine->Registry().Class<CountingWindow>("CountingWindow", "WindowBase");
        tr::SceneObject* manager = engine->GetScene().CreateObject("GameManager");
        tr::SceneObject* ui = engine->GetScene().CreateObject("UIRoot");
        missionLayer = ui->CreateChild("Missions");
        windowLayer = ui->CreateChild("Windows");
        windows = manager->AddComponent<WindowManager>();
        missions = manager->AddComponent<MissionManager>();
        windows->Init(windowLayer);
        missions->Init(missionLayer);
    }
};

}  // namespace

TEST_F(LoadingFixture, AWindowIsMadeOnceThenOnlyShownAndBroughtToTheFront) {
    auto* bag = windows->OpenWindow<CountingWindow>(WindowName::Window_Bag);
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->Owner().Parent(), windowLayer);
    auto* chat = windows->OpenWindow<CountingWindow>(WindowName::Window_Chat);
    // Bag was made first and sits at index 0; the last child is the one in front.
    EXPECT_EQ(windowLayer->Child(1), &chat->Owner());
    windows->CloseWindow(WindowName::Window_Bag);
    EXPECT_FALSE(bag->Owner().ActiveSelf());
    EXPECT_EQ(windows->GetWindow<CountingWindow>(WindowName::Window_Bag), bag);  // hidden windows are found
    EXPECT_EQ(windows->OpenWindow<CountingWindow>(WindowName::Window_Bag), bag);
    EXPECT_EQ(bag->inits, 1);
    // Opened once when made and once after being hidden, while Init ran only the first time.
    EXPECT_EQ(bag->opens, 2);
    EXPECT_TRUE(bag->Owner().ActiveSelf());
    EXPECT_EQ(windowLayer->Child(1), &bag->Owner());  // in front again
    windows->CloseWindow(WindowName::Window_Bag);
    windows->CloseWindow(WindowName::Window_Bag);  // closing a hidden window calls Close again
    // One close before the reopening and two here make three.
    EXPECT_EQ(bag->closes, 3);
}

TEST_F(LoadingFixture, MissingWindowsAndLevelsLogTheirExactLines) {
    struct Case {
        std::function<void()> call;
        const char* line;
        tr::LogKind kind;
    };
    // The fixture is fresh for each test, so Window_Chat has a file here but has not been opened,
    // and GetWindow must warn instead of loading it.
    const Case cases[] = {
        {[&] { EXPECT_EQ(windows->OpenWindow(WindowName::None), nullptr); }, "Prefabs/Windows/下不存在窗口预制体None",
         tr::LogKind::Error},
        {[&] { EXPECT_EQ(windows->OpenWindow(WindowName::Window_Tips), nullptr); },
         "Prefabs/Windows/下不存在窗口预制体Window_Tips", tr::LogKind::Error},
        {[&] { windows->CloseWindow(WindowName::Window_Start); }, "不存在可关闭窗口：Window_Start", tr::LogKind::Error},
        {[&] { EXPECT_EQ(windows->GetWindow(WindowName::Window_Chat), nullptr); }, "不存在已打开窗口：Window_Chat",
         tr::LogKind::Warning},
        {[&] { EXPECT_EQ(missions->OpenMission(MissionName::Mission3), nullptr); },
         "Prefabs/Missions/下不存在关卡预制体Mission3", tr::LogKind::Error},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps earlier lines out of the count. The size is asserted,
        // not just expected, so Lines()[0] is not read from an empty list.
        tr::LogCapture log;
        c.call();
        ASSERT_EQ(log.Lines().size(), 1u) << c.line;  // one line, nothing from the asset store
        EXPECT_EQ(log.Lines()[0].message, c.line);
        EXPECT_EQ(log.Lines()[0].kind, c.kind);
    }
}

TEST_F(LoadingFixture, ALevelIsMadeOpenedAndDestroyedWithEverythingUnderIt) {
    MissionBase* level = missions->OpenMission(MissionName::Mission1);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(missions->m_MissionNow.Get(), level);
    EXPECT_EQ(level->m_MissionName, MissionName::Mission1);
    EXPECT_TRUE(level->Owner().ActiveInHierarchy());  // Open activates the level's object
    EXPECT_EQ(level->Owner().Parent(), missionLayer);
    // Taken before the close and tested after it: the handle turns false when its object is
    // destroyed, where a plain pointer would dangle.
    tr::Ref<tr::SceneObject> panel = level->Owner().FindPath("Panel");
    missions->CloseMissionNow();
    EXPECT_FALSE(missions->m_MissionNow);
    EXPECT_EQ(engine->GetScene().FindPath("UIRoot/Missions/Mission1/Panel"), nullptr);
    // The path lookup already fails right after the close; the handle and the child count are
    // checked once a frame has run.
    engine->Step(1 / 60.0f);
    EXPECT_FALSE(panel);
    EXPECT_EQ(missionLayer->ChildCount(), 0u);
    // A missing level leaves the current one as it was.
    MissionBase* again = missions->OpenMission(MissionName::Mission1);
    tr::LogCapture log;
    missions->OpenMission(MissionName::Mission2);
    EXPECT_EQ(missions->m_MissionNow.Get(), again);
}
