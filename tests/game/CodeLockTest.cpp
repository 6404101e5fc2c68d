#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/BoxLockBase.h"
#include "game/framework/PMBase.h"
#include "game/framework/SPMBase.h"
#include "game/shell/UIRoot.h"
#include "tests/support/RoomHarness.h"

using namespace game;

namespace {

const std::string kLocks = "UIRoot/Missions/LockRoom/Room/";

struct CodeLocks : ::testing::Test, testing_support::RoomHarness {
    void SetUp() override { OpenRoom(MissionName::Mission6); }
    bool Shown(const std::string& path) { return Obj(kLocks + path)->ActiveInHierarchy(); }
    float StripY(const std::string& pop, int wheel) {
        return Obj(kLocks + pop + "/W" + std::to_string(wheel) + "/Window/Strip")->Layout().anchoredPosition.y;
    }
    std::string Cell(const std::string& pop, int wheel, int cell) {
        return Get<tr::Text>(kLocks + pop + "/W" + std::to_string(wheel) + "/Window/Strip/S" + std::to_string(cell))->GetText();
    }
    // The symbol of the strip's cell whose centre lies in the wheel's window, as a player reads it.
    std::string InWindow(const std::string& pop, int wheel) {
        const std::string window = kLocks + pop + "/W" + std::to_string(wheel) + "/Window";
        tr::SceneObject* strip = Obj(window + "/Strip");
        for (std::size_t i = 0; i < strip->ChildCount(); ++i) {
            tr::SceneObject* cell = strip->Child(i);
            tr::Vec2 centre = cell->Layout().LocalToWorld().Apply(cell->Layout().LocalRect().Center());
            if (Obj(window)->Layout().ContainsWorldPoint(centre)) return cell->GetComponent<tr::Text>()->GetText();
        }
        return "(none)";
    }
    void TurnBox(int wheel, int times) {
        for (int i = 0; i < times; ++i) Tap(kLocks + "BoxPop/Wheels/W" + std::to_string(wheel) + "/Touch");
    }
    BoxLockBase* Box() { return Get<BoxLockBase>(kLocks + "BoxPop"); }
    PMBase* Pad(const std::string& name = "PadPop") { return Get<PMBase>(kLocks + name); }
    std::string Line(const std::string& name = "PadPop") { return Get<tr::Text>(kLocks + name + "/Keypad/Display/Line")->GetText(); }
    void Key(const std::string& key, const std::string& pad = "PadPop") { Tap(kLocks + pad + "/Keypad/Key" + key); }
};

// A level's symbol lock: counts its successes and notes whether the popup was still shown.
struct CountingSymbols : SPMBase {
    int successes = 0;
    bool shownAtSuccess = true;
    void Success() override {
        ++successes;
        shownAtSuccess = Owner().ActiveInHierarchy();
    }
};

}  // namespace

TEST_F(CodeLocks, TheBoxOpensWhenItsWheelsStandOnTheCode) {
    Tap(kLocks + "OpenBox");
    Tap(kLocks + "BoxPop/Padlock");
    ASSERT_TRUE(Shown("BoxPop/Wheels"));
    EXPECT_EQ(UIRoot::Instance->m_PopCloseStacks.size(), 2u);  // the box and its wheels
    EXPECT_EQ(Cell("BoxPop/Wheels", 0, 3), "3");  // the strips carry the lock's symbols
    EXPECT_FLOAT_EQ(StripY("BoxPop/Wheels", 0), 600.0f);
    TurnBox(0, 2);
    TurnBox(1, 5);
    Frames(6);
    EXPECT_FLOAT_EQ(StripY("BoxPop/Wheels", 0), 60.0f * (10 - 4));
    EXPECT_EQ(Get<tr::Text>(kLocks + "BoxPop/Wheels/T1")->GetText(), "5");
    TurnBox(2, 9);  // 259: the touch areas stop at once, the box opens when the wheel comes to rest
    EXPECT_FALSE(Get<tr::Image>(kLocks + "BoxPop/Wheels/W0/Touch")->Clickable());
    EXPECT_FALSE(Box()->m_IsPasswordOver);
    Frames(6);
    EXPECT_TRUE(Box()->m_IsPasswordOver);
    EXPECT_FALSE(Shown("BoxPop/Wheels"));  // its own close action ran
    EXPECT_TRUE(Shown("BoxPop"));
    EXPECT_FALSE(Get<tr::Image>(kLocks + "BoxPop/Padlock")->Clickable());
    Seconds(1);
    EXPECT_FLOAT_EQ(Get<tr::Image>(kLocks + "BoxPop/Open")->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(Get<tr::Image>(kLocks + "BoxPop/Closed")->Alpha(), 0.0f);
    Tap(kLocks + "BoxPop/Done");
    EXPECT_FALSE(Shown("BoxPop"));
}

TEST_F(CodeLocks, AWheelWrapsRoundAndTwoQuickTouchesEndTwoStepsOn) {
    Tap(kLocks + "OpenBox");
    Tap(kLocks + "BoxPop/Padlock");
    Box()->m_myKey[0] = 9;  // as if turned nine times
    Box()->Btn_PasswordItemClick(0);
    EXPECT_EQ(Box()->m_myKey[0], 0);
    Seconds(0.1f);
    EXPECT_FLOAT_EQ(StripY("BoxPop/Wheels", 0), 600.0f);
    Box()->Btn_PasswordItemClick(1);
    Box()->Btn_PasswordItemClick(1);  // the first slide jumps to its end, the second starts
    EXPECT_EQ(Box()->m_myKey[1], 2);
    EXPECT_FLOAT_EQ(StripY("BoxPop/Wheels", 1), 480.0f);
    Seconds(0.1f);
    EXPECT_FLOAT_EQ(StripY("BoxPop/Wheels", 1), 360.0f);
}

TEST_F(CodeLocks, TheBoxCodeIsThePositionsForAsManyPlacesAsItHasTexts) {
    Box()->m_NumCount = 13;
    Box()->m_CorrectKey = "1200";
    Box()->m_myKey = {11, 0, 0, 7};  // one value more than there are texts: it does not count
    Box()->Btn_PasswordItemClick(0);  // 12, 0, 0 -> "1200"
    Seconds(0.15f);
    EXPECT_TRUE(Box()->m_IsPasswordOver);
}

TEST_F(CodeLocks, ClosingTheWheelsKeepsThemWhereTheyStoodAndDoneWaitsForTheCode) {
    Tap(kLocks + "OpenBox");
    Tap(kLocks + "BoxPop/Padlock");
    TurnBox(1, 3);
    Tap("UIRoot/Top/PopClose");
    EXPECT_FALSE(Shown("BoxPop/Wheels"));
    EXPECT_TRUE(Shown("BoxPop"));
    Tap(kLocks + "BoxPop/Done");  // not solved: nothing
    EXPECT_TRUE(Shown("BoxPop"));
    Tap(kLocks + "BoxPop/Padlock");
    EXPECT_EQ(Box()->m_myKey[1], 3);
    EXPECT_FLOAT_EQ(StripY("BoxPop/Wheels", 1), 60.0f * (10 - 6));
}

TEST_F(CodeLocks, ClosingDuringTheLastSlideLeavesTheBoxOpenInItsCloseUp) {
    struct Case {
        const char* what;
        std::function<void(CodeLocks&)> close;
        bool boxShown;
    };
    const Case cases[] = {
        {"the close button", [](CodeLocks& t) { t.Tap("UIRoot/Top/PopClose"); }, true},
        {"back", [](CodeLocks& t) { t.Back(); }, true},
        {"back twice", [](CodeLocks& t) {
             t.Back();
             t.Back();
         }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenRoom(MissionName::Mission6);
        Tap(kLocks + "OpenBox");
        Tap(kLocks + "BoxPop/Padlock");
        TurnBox(0, 2);
        TurnBox(1, 5);
        TurnBox(2, 8);
        Frames(6);
        tr::LogCapture log;
        TurnBox(2, 1);  // 259: the last wheel starts its 0.1-s slide
        c.close(*this);
        EXPECT_FALSE(Shown("BoxPop/Wheels"));
        Seconds(0.2f);
        EXPECT_TRUE(Box()->m_IsPasswordOver);
        EXPECT_EQ(Shown("BoxPop"), c.boxShown);
        EXPECT_EQ(log.Count(tr::LogKind::Error), 0) << (log.Lines().empty() ? "" : log.Lines()[0].message);
        Seconds(1);
        EXPECT_FLOAT_EQ(Get<tr::Image>(kLocks + "BoxPop/Open")->Alpha(), 1.0f);  // open when it is seen again
    }
}

TEST_F(CodeLocks, ThePadlockTouchedWhileTheWheelsShowAddsNoSecondStep) {
    Tap(kLocks + "OpenBox");
    Box()->Btn_OpenPasswords();
    Box()->Btn_OpenPasswords();
    EXPECT_EQ(UIRoot::Instance->m_PopCloseStacks.size(), 2u);  // the box and its wheels, once
    Tap("UIRoot/Top/PopClose");
    EXPECT_FALSE(Shown("BoxPop/Wheels"));
    Tap("UIRoot/Top/PopClose");  // the next step back is the box itself
    EXPECT_FALSE(Shown("BoxPop"));
}

TEST_F(CodeLocks, BadWheelDataIsLoggedAndChangesNothing) {
    struct Case {
        const char* what;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"no wheel 7", [&] { Box()->Btn_PasswordItemClick(7); }},
        {"no wheel -1", [&] { Box()->Btn_PasswordItemClick(-1); }},
        {"no code is set", [&] {
             Box()->m_CorrectKey.clear();
             Box()->Btn_PasswordItemClick(0);
         }},
        {"the alphabet is empty", [&] {
             Get<SPMBase>(kLocks + "SymbolPop")->m_ChooseNum.clear();
             Get<SPMBase>(kLocks + "SymbolPop")->Btn_ItemClick(0);
         }},
        {"no code is set", [&] {
             Pad()->m_CorrectKeys.clear();
             Pad()->Btn_Right();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenRoom(MissionName::Mission6);
        std::vector<int> boxKeys = Box()->m_myKey;
        std::vector<int> symbolKeys = Get<SPMBase>(kLocks + "SymbolPop")->m_myKey;
        tr::LogCapture log;
        c.act();
        Seconds(0.2f);
        EXPECT_TRUE(log.Contains(c.what, tr::LogKind::Error));
        EXPECT_EQ(Box()->m_myKey, boxKeys);
        EXPECT_EQ(Get<SPMBase>(kLocks + "SymbolPop")->m_myKey, symbolKeys);
        EXPECT_FALSE(Box()->m_IsPasswordOver);
    }
}

TEST_F(CodeLocks, TheKeypadAcceptsAsSoonAsTheCodeIsTyped) {
    Tap(kLocks + "OpenPad");
    for (const char* k : {"1", "2", "3"}) Key(k);
    EXPECT_EQ(Line(), "123");
    Key("Back");
    Key("Back");
    EXPECT_EQ(Line(), "1");
    Key("Clear");
    EXPECT_EQ(Line(), "");
    Key("Back");  // an empty line stays empty
    EXPECT_EQ(Line(), "");
    for (const char* k : {"1", "2", "3", "4"}) Key(k);
    EXPECT_FALSE(Get<tr::Image>(kLocks + "PadPop/Keypad/Key5")->Clickable());
    Seconds(0.55f);  // the line turns into a check mark, then the keys fade
    EXPECT_EQ(Line(), "✓");
    Seconds(1.05f);
    EXPECT_FLOAT_EQ(Get<tr::Image>(kLocks + "PadPop/Keypad/Key5")->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(Get<tr::Text>(kLocks + "PadPop/Keypad/Key5/Caption")->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(Get<tr::Text>(kLocks + "PadPop/Keypad/Display/Line")->Alpha(), 0.0f);
}

TEST_F(CodeLocks, AnOverlongLineNeverMatchesUntilShortened) {
    Tap(kLocks + "OpenConfirmPad");
    PMBase* pad = Pad("ConfirmPadPop");
    for (const char* k : {"1", "2", "3", "4", "5"}) pad->Btn_SetNum(k);  // past the code (the keys froze at 1234)
    Key("Right", "ConfirmPadPop");
    Seconds(0.6f);
    EXPECT_EQ(Line("ConfirmPadPop"), "12345");
    Key("Back", "ConfirmPadPop");  // back at the code: deleting does not test it
    Seconds(0.6f);
    EXPECT_EQ(Line("ConfirmPadPop"), "1234");
    Key("Right", "ConfirmPadPop");
    Seconds(0.55f);
    EXPECT_EQ(Line("ConfirmPadPop"), "✓");
}

TEST_F(CodeLocks, BackOrClearAfterTheCodeLeaveTheKeypadUsable) {
    // The confirm pad (code 1234) stops its keys when the code is typed; the player then mends the line.
    struct Case {
        const char* what;
        const char* mend;
        std::vector<const char*> retype;
    };
    const Case cases[] = {
        {"back", "Back", {"4"}},
        {"clear", "Clear", {"1", "2", "3", "4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenRoom(MissionName::Mission6);
        Tap(kLocks + "OpenConfirmPad");
        for (const char* k : {"1", "2", "3", "4"}) Key(k, "ConfirmPadPop");
        ASSERT_FALSE(Get<tr::Image>(kLocks + "ConfirmPadPop/Keypad/Key4")->Clickable());
        Key(c.mend, "ConfirmPadPop");
        EXPECT_TRUE(Get<tr::Image>(kLocks + "ConfirmPadPop/Keypad/Key4")->Clickable());
        for (const char* k : c.retype) Key(k, "ConfirmPadPop");  // through real taps on the keys
        EXPECT_EQ(Line("ConfirmPadPop"), "1234");
        EXPECT_FALSE(Get<tr::Image>(kLocks + "ConfirmPadPop/Keypad/Key4")->Clickable());
        Key("Right", "ConfirmPadPop");
        Seconds(0.55f);
        EXPECT_EQ(Line("ConfirmPadPop"), "✓");
    }
}

TEST_F(CodeLocks, OnceTheCodeIsAcceptedClearBringsNoKeyBack) {
    Tap(kLocks + "OpenPad");
    for (const char* k : {"1", "2", "3", "4"}) Key(k);  // accepted at once: the check mark is being written
    Pad()->Btn_Clear();
    EXPECT_FALSE(Get<tr::Image>(kLocks + "PadPop/Keypad/Key5")->Clickable());
    Seconds(1.6f);
    EXPECT_FALSE(Get<tr::Image>(kLocks + "PadPop/Keypad/Key5")->Clickable());
    EXPECT_FLOAT_EQ(Get<tr::Image>(kLocks + "PadPop/Keypad/Key5")->Alpha(), 0.0f);
}

TEST_F(CodeLocks, AKeypadWithoutAutoSuccessWaitsForConfirmAndIgnoresCase) {
    PMBase* pad = Pad("ConfirmPadPop");
    pad->m_CorrectKeys = "Ab7";
    pad->Open();
    pad->Btn_SetNum("a");
    pad->Btn_SetNum("B");
    pad->Btn_SetNum("7");
    EXPECT_EQ(Line("ConfirmPadPop"), "aB7");  // shown as typed
    EXPECT_FALSE(Get<tr::Image>(kLocks + "ConfirmPadPop/Keypad/Key1")->Clickable());  // matched
    Seconds(0.6f);
    EXPECT_EQ(Line("ConfirmPadPop"), "aB7");  // but no check mark before confirming
    pad->Btn_Right();
    Seconds(0.3f);
    pad->Btn_Right();  // again while writing: the first mark completes and a second one starts
    EXPECT_EQ(Line("ConfirmPadPop"), "✓");
    Seconds(0.55f);
    Seconds(1.05f);
    EXPECT_FLOAT_EQ(Get<tr::Image>(kLocks + "ConfirmPadPop/Keypad/Key1")->Alpha(), 0.0f);
}

TEST_F(CodeLocks, SymbolWheelsCloseTheirPopupAndSucceedWhenTheLastWheelRests) {
    Tap(kLocks + "OpenSymbols");
    SPMBase* lock = Get<SPMBase>(kLocks + "SymbolPop");
    EXPECT_EQ(Cell("SymbolPop", 0, 1), "B");
    EXPECT_EQ(Cell("SymbolPop", 0, 4), "");  // four symbols on a ten-cell strip
    EXPECT_FLOAT_EQ(StripY("SymbolPop", 1), 60.0f * (4 - 2));  // stands where m_myKey says
    // a B c -> B c D: the code is case-sensitive, "bcd" would not do.
    Tap(kLocks + "SymbolPop/W0/Touch");
    Tap(kLocks + "SymbolPop/W1/Touch");
    EXPECT_TRUE(Shown("SymbolPop"));
    Tap(kLocks + "SymbolPop/W2/Touch");
    EXPECT_FALSE(Shown("SymbolPop"));  // closed at once
    EXPECT_FALSE(Get<tr::Image>(kLocks + "SymbolPop/W0/Touch")->Clickable());
    EXPECT_EQ(lock->m_myKey, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(UIRoot::Instance->m_PopCloseStacks.empty());
}

TEST_F(CodeLocks, AWheelWithFewerThanTenSymbolsShowsTheOneItStandsOnInItsWindow) {
    Tap(kLocks + "OpenSymbols");
    // Where a cell's centre lies in the wheel window's own units (0 is the window's middle).
    auto offset = [&](int wheel, int cell) {
        const std::string w = kLocks + "SymbolPop/W" + std::to_string(wheel) + "/Window";
        tr::SceneObject* label = Obj(w + "/Strip/S" + std::to_string(cell));
        tr::Vec2 world = label->Layout().LocalToWorld().Apply(label->Layout().LocalRect().Center());
        tr::Affine toWindow;
        EXPECT_TRUE(Obj(w)->Layout().LocalToWorld().Inverse(toWindow));
        return toWindow.Apply(world).y - Obj(w)->Layout().LocalRect().Center().y;
    };
    SPMBase* lock = Get<SPMBase>(kLocks + "SymbolPop");
    for (int wheel : {0, 1, 2}) EXPECT_NEAR(offset(wheel, lock->m_myKey[wheel]), 0, 0.5f) << "wheel " << wheel;
    Tap(kLocks + "SymbolPop/W2/Touch");  // c -> D
    Seconds(0.3f);
    EXPECT_NEAR(offset(2, 3), 0, 0.5f);
}

TEST_F(CodeLocks, TheSuccessHookRunsOnceTheSlideEndsWithThePopupAlreadyClosed) {
    SPMBase* base = Get<SPMBase>(kLocks + "SymbolPop");
    auto* lock = Obj(kLocks + "SymbolPop")->AddComponent<CountingSymbols>();
    lock->m_ItemTriggers = base->m_ItemTriggers;
    lock->m_ContentTrans = base->m_ContentTrans;
    lock->m_CorrectKey = base->m_CorrectKey;
    lock->m_ChooseNum = base->m_ChooseNum;
    lock->m_myKey = base->m_myKey;
    lock->m_ItemSpace = base->m_ItemSpace;
    lock->Open();  // the stand-in opens the popup, so its own close action is the one on the stack
    for (int wheel : {0, 1, 2}) lock->Btn_ItemClick(wheel);
    EXPECT_FALSE(Shown("SymbolPop"));
    EXPECT_EQ(lock->successes, 0);
    Seconds(0.12f);
    EXPECT_EQ(lock->successes, 1);
    EXPECT_FALSE(lock->shownAtSuccess);
}

TEST_F(CodeLocks, EveryWheelShowsTheSymbolOfItsPositionWhateverTheSizeOfItsAlphabet) {
    // Four symbols on a ten-cell strip and ten digits: the window shows what the lock reads.
    Tap(kLocks + "OpenSymbols");
    SPMBase* symbols = Get<SPMBase>(kLocks + "SymbolPop");
    for (int turn = 0; turn < 5; ++turn) {
        for (int wheel = 0; wheel < 3; ++wheel)
            EXPECT_EQ(InWindow("SymbolPop", wheel), symbols->m_ChooseNum[symbols->m_myKey[wheel]]) << "turn " << turn << ", wheel " << wheel;
        if (!Shown("SymbolPop")) break;
        Tap(kLocks + "SymbolPop/W0/Touch");
        Seconds(0.2f);
    }
    Tap("UIRoot/Top/PopClose");
    Tap(kLocks + "OpenBox");
    Tap(kLocks + "BoxPop/Padlock");
    TurnBox(1, 3);
    Seconds(0.2f);
    for (int wheel = 0; wheel < 3; ++wheel) EXPECT_EQ(InWindow("BoxPop/Wheels", wheel), std::to_string(Box()->m_myKey[wheel]));
}
