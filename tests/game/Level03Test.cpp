/*
 * Plays the third level through its shipped prefab with simulated taps and elapsed time, then
 * checks what the player would see: picture alphas, touchable areas, bag contents and open views.
 * The fixture opens the room before a test body runs, and its helpers turn short object paths,
 * chain digits and telephone numbers into touches. A view has to be opened, and often its
 * animation waited out, before its pieces can be touched, so the waits between taps are part of
 * what is tested. One test at the end builds its own engine and a temporary prefab instead, to
 * check how broken level data is reported.
 */
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameAssetCheck.h"
#include "game/framework/PlayFrameBySprites.h"
#include "game/levels/level03/Mission3.h"
#include "game/levels/level03/Panel3_Door.h"
#include "game/levels/level03/Pop3_Book.h"
#include "game/levels/level03/PopBag3_StickLight.h"
#include "game/levels/level03/RouletteOldPhone.h"
#include "game/shell/UIRoot.h"
#include "tests/support/RoomHarness.h"
#include "tests/support/TempAssets.h"

using namespace game;

namespace {

const std::string kLevel = "UIRoot/Missions/Mission3/Room/";
const std::string kDoor = kLevel + "DoorPanel/";
const std::string kStick = kLevel + "StickPop/";

// The shipped level 3, with its story read and its pieces at hand.
struct Level3 : ::testing::Test, testing_support::RoomHarness {
    void SetUp() override {
        levelAssets[MissionName::Mission3] = "Prefabs/Missions/Mission3";
        OpenRoom(MissionName::Mission3);
    }
    // Takes a path below the room, whereas kDoor and kStick are already full paths meant for Obj,
    // Tap, Get and Reaches; passing one of those here would put the room prefix in twice.
    tr::Image* Image(const std::string& path) { return Get<tr::Image>(kLevel + path); }
    float Alpha(const std::string& path) { return Image(path)->Alpha(); }
    // Hands an item to the bag, as if picked up.
    void Give(const std::string& name, ItemType type = ItemType::Normal) {
        Bag()->GetItem(std::make_shared<ItemInfo>(name, type));
        Seconds(0.5f);
    }
    void Hold(const std::string& name) {
        // Gives the item only when it is missing, so holding the same item again does not put a
        // second one in the bag and upset the counts.
        if (!InBag(name)) Give(name);
        TapItem(name);
        // An ASSERT inside a helper leaves only the helper: the failure is recorded, but the
        // calling test runs on. The same goes for the other opening helpers.
        ASSERT_EQ(Selected(), name);
    }
    // Counts the close actions waiting on the UI root. A popup opened and closed properly brings
    // it back to 0, so a leftover or doubled action shows up here.
    std::size_t Pops() { return UIRoot::Instance->m_PopCloseStacks.size(); }
    int Errors(const tr::LogCapture& log) {
        int n = 0;
        for (const auto& l : log.Lines()) n += l.kind == tr::LogKind::Error;
        return n;
    }

    // ---- the stick's popup
    PopBag3_StickLight* StickPop() { return Get<PopBag3_StickLight>(kLevel + "StickPop"); }
    void OpenStickPop() {
        // The BagPop type matters: the stick's popup is opened by selecting the stick in the bag,
        // not by touching anything in the room.
        if (!InBag("Stick")) Give("Stick", ItemType::BagPop);
        TapItem("Stick");
        ASSERT_TRUE(Obj(kStick)->ActiveSelf());
    }
    // The same touch does different things as the stick advances: it readies the stick, then wraps
    // it if the paper is selected, then takes the light.
    void TouchStick() { Tap(kStick + "Stick"); }

    // ---- the door
    Panel3_Door* Door() { return Get<Panel3_Door>(kLevel + "DoorPanel"); }
    // Index 0 is the left chain and 1 the right, the same numbering as the characters of a pull
    // order. A pull changes the y size; the x size is the width of the touch area.
    float Length(int i) { return Obj(kDoor + (i == 0 ? "ChainLeft" : "ChainRight"))->Layout().Size().y; }
    float Width(int i) { return Obj(kDoor + (i == 0 ? "ChainLeft" : "ChainRight"))->Layout().Size().x; }
    // The pointer is meant for comparison only: the same pointer a while later means the gear
    // shows the same frame, so it has stood still.
    const tr::Sprite* GearFrame(int i) {
        auto* gear = Get<tr::Image>(kDoor + (i == 0 ? "GearLeft" : "GearRight"));
        return gear->ActiveSprite().get();
    }
    void OpenDoorPanel() {
        Tap(kLevel + "Door");
        Seconds(1.5f);  // the dark mask lifts
        ASSERT_TRUE(Reaches(kDoor + "ChainLeft"));
    }
    // Expects '0' for left; any other character pulls the right chain.
    void Pull(char chain) { Tap(kDoor + (chain == '0' ? "ChainLeft" : "ChainRight")); }
    // Pulls follow each other without a wait, so each one arrives while the one before it is still
    // running and relies on that one being finished at once.
    void Pulls(const std::string& order) {
        for (char c : order) Pull(c);
    }

    // ---- the telephone
    RouletteOldPhone* Phone() { return Get<RouletteOldPhone>(kLevel + "PhonePop"); }
    // Puts a bar after each of the four places, so empty places stay visible: three digits entered
    // read "3|1|4||" and a cleared display reads "||||".
    std::string Display() {
        std::string s;
        for (int i = 0; i < 4; ++i) s += Get<tr::Text>(kLevel + "PhonePop/P" + std::to_string(i) + "/Symbol")->GetText() + "|";
        return s;
    }
    // Layouts give canvas positions, but the pointer is fed in screen positions, so each finger
    // position passes through the camera.
    tr::Vec2 Screen(tr::Vec2 canvas) { return engine->MainCamera().WorldToScreen(canvas); }
    // A finger in the hole of `digit` (1 … 9, 0 for ten) turns it round to the finger stop and lets go.
    void DialDigit(int digit) {
        tr::SceneObject* wheel = Obj(kLevel + "PhonePop/Dial/Wheel");
        tr::Vec2 c = wheel->Layout().LocalToWorld().Apply(wheel->Layout().LocalRect().Center());
        // Zero is the tenth hole, so it needs the longest turn: 10 steps of 32 degrees make 320.
        int k = digit == 0 ? 10 : digit;
        // Gives the canvas point 150 units from the wheel's centre at an angle in degrees, with 0
        // along the x axis and 90 along the y axis, where the turn ends.
        auto at = [&](float deg) {
            float r = deg * std::numbers::pi_v<float> / 180.0f;
            return c + tr::Vec2{std::cos(r), std::sin(r)} * 150.0f;
        };
        // Hole k lies 32 degrees times k before the stop at 90. Digit 3 starts at 90 - 96 = -6
        // degrees, digit 0 at 90 - 320 = -230.
        float from = 90.0f - 32.0f * k;
        platform.input.SetPointer(true, Screen(at(from)));
        Frames(1);
        // The finger moves 5 degrees a frame because a single jump would be ambiguous: going from
        // -230 straight to 90 looks the same as turning 40 degrees the other way.
        for (float d = 5; d < 32.0f * k; d += 5) {
            platform.input.SetPointer(true, Screen(at(from + d)));
            Frames(1);
        }
        // The loop stops short of the full turn, for digit 3 at 95 of 96 degrees, so the last
        // position is set exactly on the stop.
        platform.input.SetPointer(true, Screen(at(90)));
        Frames(1);
        // The release is reported at the stop itself, so letting go adds no further movement.
        platform.input.SetPointer(false, Screen(at(90)));
        Frames(10);
    }
    void Dial(const std::string& number) {
        // Takes digits only; each character is turned into its value by subtracting '0'.
        for (char d : number) DialDigit(d - '0');
    }
    void OpenPhone() {
        Tap(kLevel + "Telephone");
        ASSERT_TRUE(Obj(kLevel + "PhonePop")->ActiveSelf());
    }
};

}  // namespace

// ---- the hammock and the basket -------------------------------------------------------------

TEST_F(Level3, ThePillowHidesTheStickAndTheStickIsTakenOnce) {
    Tap(kLevel + "Hammock");
    Seconds(1.5f);
    EXPECT_FALSE(Reaches(kLevel + "HammockPanel/Stick")) << "the pillow lies over it";
    Tap(kLevel + "HammockPanel/Pillow");
    ASSERT_TRUE(Reaches(kLevel + "HammockPanel/Stick"));
    Tap(kLevel + "HammockPanel/Stick");
    // The second tap comes before the fade has finished, when a stick that still took touches
    // would be picked up twice.
    Tap(kLevel + "HammockPanel/Stick");
    Seconds(1.2f);
    EXPECT_EQ(CountInBag("Stick"), 1);
    // Index 0 is the stick because nothing else has been picked up. Its type must be BagPop, or
    // selecting it would not open the popup that the rest of the puzzle needs.
    EXPECT_EQ(Bag()->m_items[0]->m_Info->m_ItemType, ItemType::BagPop);
    EXPECT_FLOAT_EQ(Alpha("HammockPanel/Stick"), 0.0f);
}

TEST_F(Level3, TheBasketSwingsOncePerTouchAndATouchWhileItSwingsChangesNothing) {
    tr::SceneObject* basket = Obj(kLevel + "Basket");
    EXPECT_FLOAT_EQ(basket->Layout().rotation, 0.0f) << "still until touched";
    Tap(kLevel + "Basket");
    Seconds(1.0f);
    float swinging = basket->Layout().rotation;
    EXPECT_NE(swinging, 0.0f);
    Tap(kLevel + "Basket");  // mid-swing: no restart from the beginning
    // This is a little over 3.2 s after the first touch but only about 2.2 s after the second. A
    // restarted 3 s swing would still be moving here.
    Seconds(2.2f);
    EXPECT_NEAR(basket->Layout().rotation, 0.0f, 0.01f) << "the first swing ran out in its 3 s";
    Tap(kLevel + "Basket");
    Seconds(0.5f);
    EXPECT_NE(basket->Layout().rotation, 0.0f) << "at rest it swings again";
}

// ---- the stick's popup ----------------------------------------------------------------------

TEST_F(Level3, ThePaperBeforeTheStagesIsKeptAndWrapsOnlyOnTheLastStage) {
    Give("Paper");
    OpenStickPop();
    Hold("Paper");
    TouchStick();  // the stick is not ready yet: this touch readies it, the paper stays
    // The stages change by a fade of about a second, so the waits of 1.1 s let it finish before
    // alphas are compared or the stick is touched again.
    Seconds(1.1f);
    EXPECT_TRUE(InBag("Paper"));
    EXPECT_FALSE(StickPop()->IsSetPaper());
    EXPECT_FLOAT_EQ(Alpha("StickPop/Stage1"), 1.0f);
    EXPECT_FLOAT_EQ(Alpha("StickPop/Stage2"), 0.0f);
    // The test does not insist on whether the first touch leaves the paper selected; it taps the
    // paper again only if the selection was dropped.
    if (Selected() != "Paper") Hold("Paper");
    TouchStick();
    Seconds(1.1f);
    EXPECT_FALSE(InBag("Paper"));
    EXPECT_TRUE(StickPop()->IsSetPaper());
    EXPECT_FLOAT_EQ(Alpha("StickPop/Stage0"), 0.0f);
    EXPECT_FLOAT_EQ(Alpha("StickPop/Stage1"), 0.0f);
    EXPECT_FLOAT_EQ(Alpha("StickPop/Stage2"), 1.0f);
}

TEST_F(Level3, OnTheLastStageOnlyThePaperWrapsTheStick) {
    // The light is handed over in advance as a wrong item. Its count staying at 1 later shows both
    // that it was not used up and that the stick did not give out another.
    Give("Light");
    OpenStickPop();
    TouchStick();
    Seconds(1.1f);
    // The empty string stands for touching with nothing selected, so Hold is skipped for it.
    for (const char* wrong : {"", "Light"}) {
        if (*wrong) Hold(wrong);
        TouchStick();
        Seconds(1.1f);
        EXPECT_FALSE(StickPop()->IsSetPaper()) << "with '" << wrong << "' selected";
        EXPECT_FLOAT_EQ(Alpha("StickPop/Stage2"), 0.0f);
        EXPECT_EQ(CountInBag("Light"), 1);
        EXPECT_TRUE(Obj(kStick)->ActiveSelf());
    }
}

TEST_F(Level3, TheLightIsTakenOnceAndThePopupClosesASecondLaterTakingTheStickWithIt) {
    Give("Paper");
    OpenStickPop();
    TouchStick();
    Seconds(1.1f);
    Hold("Paper");
    TouchStick();
    Seconds(1.1f);
    TouchStick();  // takes the light; the wrapped stick fades for 1 s
    TouchStick();
    Seconds(0.5f);
    TouchStick();
    EXPECT_TRUE(Obj(kStick)->ActiveSelf()) << "still fading";
    EXPECT_TRUE(InBag("Stick"));
    // About 1.1 s after the light was taken, but only 0.6 s after the last touch. If that touch
    // had restarted the fade, the popup would still be open.
    Seconds(0.6f);
    EXPECT_FALSE(Obj(kStick)->ActiveSelf());
    EXPECT_FALSE(InBag("Stick"));
    EXPECT_EQ(CountInBag("Light"), 1);
    EXPECT_EQ(Pops(), 0u);
}

TEST_F(Level3, ClosingThePopupDuringTheLightsFadeStillTakesTheStickAway) {
    Give("Paper");
    OpenStickPop();
    TouchStick();
    Seconds(1.1f);
    Hold("Paper");
    TouchStick();
    Seconds(1.1f);
    TouchStick();
    Seconds(0.3f);
    Tap("UIRoot/Top/PopClose");
    // The popup was closed 0.3 s into the fade, so this wait runs past the moment when the fade
    // would have closed it by itself.
    Seconds(1.0f);
    EXPECT_FALSE(Obj(kStick)->ActiveSelf());
    EXPECT_FALSE(InBag("Stick"));
    EXPECT_EQ(CountInBag("Light"), 1);
    EXPECT_EQ(Pops(), 0u) << "the late fade closes nothing else";
}

TEST_F(Level3, SelectingTheStickAgainWhileItsPopupShowsPushesNoSecondCloseAction) {
    Give("Paper");
    OpenStickPop();
    EXPECT_EQ(Pops(), 1u);
    Hold("Paper");  // the paper can be chosen with the popup open: it opens no big view
    EXPECT_TRUE(Obj(kStick)->ActiveSelf());
    // Selecting the stick is what opens its popup, so doing it with the popup already open must
    // change the selection without stacking another close action.
    TapItem("Stick");
    EXPECT_EQ(Selected(), "Stick");
    EXPECT_EQ(Pops(), 1u);
    Tap("UIRoot/Top/PopClose");
    EXPECT_FALSE(Obj(kStick)->ActiveSelf());
    EXPECT_EQ(Pops(), 0u);
    // Closing by hand before the light is taken keeps the stick, unlike the close that follows
    // taking the light.
    EXPECT_TRUE(InBag("Stick"));
    EXPECT_EQ(Selected(), "");
}

// ---- the round table ------------------------------------------------------------------------

TEST_F(Level3, OnlyTheLightLightsTheTableAndTheRoomShowsIt) {
    Tap(kLevel + "Table");
    for (const char* wrong : {"", "Paper"}) {
        if (*wrong) Hold(wrong);
        Tap(kLevel + "TablePop/Top");
        Seconds(1.1f);
        EXPECT_FLOAT_EQ(Alpha("TablePop/Lit"), 0.0f) << "with '" << wrong << "' selected";
        EXPECT_FLOAT_EQ(Alpha("Light"), 0.0f);
    }
    EXPECT_TRUE(InBag("Paper"));
    Hold("Light");
    Tap(kLevel + "TablePop/Top");
    // Checked before any wait: the room's picture switches immediately, while the one in the
    // close-up needs its fade.
    EXPECT_FLOAT_EQ(Alpha("Light"), 1.0f) << "the room at once";
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(Alpha("TablePop/Lit"), 1.0f);
    // The lit picture must not take touches once it has faded in.
    EXPECT_FALSE(Image("TablePop/Lit")->Clickable());
    EXPECT_FALSE(InBag("Light"));
}

// ---- the telephone and its box --------------------------------------------------------------

TEST_F(Level3, TheNumberOpensTheBoxOnceAndItsPaperCanBeTaken) {
    EXPECT_FALSE(Reaches(kLevel + "Paper")) << "shut in the box";
    OpenPhone();
    Dial("3142");
    EXPECT_FALSE(Obj(kLevel + "PhonePop")->ActiveSelf()) << "the close-up closes on the number";
    EXPECT_TRUE(Phone()->IsSolved());
    EXPECT_FLOAT_EQ(Alpha("BoxOpen"), 1.0f);
    // The lid fades for about a second after the number is accepted; until then it may still cover
    // the paper.
    Seconds(1.1f);
    ASSERT_TRUE(Reaches(kLevel + "Paper")) << "the faded lid lets the touch through";
    Tap(kLevel + "Paper");
    Tap(kLevel + "Paper");
    Seconds(0.5f);
    EXPECT_EQ(CountInBag("Paper"), 1);
    // The number again: the dial stays usable, the box stays as it is and nothing more comes out.
    OpenPhone();
    Seconds(1.2f);
    Dial("3142");
    Seconds(1.2f);
    EXPECT_TRUE(Obj(kLevel + "PhonePop")->ActiveSelf()) << "a second success would close it again";
    // The fourth digit completes an entry even when the box is already open, so the display still
    // empties and the dial can be used again.
    EXPECT_EQ(Display(), "||||");
    EXPECT_FALSE(Image("Paper")->Clickable());
    EXPECT_EQ(CountInBag("Paper"), 1);
}

TEST_F(Level3, AFullWrongNumberBlinksClearsAndLeavesTheBoxShut) {
    OpenPhone();
    Dial("314");
    EXPECT_EQ(Display(), "3|1|4||");
    Dial("3");
    // All four digits stay readable right after the last one is dialled; they are cleared by the
    // blink, which the next wait runs out.
    EXPECT_EQ(Display(), "3|1|4|3|");
    Seconds(1.2f);
    EXPECT_EQ(Display(), "||||");
    EXPECT_TRUE(Obj(kLevel + "PhonePop")->ActiveSelf());
    EXPECT_FALSE(Phone()->IsSolved());
    EXPECT_FLOAT_EQ(Alpha("BoxCover"), 1.0f);
    EXPECT_FALSE(Image("Paper")->Clickable());
    Dial("3142");
    EXPECT_TRUE(Phone()->IsSolved()) << "the next entry starts afresh";
}

// ---- the book -------------------------------------------------------------------------------

TEST_F(Level3, ThePageTurnsForwardAndBackAndTakesNoTouchWhileItTurns) {
    Pop3_Book* book = Get<Pop3_Book>(kLevel + "BookPop");
    Tap(kLevel + "Book");
    Tap(kLevel + "BookPop/Page1");
    // The page state changes when the forward turn begins, not when it ends, as the page is still
    // refusing touches here.
    EXPECT_FALSE(book->IsPage1());
    EXPECT_FALSE(Image("BookPop/Page1")->Clickable());
    Tap(kLevel + "BookPop/Page1");  // mid-turn: not taken
    Seconds(0.35f);
    // Had the mid-turn touch been taken, the book would have turned back and this would be true.
    EXPECT_FALSE(book->IsPage1());
    EXPECT_FLOAT_EQ(Alpha("BookPop/Page2"), 1.0f);
    EXPECT_FLOAT_EQ(Alpha("BookPop/Next0"), 0.0f);
    EXPECT_FLOAT_EQ(Alpha("BookPop/Next1"), 0.0f);
    ASSERT_TRUE(Image("BookPop/Page1")->Clickable());
    Tap(kLevel + "BookPop/Page1");
    Seconds(0.25f);
    EXPECT_FALSE(Image("BookPop/Page1")->Clickable()) << "turning back takes 0.4 s";
    // Together with the wait before it this makes at least 0.45 s, past the 0.4 s turn; at 0.25 s
    // the page was still turning.
    Seconds(0.2f);
    EXPECT_TRUE(book->IsPage1());
    EXPECT_FLOAT_EQ(Alpha("BookPop/Page2"), 0.0f);
    EXPECT_FLOAT_EQ(Alpha("BookPop/Pre0"), 0.0f);
    EXPECT_FLOAT_EQ(Alpha("BookPop/Pre1"), 0.0f);
    EXPECT_TRUE(Image("BookPop/Page1")->Clickable());
}

TEST_F(Level3, ClosingTheBookMidTurnLeavesItReadableWhenOpenedAgain) {
    Tap(kLevel + "Book");
    Tap(kLevel + "BookPop/Page1");
    // Three frames are far shorter than the turn, so the view closes with the turn unfinished.
    Frames(3);
    Tap("UIRoot/Top/PopClose");
    Seconds(1.0f);
    Tap(kLevel + "Book");
    Seconds(0.5f);
    EXPECT_TRUE(Image("BookPop/Page1")->Clickable());
    // The interrupted turn counts as done: the second page is fully shown, not left half faded.
    EXPECT_FLOAT_EQ(Alpha("BookPop/Page2"), 1.0f);
    // Adding the two alphas checks both in-between pictures at once.
    EXPECT_FLOAT_EQ(Alpha("BookPop/Next0") + Alpha("BookPop/Next1"), 0.0f);
}

// ---- the chained door -----------------------------------------------------------------------

TEST_F(Level3, APullLengthensItsChainAlongItsLengthWhileItsGearTurns) {
    OpenDoorPanel();
    const float rest = Door()->RestLength(0), width = Width(0);
    const tr::Sprite* still = GearFrame(0);
    Seconds(0.5f);
    EXPECT_EQ(GearFrame(0), still) << "the gears do not turn on their own";
    Pull('0');
    // With the tap's own two frames this is about 0.13 s, inside the 0.2 s that a pull takes.
    Frames(6);
    EXPECT_NE(GearFrame(0), still) << "the gear turns while the chain runs";
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(Length(0), rest + Panel3_Door::kPullLength);
    EXPECT_FLOAT_EQ(Width(0), width) << "the touch area keeps its width";
    const tr::Sprite* stopped = GearFrame(0);
    Seconds(0.3f);
    EXPECT_EQ(GearFrame(0), stopped) << "and stops with it";
    EXPECT_FLOAT_EQ(Length(1), rest);
}

TEST_F(Level3, ASecondPullEndsTheFirstAtOnce) {
    OpenDoorPanel();
    const float rest = Door()->RestLength(0);
    Pull('0');
    Pull('1');  // two frames in: the first pull is still running
    // Checked only a few frames after the first pull began, so the full length can only come from
    // that pull being finished early.
    EXPECT_FLOAT_EQ(Length(0), rest + Panel3_Door::kPullLength);
    const tr::Sprite* left = GearFrame(0);
    Seconds(0.4f);
    EXPECT_EQ(GearFrame(0), left) << "the left gear stopped when its pull was ended";
    EXPECT_FLOAT_EQ(Length(1), rest + Panel3_Door::kPullLength);
    EXPECT_EQ(Door()->Entry(), "01");
}

TEST_F(Level3, ClosingTheDoorViewMidPullLeavesTheCountAndTheGearsStill) {
    OpenDoorPanel();
    const float rest = Door()->RestLength(0);
    Pull('0');
    Tap("UIRoot/Top/PanelClose");
    Seconds(1.5f);
    ASSERT_FALSE(Obj(kLevel + "DoorPanel")->ActiveSelf());
    OpenDoorPanel();
    const tr::Sprite* gear = GearFrame(0);
    Seconds(0.5f);
    EXPECT_EQ(GearFrame(0), gear) << "no gear turns on reopening";
    EXPECT_FLOAT_EQ(Length(0), rest + Panel3_Door::kPullLength);
    EXPECT_EQ(Door()->Entry(), "0");
    // Added to the "0" kept from before closing, these complete the right order 01101.
    Pulls("1101");
    EXPECT_TRUE(Door()->IsOpen()) << "the pull before closing still counts";
}

TEST_F(Level3, FiveWrongPullsWindBothChainsBackAndTheNextPullStartsAfresh) {
    // The wrong orders cover one chain only, a wrong last pull, all five pulls swapped, and a
    // single wrong pull in the middle. The right order is 01101.
    const char* wrongs[] = {"00000", "11111", "01100", "10010", "01111"};
    OpenDoorPanel();
    const float rest = Door()->RestLength(0);
    for (const char* wrong : wrongs) {
        Pulls(std::string(wrong).substr(0, 4));
        EXPECT_EQ(Door()->Entry().size(), 4u) << wrong;
        Pull(wrong[4]);
        // The fifth pull is judged within the tap itself: the entry is already empty before the
        // chains have wound back.
        EXPECT_EQ(Door()->Entry(), "") << wrong;
        // At 0.2 s for each pull, even five pulls on one chain are wound back in 1.0 s.
        Seconds(1.0f);
        EXPECT_FLOAT_EQ(Length(0), rest) << wrong;
        EXPECT_FLOAT_EQ(Length(1), rest) << wrong;
        EXPECT_FALSE(Door()->IsOpen()) << wrong;
        EXPECT_FLOAT_EQ(Alpha("DoorPanel/DoorOpen"), 0.0f) << wrong;
        EXPECT_FLOAT_EQ(Alpha("DoorOpen"), 0.0f) << wrong;
    }
    // A wrong start followed by the right five still opens: a new entry begins after each five.
    Pulls("11");
    Pulls("111");
    Pulls("01101");
    EXPECT_TRUE(Door()->IsOpen());
}

TEST_F(Level3, AChainWindsBackAtThePaceItWasPulled) {
    OpenDoorPanel();
    const float rest = Door()->RestLength(0);
    Pulls("0001");  // chain 0 three pulls out, chain 1 one
    Seconds(0.3f);
    Pull('1');  // the fifth, wrong: both wind back
    Seconds(0.5f);
    EXPECT_GT(Length(0), rest) << "three pulls take 0.6 s to wind back";
    EXPECT_FLOAT_EQ(Length(1), rest) << "one pull takes 0.2 s";
    // Brings the time since the fifth pull to about 0.65 s, just past the 0.6 s that the longer
    // chain needs.
    Seconds(0.15f);
    EXPECT_FLOAT_EQ(Length(0), rest);
}

TEST_F(Level3, TheRightOrderOpensTheDoorInBothViewsAndTheChainsTakeNoMoreTouches) {
    OpenDoorPanel();
    Pulls("01101");
    EXPECT_TRUE(Door()->IsOpen());
    EXPECT_FLOAT_EQ(Alpha("DoorOpen"), 1.0f) << "the room at once";
    EXPECT_FALSE(Image("DoorPanel/ChainLeft")->Clickable());
    EXPECT_FALSE(Image("DoorPanel/ChainRight")->Clickable());
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(Alpha("DoorPanel/DoorOpen"), 1.0f);
    EXPECT_FLOAT_EQ(Length(0), Door()->RestLength(0));
    EXPECT_FLOAT_EQ(Length(1), Door()->RestLength(1));
    // Calls the handler directly because the chain no longer takes touches, so the handler must
    // itself refuse a pull once the door is open.
    Door()->Btn_ChainClick(0);  // a touch there now reaches the open door behind
    // The right entry is kept after opening, whereas a wrong one is cleared.
    EXPECT_EQ(Door()->Entry(), "01101");
    EXPECT_FLOAT_EQ(Length(0), Door()->RestLength(0));
}

TEST_F(Level3, LeavingWhileTheChainsStillWindBackIsSafe) {
    OpenDoorPanel();
    Pulls("0110");
    // Capturing starts before the last pull, so an error logged by an animation that outlives the
    // level's objects would be counted.
    tr::LogCapture log;
    Pull('1');
    Frames(1);
    ASSERT_TRUE(Image("DoorPanel/DoorOpen")->Clickable());
    Tap(kDoor + "DoorOpen");  // the chains and gears are still running
    Seconds(3.0f);
    // Walking through the door also stores the next level's flag in the settings; 0 is the value
    // read when nothing was stored.
    EXPECT_EQ(Settings().GetInt("Mission4", 0), 1);
    EXPECT_EQ(CurrentMissionName(), "Mission4");
    EXPECT_EQ(Errors(log), 0);
}

TEST_F(Level3, TheClosedDoorLeadsNowhere) {
    OpenDoorPanel();
    // Bypasses the touch handling, so it is the handler that has to turn the player away while the
    // door is shut.
    Door()->Btn_DoorClick();
    Seconds(2.5f);
    EXPECT_EQ(CurrentMissionName(), "Mission3");
    EXPECT_EQ(Settings().GetInt("Mission4", 0), 0);
}

// ---- every view -----------------------------------------------------------------------------

TEST_F(Level3, TheBackActionClosesEveryView) {
    struct Case {
        const char* opener;
        const char* view;
    };
    // An empty opener marks the stick's popup, which has no spot in the room and is opened from
    // the bag.
    const Case cases[] = {{"Hammock", "HammockPanel"}, {"Door", "DoorPanel"}, {"Telephone", "PhonePop"},
                          {"Book", "BookPop"},         {"Table", "TablePop"}, {"", "StickPop"}};
    for (const Case& c : cases) {
        if (*c.opener)
            Tap(kLevel + c.opener);
        else
            OpenStickPop();
        Seconds(1.5f);
        ASSERT_TRUE(Obj(kLevel + c.view)->ActiveSelf()) << c.view;
        Back();
        Seconds(1.5f);
        EXPECT_FALSE(Obj(kLevel + c.view)->ActiveSelf()) << c.view;
        // Going back must close one view and go no further, leaving the level itself open.
        EXPECT_TRUE(Obj("UIRoot/Missions/Mission3")->ActiveSelf()) << "back from " << c.view << " stays in the level";
    }
}

TEST_F(Level3, AReloadedLevelStartsFromScratch) {
    Tap(kLevel + "Hammock");
    Seconds(1.5f);
    Tap(kLevel + "HammockPanel/Pillow");
    Tap(kLevel + "HammockPanel/Stick");
    Tap("UIRoot/Top/PanelClose");
    Seconds(1.5f);
    OpenDoorPanel();
    Pulls("01101");
    Seconds(1.1f);
    Game()->BackToStart();
    Seconds(1.0f);
    Game()->StartMission(MissionName::Mission3);
    // The restarted level tells its story again, so it has to be read before the room can be
    // played.
    ReadDialogue();
    EXPECT_TRUE(Bag()->m_ItemCount == 0);
    EXPECT_FLOAT_EQ(Alpha("HammockPanel/Pillow"), 1.0f);
    EXPECT_FLOAT_EQ(Alpha("HammockPanel/Stick"), 1.0f);
    EXPECT_TRUE(Image("HammockPanel/Stick")->Clickable());
    EXPECT_FLOAT_EQ(Alpha("DoorOpen"), 0.0f);
    EXPECT_FLOAT_EQ(Alpha("BoxCover"), 1.0f);
    // The door was solved before leaving, so a shut door and an empty entry show that the puzzle
    // state was not carried over.
    OpenDoorPanel();
    EXPECT_FALSE(Door()->IsOpen());
    EXPECT_EQ(Door()->Entry(), "");
}

// ---- data the level cannot work with --------------------------------------------------------

TEST(Level3Check, TheAssetCheckNamesAStickWithTooFewStagesAndAPullOrderTheChainsCannotMake) {
    testing_support::TempAssets files;
    files.Picture("Sprites/p.png", 8, 8);
    // Three objects are faulty and one is not. OneStage has a single picture; FourPulls uses valid
    // digits but only four of them; ThirdChain has five but includes a 2. TwoStages sits exactly
    // on the minimum and must not be reported.
    files.Write("Prefabs/Common/Room3.json", R"({"name": "Room3", "components": [{"type": "Mission3", "m_ChatDatas": [{}],
        "m_LightImage": "@Pic", "m_DoorImage": "@Pic", "m_BasketTrans": "@Pic"}], "children": [
      {"name": "Pic", "components": [{"type": "Image"}]},
      {"name": "Gear", "components": [{"type": "Image"}, {"type": "PlayFrameBySprites", "m_SpriteList": ["Sprites/p"], "m_PlayOnEnable": false}]},
      {"name": "OneStage", "components": [{"type": "PopBag3_StickLight", "m_StickImages": ["@Pic"], "m_StickLightSprite": "Sprites/p", "m_Mission": "@#Mission3"}]},
      {"name": "TwoStages", "components": [{"type": "PopBag3_StickLight", "m_StickImages": ["@Pic", "@Pic"], "m_StickLightSprite": "Sprites/p", "m_Mission": "@#Mission3"}]},
      {"name": "FourPulls", "components": [{"type": "Panel3_Door", "m_DoorOpenImage": "@Pic", "m_ChainImages": ["@Pic", "@Pic"],
        "m_GearAnims": ["@Gear#PlayFrameBySprites", "@Gear#PlayFrameBySprites"], "m_correctKey": "0110", "m_Mission": "@#Mission3"}]},
      {"name": "ThirdChain", "components": [{"type": "Panel3_Door", "m_DoorOpenImage": "@Pic", "m_ChainImages": ["@Pic", "@Pic"],
        "m_GearAnims": ["@Gear#PlayFrameBySprites", "@Gear#PlayFrameBySprites"], "m_correctKey": "01201", "m_Mission": "@#Mission3"}]}]})");
    // Declared after the files and before the engine that uses both, so the engine is destroyed
    // first.
    tr::NullPlatform platform{&files.Codec()};
    tr::Engine engine(platform.Services(), tr::EngineConfig{files.Root(), ""});
    // The classes are registered before the check so that the component types named in the prefab
    // are known.
    game::RegisterGameClasses(engine.Registry());
    tr::LogCapture log;
    game::CheckComponentData(engine);
    std::vector<std::string> lines;
    for (const auto& l : log.Lines())
        if (l.kind == tr::LogKind::Error) lines.push_back(l.message);
    // Comparing the whole list checks the wording and order of the lines, and also that TwoStages
    // produced none.
    EXPECT_EQ(lines,
              (std::vector<std::string>{
                  "Prefabs/Common/Room3: object 'OneStage', PopBag3_StickLight: it has 1 stick stage (m_StickImages); it needs two or "
                  "more, the last one wrapped with the paper",
                  "Prefabs/Common/Room3: object 'FourPulls', Panel3_Door: its pull order m_correctKey \"0110\" is not five pulls, each 0 "
                  "(left chain) or 1 (right chain)",
                  "Prefabs/Common/Room3: object 'ThirdChain', Panel3_Door: its pull order m_correctKey \"01201\" is not five pulls, each 0 "
                  "(left chain) or 1 (right chain)"}));
}

TEST_F(Level3, WithTwoStagesTheFirstTouchAsksForThePaperAndWithOneTheStickDoesNothing) {
    PopBag3_StickLight* pop = StickPop();
    pop->m_StickImages.resize(2);
    // After the cut to two stages the last picture would be the unwrapped middle one, so it is
    // replaced with the wrapped picture that the paper leads to.
    pop->m_StickImages[1] = Image("StickPop/Stage2");
    Give("Paper");
    OpenStickPop();
    Hold("Paper");
    // With two stages the first one is already the stage that waits for the paper, so a single
    // touch wraps the stick without readying it first.
    TouchStick();
    EXPECT_TRUE(pop->IsSetPaper());
    EXPECT_FALSE(InBag("Paper"));

    // One stage leaves nothing for the paper: one error line, and the item is kept.
    pop->m_StickImages.resize(1);
    // The first paper was used up above, so another is needed to show that this one is kept.
    Give("Paper");
    Hold("Paper");
    tr::LogCapture log;
    TouchStick();
    EXPECT_EQ(Errors(log), 1);
    EXPECT_TRUE(InBag("Paper"));
    // The single stage must not be mistaken for a finished stick that gives out its light.
    EXPECT_EQ(CountInBag("Light"), 0);
}
