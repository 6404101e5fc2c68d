/*
 * Checks how the overlay opens and closes panels and pops, using a small prefab and an engine on
 * the null platform. Opening a view puts an entry on the panel stack or the pop stack, and a close
 * button, the back key or the view's own SetIsOver takes it off again. The two stacks meet in one
 * rule: opening a panel first closes the pops. Nothing moves on by itself, so fades, taps and key
 * presses take effect only when a test steps frames. The touch ring and the reset to the start
 * screen are checked on the same fixture.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/runner/Engine.h"
#include "engine/ui/Image.h"
#include "game/GameRegistry.h"
#include "game/framework/PanelBase.h"
#include "game/framework/PopBase.h"
#include "game/shell/UIRoot.h"
#include "platform/null/NullPlatform.h"
#include "tests/support/TempAssets.h"

using namespace game;

namespace {

// A path after @ starts at this prefab's root, so @Top/Help is the Help child of Top, and @ alone,
// as in the buttons' targets, is the root that holds UIRoot. The tests tap PanelClose at (0, -450)
// and PopClose at (500, 300) by number, so moving either button means changing those taps. Ring
// and Dark do not take touches as loaded, though they lie over the buttons.
const char* kOverlay = R"({"name": "UIRoot", "components": [{"type": "Canvas"}, {"type": "UIRoot",
    "m_ClickEffectImage": "@Top/Ring", "m_HelpBtnImage": "@Top/Help", "m_HomeBtnImage": "@Top/Home",
    "m_DarkMaskImage": "@Top/Dark", "m_MissionPanel": "@Missions", "m_WindowPanel": "@Windows", "m_TopPanel": "@Top",
    "m_PanelCloseGo": "@Top/PanelClose", "m_OtherCloseGo": "@Top/PopClose",
    "m_CWMaskImage": "@Top/Dialog/Dim", "m_CWTitleText": "@Top/Dialog/Title/Text", "m_CWContent": "@Top/Dialog/Box/Content",
    "m_CWYesText": "@Top/Dialog/Box/Buttons/Yes", "m_CWCancelText": "@Top/Dialog/Box/Buttons/Cancel",
    "m_CWTitleTrans": "@Top/Dialog/Title", "m_CWContentTrans": "@Top/Dialog/Box", "m_CWCloseTrans": "@Top/Dialog/Box/Seal",
    "m_CWGo": "@Top/Dialog", "m_CWYesCancelGo": "@Top/Dialog/Box/Buttons"}],
  "children": [
    {"name": "Missions", "layout": {"stretch": true}, "children": [
      {"name": "Plain", "active": false, "components": [{"type": "PanelBase"}]},
      {"name": "Dark", "active": false, "components": [{"type": "PanelBase", "m_IsDrakOpenClose": [true, true]}]},
      {"name": "Pop1", "active": false, "components": [{"type": "PopBase"}]},
      {"name": "Pop2", "active": false, "components": [{"type": "PopBase"}]}]},
    {"name": "Windows", "layout": {"stretch": true}},
    {"name": "Top", "layout": {"stretch": true}, "children": [
      {"name": "Help", "active": false, "layout": {"position": [-800, 450], "size": [140, 140]}, "components": [{"type": "Image"}]},
      {"name": "Home", "active": false, "layout": {"position": [-640, 450], "size": [140, 140]}, "components": [{"type": "Image"}]},
      {"name": "PanelClose", "active": false, "layout": {"position": [0, -450], "size": [220, 130]},
       "components": [{"type": "Image"}, {"type": "Button", "m_OnClick": [{"target": "@", "handler": "Btn_PanelClose"}]}]},
      {"name": "PopClose", "active": false, "layout": {"position": [500, 300], "size": [120, 120]},
       "components": [{"type": "Image"}, {"type": "Button", "m_OnClick": [{"target": "@", "handler": "Btn_OtherClose"}]}]},
      {"name": "Dialog", "active": false, "layout": {"stretch": true}, "children": [
        {"name": "Dim", "layout": {"stretch": true}, "components": [{"type": "Image", "m_Color": "#00000000"}]},
        {"name": "Title", "children": [{"name": "Text", "components": [{"type": "Text"}]}]},
        {"name": "Box", "children": [{"name": "Content", "components": [{"type": "Text"}]}, {"name": "Seal"},
          {"name": "Buttons", "children": [{"name": "Yes", "components": [{"type": "Text"}]},
                                           {"name": "Cancel", "components": [{"type": "Text"}]}]}]}]},
      {"name": "Ring", "layout": {"size": [64, 64]}, "components": [{"type": "Image", "m_RaycastTarget": false}]},
      {"name": "Dark", "layout": {"stretch": true}, "components": [{"type": "Image", "m_Color": "#00000000", "m_RaycastTarget": false}]}]}]})";

// Member order matters: the engine is built on the platform and the files, and members are
// destroyed in reverse, so it goes first.
struct OverlayFixture : ::testing::Test {
    testing_support::TempAssets files;
    tr::NullPlatform platform{&files.Codec()};
    std::unique_ptr<tr::Engine> engine;
    UIRoot* ui = nullptr;

    void SetUp() override {
        files.Write("Prefabs/UIRoot.json", kOverlay);
        engine = std::make_unique<tr::Engine>(platform.Services(), tr::EngineConfig{files.Root(), ""});
        // Must come before Instantiate, because the prefab names its components by type.
        RegisterGameClasses(engine->Registry());
        tr::LogCapture log;
        tr::SceneObject* root = engine->Prefabs().Instantiate("Prefabs/UIRoot", engine->GetScene().Root());
        ASSERT_NE(root, nullptr);
        // An error logged while the prefab loads stops the setup here, before a test can mistake
        // it for one of its own.
        ASSERT_EQ(log.Count(tr::LogKind::Error), 0) << log.Lines()[0].message;
        ui = root->GetComponent<UIRoot>();
        ui->Init();
    }
    tr::SceneObject* Obj(const char* path) { return engine->GetScene().FindPath(std::string("UIRoot/") + path); }
    // The object is used unchecked, so the path must name one that exists in the prefab.
    template <class T>
    T* Get(const char* path) { return Obj(path)->GetComponent<T>(); }
    tr::Image* Mask() { return Get<tr::Image>("Top/Dark"); }
    // Steps of a fixed 1/60 s make the timings countable: 6 frames are 0.1 s.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->Step(1 / 60.0f, false);
    }
    // A finger down and up at a canvas point, one frame each.
    void Tap(tr::Vec2 canvas) {
        tr::Vec2 screen = engine->MainCamera().WorldToScreen(canvas);
        platform.input.SetPointer(true, screen);
        // The frame between down and up lets the engine see the press before the release replaces
        // it.
        Frames(1);
        platform.input.SetPointer(false, screen);
        Frames(1);
    }
};

}  // namespace

TEST_F(OverlayFixture, APlainPanelShowsAtOnceWithItsCloseButton) {
    // No frame is stepped before the checks, which is what shows that the panel opens at once.
    Get<PanelBase>("Missions/Plain")->Open();
    EXPECT_TRUE(Obj("Missions/Plain")->ActiveSelf());
    EXPECT_TRUE(Obj("Top/PanelClose")->ActiveSelf());
    Tap({0, -450});  // the close button, through real hit testing
    EXPECT_FALSE(Obj("Missions/Plain")->ActiveSelf());
    EXPECT_FALSE(Obj("Top/PanelClose")->ActiveSelf());
}

TEST_F(OverlayFixture, ADarkPanelShowsAtFullBlackAndTheMaskLetsGoAfterwards) {
    // Open only starts the change; the panel itself appears later, under the black.
    Get<PanelBase>("Missions/Dark")->Open();
    EXPECT_TRUE(Mask()->Clickable());  // the mask swallows touches during the change
    EXPECT_FALSE(Obj("Missions/Dark")->ActiveSelf());
    Frames(5);  // 0.083 s
    EXPECT_FALSE(Obj("Missions/Dark")->ActiveSelf());
    Frames(2);  // past 0.1 s: full black, the panel is there
    EXPECT_TRUE(Obj("Missions/Dark")->ActiveSelf());
    EXPECT_TRUE(Obj("Top/PanelClose")->ActiveSelf());
    // Thirteen frames since Open, 13/60 = 0.217 s, so the fade out has ended as well.
    Frames(6);  // past 0.2 s
    EXPECT_FLOAT_EQ(Mask()->Alpha(), 0.0f);
    EXPECT_FALSE(Mask()->Clickable());
    // Closing the last panel hides its close button before the fade starts.
    ui->ClosePanel();
    EXPECT_FALSE(Obj("Top/PanelClose")->ActiveSelf());
    EXPECT_TRUE(Obj("Missions/Dark")->ActiveSelf());
    // Seven frames are 0.117 s, past the 0.1 s at which the mask is fully black and the panel can
    // vanish unseen.
    Frames(7);
    EXPECT_FALSE(Obj("Missions/Dark")->ActiveSelf());
}

TEST_F(OverlayFixture, OpeningAPanelClosesEveryPopMostRecentFirst) {
    std::vector<std::string> order;
    ui->OpenPop([&] { order.push_back("first"); });
    ui->OpenPop([&] { order.push_back("second"); });
    EXPECT_TRUE(Obj("Top/PopClose")->ActiveSelf());
    Get<PanelBase>("Missions/Plain")->Open();
    // The callbacks run last in, first out, so a pop opened over another is undone before the one
    // beneath it.
    EXPECT_EQ(order, (std::vector<std::string>{"second", "first"}));
    EXPECT_FALSE(Obj("Top/PopClose")->ActiveSelf());
}

TEST_F(OverlayFixture, ThePopCloseButtonUndoesOneStepAtATime) {
    Get<PopBase>("Missions/Pop1")->Open();
    Get<PopBase>("Missions/Pop2")->Open();
    Tap({500, 300});
    EXPECT_FALSE(Obj("Missions/Pop2")->ActiveSelf());
    EXPECT_TRUE(Obj("Missions/Pop1")->ActiveSelf());
    // The button stays as long as one pop is left on the stack.
    EXPECT_TRUE(Obj("Top/PopClose")->ActiveSelf());
    Get<PopBase>("Missions/Pop1")->SetIsOver(false);  // false never closes anything
    EXPECT_TRUE(Obj("Missions/Pop1")->ActiveSelf());
    // Finishing a pop this way also takes its entry off the stack, so the close button goes with
    // the last one.
    Get<PopBase>("Missions/Pop1")->SetIsOver(true);
    EXPECT_FALSE(Obj("Missions/Pop1")->ActiveSelf());
    EXPECT_FALSE(Obj("Top/PopClose")->ActiveSelf());
}

TEST_F(OverlayFixture, IsOverClosesTheViewThatSetsItAndNeverOneOpenedOverIt) {
    Get<PanelBase>("Missions/Plain")->SetIsOver(true);  // hidden: nothing to close, nothing logged
    Get<PanelBase>("Missions/Plain")->Open();
    // Turns the fade off, so Dark opens and closes at once and the checks below need no frames.
    Get<PanelBase>("Missions/Dark")->m_IsDrakOpenClose = {false, false};
    Get<PanelBase>("Missions/Dark")->Open();
    Get<PanelBase>("Missions/Plain")->SetIsOver(true);  // finished beneath the top one: it goes, the top stays
    EXPECT_FALSE(Obj("Missions/Plain")->ActiveSelf());
    EXPECT_TRUE(Obj("Missions/Dark")->ActiveSelf());
    EXPECT_TRUE(Obj("Top/PanelClose")->ActiveSelf());
    ui->ClosePanel();
    EXPECT_FALSE(Obj("Missions/Dark")->ActiveSelf());
    // Empty after one ClosePanel, so Plain's entry left the stack when it finished and was not
    // kept beneath Dark's.
    EXPECT_TRUE(ui->m_PanelCloseStacks.empty());

    // A pop that finishes late, after the player opened another over it, closes only itself.
    Get<PopBase>("Missions/Pop1")->Open();
    Get<PopBase>("Missions/Pop2")->Open();
    tr::LogCapture log;
    Get<PopBase>("Missions/Pop1")->SetIsOver(true);
    EXPECT_FALSE(Obj("Missions/Pop1")->ActiveSelf());
    EXPECT_TRUE(Obj("Missions/Pop2")->ActiveSelf());
    EXPECT_TRUE(Obj("Top/PopClose")->ActiveSelf());
    // Pop1's entry was taken from beneath Pop2's. Had it stayed, a later tap would have met an
    // entry for a pop already closed.
    ASSERT_EQ(ui->m_PopCloseStacks.size(), 1u);
    Tap({500, 300});  // the close button now closes the pop that is left
    EXPECT_FALSE(Obj("Missions/Pop2")->ActiveSelf());
    EXPECT_FALSE(Obj("Top/PopClose")->ActiveSelf());
    EXPECT_EQ(log.Count(tr::LogKind::Error), 0);
}

TEST_F(OverlayFixture, ClosingAPopEntryThatIsGoneDoesNothing) {
    int runs = 0;
    // The first callback adds 1 and the second 10, so the total tells which ran: 1 at the end
    // means the first ran once and the second did not run.
    UIRoot::PopId first = ui->OpenPop([&] { ++runs; });
    EXPECT_TRUE(ui->IsPopOpen(first));
    ui->ClosePop();
    EXPECT_FALSE(ui->IsPopOpen(first));
    UIRoot::PopId second = ui->OpenPop([&] { runs += 10; });
    tr::LogCapture log;
    // This relies on ids not being used again: if second had the same id as first, this call would
    // close the newer entry.
    ui->ClosePop(first);  // already closed: the newer entry stays, nothing is logged
    ui->ClosePop(0);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(ui->IsPopOpen(second));
    EXPECT_EQ(log.Count(tr::LogKind::Error), 0);
}

TEST_F(OverlayFixture, TheTouchRingShowsOnlyOnEmptySpots) {
    tr::SceneObject* ring = Obj("Top/Ring");
    EXPECT_EQ(ring->Layout().Size(), tr::Vec2(0, 0));  // starts shrunk
    // Brings up the help button, which the second press below needs as its target.
    ui->MissionStart();
    auto pressAndAsk = [&](tr::Vec2 canvas) {
        platform.input.SetPointer(true, engine->MainCamera().WorldToScreen(canvas));
        Frames(1);
        // Called while the finger is still down, after a frame in which the engine has taken in
        // the press.
        ui->ShowClickEffect();
        platform.input.SetPointer(false, engine->MainCamera().WorldToScreen(canvas));
        Frames(1);
    };
    pressAndAsk({300, -200});
    EXPECT_EQ(ring->Layout().anchoredPosition, tr::Vec2(300, -200));
    // The ring's full size is 64, and one frame after the release it is still above 50. The 20
    // frames that follow, a third of a second, shrink it to nothing.
    EXPECT_GT(ring->Layout().Size().x, 50.0f);
    Frames(20);
    EXPECT_EQ(ring->Layout().Size(), tr::Vec2(0, 0));
    pressAndAsk({-800, 450});  // the help button: no ring
    // Still the place of the earlier press, so the ring was not moved at all, rather than moved
    // and left at size zero.
    EXPECT_EQ(ring->Layout().anchoredPosition, tr::Vec2(300, -200));
    EXPECT_EQ(ring->Layout().Size(), tr::Vec2(0, 0));
}

TEST_F(OverlayFixture, BackToStartHidesEverythingAndForgetsTheStacksWithoutRunningThem) {
    int runs = 0;
    ui->MissionStart();
    EXPECT_TRUE(Obj("Top/Help")->ActiveSelf());
    Get<PanelBase>("Missions/Plain")->Open();
    ui->OpenPop([&] { ++runs; });
    ui->BackToStart();
    // The entries are dropped, not closed: a callback that ran here would have raised the count.
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(ui->m_PanelCloseStacks.empty());
    EXPECT_TRUE(ui->m_PopCloseStacks.empty());
    for (const char* o : {"Top/Help", "Top/Home", "Top/PanelClose", "Top/PopClose"}) EXPECT_FALSE(Obj(o)->ActiveSelf()) << o;
}

TEST_F(OverlayFixture, ClosingWithEmptyStacksLogsAndDoesNothing) {
    tr::LogCapture log;
    ui->ClosePanel();
    ui->ClosePop();
    // One error from each call. ClosePop without an id reports an empty stack, while ClosePop with
    // an id that is not open stays silent.
    EXPECT_EQ(log.Count(tr::LogKind::Error), 2);
}

TEST_F(OverlayFixture, TheBackKeyClosesThePopFirstThenThePanelThenNothing) {
    Frames(1);  // the overlay has started
    // The panel has to be opened before the pop, since opening a panel closes the pops and would
    // leave only one thing to go back from.
    Get<PanelBase>("Missions/Plain")->Open();
    Get<PopBase>("Missions/Pop1")->Open();
    auto back = [&] {
        // The key press is acted on during the step, so each press needs a frame of its own.
        platform.input.PressBack();
        Frames(1);
    };
    back();
    EXPECT_FALSE(Obj("Missions/Pop1")->ActiveSelf());
    EXPECT_TRUE(Obj("Missions/Plain")->ActiveSelf());
    back();
    EXPECT_FALSE(Obj("Missions/Plain")->ActiveSelf());
    tr::LogCapture log;
    back();  // nothing left to close: nothing happens, nothing is logged
    // Checks for lines of every kind, not just errors: the back key stays quiet on empty stacks,
    // where a direct ClosePanel or ClosePop logs an error.
    EXPECT_TRUE(log.Lines().empty());
}
