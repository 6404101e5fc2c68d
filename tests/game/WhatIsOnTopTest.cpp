// The story, the hint window and the dialog box cover the room and the overlay's help, home and
// close buttons: touches and the back action go to whatever is on top.
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/Image.h"
#include "game/shell/UIRoot.h"
#include "tests/support/RoomHarness.h"

using namespace game;

namespace {

const std::string kHelp = "UIRoot/Top/Help";
const std::string kHome = "UIRoot/Top/Home";
const std::string kTips = "UIRoot/Windows/Window_Tips";
const std::string kBox = "UIRoot/Top/Dialog";
const std::string kPop = "UIRoot/Missions/TestRoom/Room/PopA";

struct Cover {
    const char* name;
    std::string path;                 // the window or box that covers
    std::function<void()> open;       // puts it up
    std::function<void()> dismiss;    // takes it down again as a player would
};

struct WhatIsOnTop : ::testing::Test, testing_support::RoomHarness {
    bool Shown(const std::string& path) { return Obj(path) && Obj(path)->ActiveInHierarchy(); }
    std::vector<Cover> Covers() {
        return {
            {"the story", kChat, [&] { Room()->m_Chat->OpenWindow(Room()->m_ChatDatas[0], nullptr); Frames(1); },
             [&] { ReadDialogue(); }},
            {"the hint window", kTips, [&] { Tap(kHelp); Seconds(1); },
             [&] { Tap(kTips + "/Body/Close"); Seconds(0.6f); }},
            {"the leave-level box", kBox, [&] { Tap(kHome); Seconds(1); },
             [&] { Tap(kBox + "/Box/Buttons/Cancel"); Seconds(0.6f); }},
        };
    }
};

}  // namespace

TEST_F(WhatIsOnTop, TheHelpAndHomeButtonsTakeNoTouchesUnderACover) {
    for (const Cover& c : Covers()) {
        SCOPED_TRACE(c.name);
        OpenRoom();
        ASSERT_TRUE(Reaches(kHelp));
        c.open();
        ASSERT_TRUE(Shown(c.path));
        EXPECT_FALSE(Reaches(kHelp));
        EXPECT_FALSE(Reaches(kHome));
        Tap(kHome);
        EXPECT_EQ(CurrentMissionName(), "Mission5");
        if (c.path != kBox) {
            EXPECT_FALSE(Shown(kBox));  // the home button did not open its box
        }
        c.dismiss();
        EXPECT_FALSE(Shown(c.path));
        EXPECT_TRUE(Reaches(kHelp));
        EXPECT_TRUE(Reaches(kHome));
        EXPECT_EQ(Get<tr::Image>(kHelp)->GetColor(), tr::Color::White());
    }
}

TEST_F(WhatIsOnTop, ATouchOnHelpDuringTheStoryMovesTheStoryOn) {
    Launch();
    Game()->StartMission(MissionName::Mission5);
    Frames(1);
    ASSERT_TRUE(Room()->m_Chat->m_isTypeWord);
    EXPECT_EQ(Get<tr::Image>(kHelp)->GetColor(), (tr::Color{0.5f, 0.5f, 0.5f, 1}));  // dimmed with the room
    Tap(kHelp);
    EXPECT_FALSE(Room()->m_Chat->m_isTypeWord);  // the line shows whole
    EXPECT_FALSE(Shown(kTips));
}

TEST_F(WhatIsOnTop, TheBackActionClosesTheCoverAndLeavesTheCloseUpUnderIt) {
    for (const Cover& c : Covers()) {
        if (c.path == kChat) continue;  // the story has a case of its own below
        SCOPED_TRACE(c.name);
        OpenRoom();
        Take("OpenPopA");
        ASSERT_TRUE(Shown(kPop));
        c.open();
        Back();
        Seconds(0.6f);
        EXPECT_FALSE(Shown(c.path));
        EXPECT_TRUE(Shown(kPop));
        EXPECT_EQ(CurrentMissionName(), "Mission5");  // the box closed as Cancel
        Back();
        EXPECT_FALSE(Shown(kPop));
    }
}

TEST_F(WhatIsOnTop, TheBackActionDuringTheStoryDoesWhatATouchOnItDoes) {
    OpenRoom();
    Take("OpenPopA");
    Room()->m_Chat->OpenWindow(Room()->m_ChatDatas[0], nullptr);
    Frames(1);
    Back();  // the first line shows whole
    EXPECT_FALSE(Room()->m_Chat->m_isTypeWord);
    EXPECT_EQ(Room()->m_Chat->m_nowIndex, 1);
    Back();  // the second line
    EXPECT_EQ(Room()->m_Chat->m_nowIndex, 2);
    EXPECT_TRUE(Shown(kPop));
    Back();
    Back();  // the story closes; the close-up is still there
    EXPECT_FALSE(Shown(kChat));
    EXPECT_TRUE(Shown(kPop));
    Back();
    EXPECT_FALSE(Shown(kPop));
}

TEST_F(WhatIsOnTop, TheCloseButtonsVanishUnderAWindowAndTheViewBehindStaysOpen) {
    struct Close {
        const char* name;
        std::string button;  // the overlay's close button
        std::string view;    // what it would close
        std::string opener;  // the room's button that opens the view
    };
    const std::vector<Close> closes = {
        {"the panel's back button", "UIRoot/Top/PanelClose", kRoom + "Plain", "OpenPlain"},
        {"the close-up's close button", "UIRoot/Top/PopClose", kPop, "OpenPopA"},
    };
    for (const Close& close : closes) {
        for (const Cover& c : Covers()) {
            if (c.path == kBox) continue;  // the box has a dim of its own over the whole overlay
            SCOPED_TRACE(std::string(close.name) + " under " + c.name);
            OpenRoom();
            Take(close.opener);
            Seconds(0.3f);
            ASSERT_TRUE(Shown(close.view));
            ASSERT_TRUE(Reaches(close.button));
            c.open();
            ASSERT_TRUE(Shown(c.path));
            EXPECT_TRUE(Shown(close.button));  // still there for when the window goes
            EXPECT_FALSE(Reaches(close.button));
            EXPECT_EQ(Get<tr::Image>(close.button)->Alpha(), 0.0f);
            Tap(close.button);
            Seconds(0.3f);
            EXPECT_TRUE(Shown(close.view));
            c.dismiss();
            ASSERT_FALSE(Shown(c.path));
            EXPECT_TRUE(Shown(close.view));
            EXPECT_TRUE(Reaches(close.button));
            EXPECT_EQ(Get<tr::Image>(close.button)->Alpha(), 1.0f);
        }
    }
}
