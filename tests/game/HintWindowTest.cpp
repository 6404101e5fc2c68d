/*
 * Drives the hint window through a simulated room: each test opens it with the help button or a
 * direct call, advances time, then checks pictures, positions and visibility. The fixture opens a
 * fresh room before each test and reads the list's pictures in child order. Time has to be
 * advanced between a tap and its checks, because the window's parts move in and out over several
 * frames.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/RatioFitter.h"
#include "engine/ui/Text.h"
#include "game/shell/UIRoot.h"
#include "game/windows/Window_Tips.h"
#include "tests/support/RoomHarness.h"

using namespace game;

namespace {

const std::string kTips = "UIRoot/Windows/Window_Tips";

struct HintWindow : ::testing::Test, testing_support::RoomHarness {
    void SetUp() override { OpenRoom(); }
    tr::SceneObject* List() { return Obj(kTips + "/Body/Hints/List/Content"); }
    std::vector<std::string> Pictures() {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < List()->ChildCount(); ++i) {
            tr::SceneObject* c = List()->Child(i);
            // A destroyed child can still be in the list until the frame ends, so counting it
            // would report old pictures beside new ones.
            if (c->ActiveSelf() && !c->IsDestroying()) out.push_back(c->GetComponent<tr::Image>()->GetSprite()->path);
        }
        return out;
    }
};

}  // namespace

TEST_F(HintWindow, TheHelpButtonListsTheLevelsHintsInOrderFromTheTop) {
    Tap("UIRoot/Top/Help");
    ASSERT_TRUE(Obj(kTips)->ActiveSelf());
    EXPECT_EQ(Get<tr::Text>(kTips + "/Title/Text")->GetText(), "All hints");
    EXPECT_TRUE(Obj(kTips + "/Body/Hints")->ActiveSelf());
    EXPECT_EQ(Pictures(), (std::vector<std::string>{"Sprites/Demo/backdrop", "Sprites/Demo/door", "Sprites/Demo/key"}));
    EXPECT_FLOAT_EQ(List()->Layout().LocalPosition().y, 0.0f);
    // Each picture keeps its own proportions.
    for (std::size_t i = 0; i < List()->ChildCount(); ++i) {
        tr::SceneObject* hint = List()->Child(i);
        const tr::Sprite& sprite = *hint->GetComponent<tr::Image>()->GetSprite();
        // The ratio is width over height, divided as floats: a 400 by 300 picture gives 1.333,
        // where integer division would give 1.
        EXPECT_FLOAT_EQ(hint->GetComponent<tr::AspectRatioFitter>()->m_AspectRatio,
                        static_cast<float>(sprite.Width()) / static_cast<float>(sprite.Height()));
    }
    // One second outlasts the opening, so the values below are resting positions and the final
    // backdrop alpha.
    Seconds(1);
    EXPECT_FLOAT_EQ(Obj(kTips + "/Body")->Layout().anchoredPosition.y, 0.0f);
    EXPECT_FLOAT_EQ(Obj(kTips + "/Title")->Layout().anchoredPosition.y, 277.0f);
    EXPECT_FLOAT_EQ(Get<tr::Image>(kTips + "/Backdrop")->Alpha(), 0.5f);
}

TEST_F(HintWindow, ClosingTwiceFliesOutOnceAndReopeningShowsEachPictureOnce) {
    Tap("UIRoot/Top/Help");
    Seconds(1);
    Tap(kTips + "/Body/Close");
    Tap(kTips + "/Body/Close");  // during the motion: ignored
    EXPECT_TRUE(Obj(kTips)->ActiveSelf());
    Seconds(0.45f);
    EXPECT_FALSE(Obj(kTips)->ActiveSelf());
    EXPECT_EQ(Get<Window_Tips>(kTips)->m_mission.Get(), nullptr);
    // The cleared pictures leave the child list only once a frame has run.
    Frames(1);
    EXPECT_EQ(List()->ChildCount(), 0u);
    Tap("UIRoot/Top/Help");
    EXPECT_EQ(Pictures().size(), 3u);
}

TEST_F(HintWindow, ClosingWhileItOpensFreezesTheOpeningAndFliesOut) {
    Tap("UIRoot/Top/Help");
    Seconds(0.2f);
    // Sampled 0.2 s into the opening; the last check compares it with the final height to show
    // that the body left upwards.
    float body = Obj(kTips + "/Body")->Layout().anchoredPosition.y;
    Get<Window_Tips>(kTips)->Close();
    EXPECT_FALSE(Get<Window_Tips>(kTips)->m_OpenSequence.IsPlaying());
    Seconds(0.55f);
    EXPECT_FALSE(Obj(kTips)->ActiveSelf());
    EXPECT_TRUE(OffScreen(kTips + "/Body"));
    EXPECT_TRUE(OffScreen(kTips + "/Title"));
    EXPECT_LT(body, Obj(kTips + "/Body")->Layout().anchoredPosition.y);
}

TEST_F(HintWindow, EveryWayOfOpeningItAgainShowsTheLevelsHintsExactlyOnce) {
    struct Case {
        const char* name;
        std::function<void()> beforeHelp;
    };
    const std::vector<Case> cases = {
        {"again while it shows", [&] {
             Tap("UIRoot/Top/Help");
             Seconds(1);
         }},
        {"during its fly-out", [&] {
             Tap("UIRoot/Top/Help");
             Seconds(1);
             Tap(kTips + "/Body/Close");
             Seconds(0.2f);
         }},
        {"after leaving the level with it open", [&] {
             Tap("UIRoot/Top/Help");
             Seconds(1);
             Game()->BackToStart();
             EXPECT_FALSE(Obj(kTips)->ActiveSelf());
             Game()->StartMission(MissionName::Mission5);
             ReadDialogue();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a new room, so a window left open by the previous case cannot
        // affect it.
        OpenRoom();
        c.beforeHelp();
        // Calling the handler directly skips hit testing, so the request arrives even while the
        // window covers the button.
        UIRoot::Instance->Btn_ShowTip();  // what a touch on help does, wherever it could land
        Seconds(1.1f);
        EXPECT_TRUE(Obj(kTips)->ActiveSelf());
        EXPECT_EQ(Pictures(), (std::vector<std::string>{"Sprites/Demo/backdrop", "Sprites/Demo/door", "Sprites/Demo/key"}));
        EXPECT_FLOAT_EQ(Obj(kTips + "/Body")->Layout().anchoredPosition.y, 0.0f);
        // After leaving and restarting the level, a reference kept from the earlier visit would
        // fail here.
        EXPECT_EQ(Get<Window_Tips>(kTips)->m_mission.Get(), Room());
    }
}
