#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "tests/support/RoomHarness.h"

using namespace game;

namespace {

struct Dialogue : ::testing::Test, testing_support::RoomHarness {
    Window_Chat* Chat() { return Get<Window_Chat>(kChat); }
    std::string Line() { return Get<tr::Text>(kChat + "/Box/Line")->GetText(); }
    std::string Tag(int side) { return Get<tr::Text>(kChat + "/Box/Tag" + std::to_string(side) + "/Name")->GetText(); }
    tr::Image* Portrait(int side) { return Get<tr::Image>(kChat + "/Portrait" + std::to_string(side)); }
    std::string PortraitPicture(int side) { return Portrait(side)->GetSprite() ? Portrait(side)->GetSprite()->path : ""; }
    float TagWidth(int side) { return Obj(kChat + "/Box/Tag" + std::to_string(side))->Layout().Size().x; }
    void TapBox() { Tap(kChat + "/Catcher"); }

    // Ada (0), Pip (1) and the narrator (2, beyond the portraits).
    ChatDatas Talk(std::vector<ChatData> lines) {
        ChatDatas d;
        d.m_NPCNamesId = {"T_NAME_ADA", "T_NAME_PIP", "T_NAME_NARRATOR"};
        d.m_NPCSprites = {engine->Assets().LoadSprite("Sprites/Common/portrait_ada"), engine->Assets().LoadSprite("Sprites/Common/portrait_pip")};
        d.m_NPCChatData = std::move(lines);
        return d;
    }
};

}  // namespace

TEST_F(Dialogue, TheLevelsFirstDialogueTypesOneFrameAfterTheRoomOpens) {
    Launch();
    Game()->StartMission(MissionName::Mission5);
    // Drawn above the inventory, which opened first.
    tr::SceneObject* windows = Obj("UIRoot/Windows");
    EXPECT_EQ(windows->Child(windows->ChildCount() - 1), Obj(kChat));
    EXPECT_TRUE(Obj(kBag.substr(0, kBag.size() - 1))->ActiveSelf());
    EXPECT_FALSE(Chat()->m_isBegin);
    Chat()->Btn_ContentClick();  // the frame before the first line: nothing
    EXPECT_EQ(Chat()->m_nowIndex, 0);
    Frames(1);
    EXPECT_TRUE(Chat()->m_isBegin);
    EXPECT_TRUE(Chat()->m_isTypeWord);
    EXPECT_EQ(Tag(0), "Ada");  // a fresh window puts the first character on side 0
    // Thirty characters at 0.1 s each: 3 s.
    Seconds(1.5f);
    EXPECT_TRUE(Chat()->m_isTypeWord);
    EXPECT_LT(Line().size(), 30u);
    Seconds(1.55f);
    EXPECT_FALSE(Chat()->m_isTypeWord);
    EXPECT_EQ(Line(), "Thirty characters on one line.");
}

TEST_F(Dialogue, ATouchFinishesTheLineTheNextShowsTheNextAndTheLastCloses) {
    OpenRoom();
    int finished = 0;
    Chat()->OpenWindow(Talk({{0, "T_LINE_1"}, {0, "T_LINE_3"}}), [&] { ++finished; });
    Frames(2);
    TapBox();
    EXPECT_EQ(Line(), "Thirty characters on one line.");
    EXPECT_FALSE(Chat()->m_isTypeWord);
    EXPECT_EQ(Chat()->m_nowIndex, 1);
    TapBox();
    EXPECT_EQ(Chat()->m_nowIndex, 2);
    EXPECT_EQ(Tag(0), "Ada");  // the same speaker keeps her side and stays lit
    TapBox();
    EXPECT_EQ(finished, 0);
    TapBox();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(Obj(kChat)->ActiveSelf());
    // Reset for the next dialogue.
    EXPECT_EQ(Chat()->m_nowIndex, 0);
    EXPECT_EQ(Chat()->m_chacaterIndex, 1);
    EXPECT_EQ(Tag(0), "");
    EXPECT_FLOAT_EQ(TagWidth(0), 0.0f);
    EXPECT_FLOAT_EQ(Portrait(0)->Alpha(), 0.0f);
    TapBox();  // reaches nothing now
    EXPECT_EQ(finished, 1);
}

TEST_F(Dialogue, SpeakersTakeTurnsOnTheTwoSidesAndTheListenerIsGreyed) {
    OpenRoom();
    Chat()->OpenWindow(Talk({{0, "T_LINE_3"}, {1, "T_LINE_3"}, {0, "T_LINE_3"}}), nullptr);
    Frames(1);
    Seconds(0.6f);
    EXPECT_EQ(Tag(0), "Ada");
    EXPECT_EQ(PortraitPicture(0), "Sprites/Common/portrait_ada");
    EXPECT_EQ(Portrait(0)->GetColor(), tr::Color::White());
    TapBox();  // finish
    TapBox();  // Pip
    Seconds(0.6f);
    EXPECT_EQ(Tag(1), "Pip");
    EXPECT_EQ(PortraitPicture(1), "Sprites/Common/portrait_pip");
    EXPECT_EQ(Portrait(1)->GetColor(), tr::Color::White());
    EXPECT_EQ(Portrait(0)->GetColor(), (tr::Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(Tag(0), "Ada");  // the other tag keeps its name
    // The tag fits its name with 20 px each side.
    float nameWidth = Get<tr::Text>(kChat + "/Box/Tag1/Name")->PreferredWidth();
    EXPECT_NEAR(TagWidth(1), nameWidth + 40, 0.5f);
    TapBox();
    TapBox();  // Ada again, on side 0
    Seconds(0.6f);
    EXPECT_EQ(Chat()->m_chacaterIndex, 0);
    EXPECT_EQ(Portrait(0)->GetColor(), tr::Color::White());
    EXPECT_EQ(Portrait(1)->GetColor(), (tr::Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST_F(Dialogue, TheNarratorHidesThePortraitsAndTheNextCharacterStartsOnSideZero) {
    OpenRoom();
    Chat()->OpenWindow(Talk({{0, "T_LINE_3"}, {1, "T_LINE_3"}, {2, "T_LINE_3"}, {1, "T_LINE_3"}}), nullptr);
    Frames(1);
    for (int i = 0; i < 4; ++i) TapBox();  // Ada, then Pip, shown whole
    TapBox();  // the narrator
    Seconds(0.6f);
    EXPECT_EQ(Tag(0), "Narrator");
    EXPECT_EQ(Tag(1), "");
    EXPECT_FLOAT_EQ(Portrait(0)->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(Portrait(1)->Alpha(), 0.0f);
    EXPECT_NEAR(TagWidth(0), Get<tr::Text>(kChat + "/Box/Tag0/Name")->PreferredWidth() + 40, 0.5f);  // room inside the rim
    EXPECT_NEAR(TagWidth(1), 0, 0.5f);
    TapBox();
    TapBox();  // Pip goes to side 0, and Ada comes back grey on side 1
    Seconds(0.6f);
    EXPECT_EQ(Tag(0), "Pip");
    EXPECT_EQ(PortraitPicture(0), "Sprites/Common/portrait_pip");
    EXPECT_EQ(Portrait(0)->GetColor(), tr::Color::White());
    EXPECT_EQ(Portrait(1)->GetColor(), (tr::Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST_F(Dialogue, ANameTagHoldsItsWholeNameOnOneLineAlsoWhileItGrows) {
    OpenRoom();
    Chat()->OpenWindow(Talk({{2, "T_LINE_3"}, {0, "T_LINE_3"}}), nullptr);
    tr::Text* name = Get<tr::Text>(kChat + "/Box/Tag0/Name");
    for (int speaker = 0; speaker < 2; ++speaker) {
        SCOPED_TRACE(speaker == 0 ? "the narrator" : "Ada");
        if (speaker == 0)
            Frames(1);
        else
            TapBox(), TapBox();
        for (int frame = 0; frame < 20; ++frame) {  // the tag grows over 0.25 s
            EXPECT_EQ(name->CurrentLayout().lines, 1) << "frame " << frame;
            Frames(1);
        }
        EXPECT_NEAR(TagWidth(0), name->PreferredWidth() + 40, 0.5f);
        EXPECT_LE(name->CurrentLayout().width + 40, TagWidth(0) + 0.5f);
    }
}

TEST_F(Dialogue, RichTextIsNeverHalfTypedButCountsInTheDuration) {
    OpenRoom();
    Chat()->OpenWindow(Talk({{1, "T_LINE_2"}}), nullptr);
    Frames(1);
    Frames(6);  // a few characters in: the tag shows whole or not at all
    std::string partial = Line();
    EXPECT_TRUE(partial.empty() || partial.rfind("<b>", 0) == 0) << partial;
    EXPECT_EQ(partial.find("<b") != std::string::npos, partial.find("<b>") != std::string::npos);
    // "<b>Pip</b> says hello." is 22 units: 2.2 s.
    Seconds(2.0f);
    EXPECT_TRUE(Chat()->m_isTypeWord);
    Seconds(0.25f);
    EXPECT_EQ(Line(), "<b>Pip</b> says hello.");
}

TEST_F(Dialogue, ADialogueWithoutLinesShowsAndHidesAtOnceWithoutItsCallback) {
    OpenRoom();
    bool called = false;
    Chat()->OpenWindow(ChatDatas{}, [&] { called = true; });
    EXPECT_FALSE(Obj(kChat)->ActiveSelf());
    EXPECT_FALSE(called);
}

TEST_F(Dialogue, ADialogueOpenedOverAnotherStartsFromItsFirstLineAndOnlyItsCallbackRuns) {
    OpenRoom();
    int first = 0, second = 0;
    Chat()->OpenWindow(Talk({{0, "T_LINE_3"}, {1, "T_LINE_3"}, {1, "T_LINE_3"}}), [&] { ++first; });
    Frames(1);
    TapBox();
    TapBox();  // Pip on side 1, Ada greyed
    ASSERT_EQ(Chat()->m_nowIndex, 2);
    Chat()->OpenWindow(Talk({{1, "T_LINE_1"}, {0, "T_LINE_3"}}), [&] { ++second; });
    Chat()->Btn_ContentClick();  // the new one waits its frame like any other: nothing
    EXPECT_EQ(Chat()->m_nowIndex, 0);
    Frames(1);
    EXPECT_EQ(Chat()->m_nowIndex, 1);
    EXPECT_TRUE(Chat()->m_isTypeWord);
    Seconds(3.1f);
    // Pip's first line, on side 0 of a cleared box: nothing of Ada is left.
    EXPECT_EQ(Line(), "Thirty characters on one line.");
    EXPECT_EQ(Tag(0), "Pip");
    EXPECT_EQ(Tag(1), "");
    EXPECT_EQ(Portrait(1)->GetSprite(), nullptr);
    for (int i = 0; i < 3; ++i) TapBox();  // Ada, shown whole, then the close
    EXPECT_FALSE(Obj(kChat)->ActiveSelf());
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}
