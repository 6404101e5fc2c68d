#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleEmitter.h"
#include "engine/ui/Text.h"
#include "game/levels/level10/Mission10.h"
#include "game/levels/level10/Panel10_Bar.h"
#include "game/levels/level10/Panel10_BarRight.h"
#include "game/levels/level10/Panel10_Drink.h"
#include "game/levels/level10/Panel10_End.h"
#include "game/levels/level10/Panel10_FirePlace.h"
#include "game/levels/level10/Panel10_Table2.h"
#include "game/levels/level10/Pop10_DrinkLock.h"
#include "game/levels/level10/Pop10_PeanutLock.h"
#include "game/shell/UIRoot.h"
#include "tests/support/RoomHarness.h"

using namespace game;

namespace {

const std::string kTavern = "UIRoot/Missions/Mission10/Room/";

// The shipped level 10 in its own slot, its story read, its pieces at hand.
struct Level10 : ::testing::Test, testing_support::RoomHarness {
    void SetUp() override { Reload(); }
    void Reload() {
        levelAssets[MissionName::Mission10] = "Prefabs/Missions/Mission10";
        OpenRoom(MissionName::Mission10);
    }
    Mission10* Mission() { return Get<Mission10>("UIRoot/Missions/Mission10"); }
    tr::Image* Image(const std::string& path) { return Get<tr::Image>(kTavern + path); }
    float Alpha(const std::string& path) { return Image(path)->Alpha(); }
    // Hands an item to the bag (unless it is there) and selects it, as if picked up and touched.
    void Hold(const std::string& name) {
        if (Selected() == name) return;  // still in hand after a move that did nothing
        if (!InBag(name)) Bag()->GetItem(std::make_shared<ItemInfo>(name, ItemType::Normal));
        Seconds(0.5f);
        TapItem(name);
        ASSERT_EQ(Selected(), name);
    }
    void Open(const std::string& touch, const std::string& view) {
        Seconds(0.3f);  // a view just closed lifts its mask first
        Tap(kTavern + touch);
        Seconds(0.3f);
        ASSERT_TRUE(Obj(kTavern + view)->ActiveInHierarchy()) << view;
    }
    void Close(const std::string& view) {
        Tap("UIRoot/Top/PanelClose");
        Seconds(0.3f);
        ASSERT_FALSE(Obj(kTavern + view)->ActiveSelf()) << view;
    }
    void Candle(int c) {
        Hold("Lighter");
        Tap(kTavern + "Candle" + std::to_string(c));
    }
    void Candles(std::initializer_list<int> order) {
        for (int c : order) Candle(c);
    }
    float Needle() { return Obj(kTavern + "BarView/Needle")->Layout().rotation; }
    bool Burning() { return Get<Panel10_FirePlace>(kTavern + "FireView")->Burning(); }
    bool Lit(int c) { return Alpha("Flame" + std::to_string(c)) == 1.0f; }
    // Sets the lock's wheels one step short of the code on the last wheel, then turns that wheel.
    void SolveLock(const std::string& view, const std::string& touch, SPMBase* lock, std::vector<int> code) {
        Tap(kTavern + view + "/" + touch);
        code.back() -= 1;
        lock->m_myKey = code;
        Tap(kTavern + view + "/LockPop/Scene/Wheels/W" + std::to_string(code.size() - 1) + "/Touch");
        Seconds(0.3f);
    }
    // The foods in the bag, the full dish taken from the long table.
    void TakeDish() {
        Open("Table2", "Table2View");
        for (const char* food : {"Peanut", "Drink", "Chicken"}) {
            Hold(food);
            Tap(kTavern + "Table2View/Dish");
        }
        Tap(kTavern + "Table2View/Dish");
        Close("Table2View");
    }
    void OpenDoorWithDish() {
        TakeDish();
        Open("Door", "DoorView");
        Hold("Dish");
        Tap(kTavern + "DoorView/Hatch");
        Seconds(1.1f);
    }
    void ReadStory() {
        Frames(2);
        for (int i = 0; i < 20 && Obj(kChat)->ActiveInHierarchy(); ++i) Tap(kChat + "/Catcher");
    }
};

}  // namespace

// ---- the candles

TEST_F(Level10, ACandleTouchedWithoutTheLighterChangesNothing) {
    for (const char* held : {"", "Hammer", "Tip"}) {
        SCOPED_TRACE(held);
        if (*held) Hold(held);
        Tap(kTavern + "Candle2");
        Seconds(2.1f);
        EXPECT_FALSE(Lit(2));
        EXPECT_EQ(Mission()->LitCount(), 0);
        EXPECT_TRUE(Image("Candle2")->Clickable());
        if (*held) {
            EXPECT_EQ(Selected(), held);  // the wrong item stays in hand
        }
    }
}

TEST_F(Level10, TheNotesOrderKindlesTheFireAndUsesTheLighterUp) {
    Candles({2, 0, 3});
    EXPECT_TRUE(InBag("Lighter"));
    EXPECT_FALSE(Burning());
    Candle(1);
    EXPECT_FALSE(InBag("Lighter"));
    EXPECT_TRUE(Burning());
    EXPECT_TRUE(Mission()->CandlesSolved());
    for (int c : {0, 1, 2, 3}) {
        EXPECT_TRUE(Lit(c)) << c;
        EXPECT_FALSE(Image("Candle" + std::to_string(c))->Clickable()) << c;
    }
    EXPECT_FLOAT_EQ(Alpha("HearthFire"), 1.0f);
    EXPECT_NEAR(Obj(kTavern + "Needle")->Layout().rotation, -60, 5.5f);  // the room's small gauge counts too
    Open("Bar", "BarView");
    EXPECT_NEAR(Needle(), -60, 5.5f);  // all four counted, not three
    Close("BarView");
    // The fire roasts the chicken: its tint turns white and it can be taken, once.
    Open("Fireplace", "FireView");
    EXPECT_EQ(Image("FireView/Chicken")->GetColor().r, 1.0f);
    EXPECT_TRUE(Get<tr::ParticleEmitter>(kTavern + "FireView/Sparks")->m_PlayOnAwake);
    Tap(kTavern + "FireView/Chicken");
    Get<Panel10_FirePlace>(kTavern + "FireView")->Btn_GetChicken();
    EXPECT_EQ(CountInBag("Chicken"), 1);
}

TEST_F(Level10, FourCandlesInAWrongOrderAllGoOutAndTheGaugeFallsBack) {
    Candles({0, 1, 2});
    Open("Bar", "BarView");
    EXPECT_NEAR(Needle(), -30, 5.5f);
    Close("BarView");
    Candle(3);
    EXPECT_TRUE(Lit(3));  // the fourth burns a moment before all go out
    Hold("Lighter");
    Mission()->Btn_FireCandle(0);  // nothing lights while they go out
    EXPECT_EQ(Mission()->LitCount(), 4);
    Bag()->UseItem(false);
    Seconds(1.1f);
    for (int c : {0, 1, 2, 3}) {
        EXPECT_FALSE(Lit(c)) << c;
        EXPECT_FLOAT_EQ(Alpha("Dark" + std::to_string(c)), 1.0f) << c;
        EXPECT_TRUE(Image("Candle" + std::to_string(c))->Clickable()) << c;
    }
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(Alpha("FlameTall3"), 0.0f);
    EXPECT_FLOAT_EQ(Alpha("Candle3"), 0.0f);
    EXPECT_EQ(Mission()->LitCount(), 0);
    EXPECT_TRUE(InBag("Lighter"));
    EXPECT_FALSE(Burning());
    Open("Bar", "BarView");
    EXPECT_NEAR(Needle(), 60, 5.5f);
}

TEST_F(Level10, AfterAFailedAttemptTheOrderIsTestedOnlyOnceFourAreLit) {
    // Attempts whose last two candles agree with the order: two right candles after them must
    // not be taken for the whole order, and the right order still works afterwards.
    for (auto failed : {std::vector<int>{0, 2, 3, 1}, std::vector<int>{1, 0, 3, 2}, std::vector<int>{3, 2, 0, 1}}) {
        SCOPED_TRACE(::testing::PrintToString(failed));
        Reload();
        for (int c : failed) Candle(c);
        Seconds(1.1f);
        Candles({2, 0});
        EXPECT_TRUE(InBag("Lighter"));
        EXPECT_FALSE(Burning());
        EXPECT_EQ(Mission()->LitCount(), 2);
        EXPECT_TRUE(Image("Candle3")->Clickable());
        EXPECT_TRUE(Image("Candle1")->Clickable());
        Candles({3, 1});
        EXPECT_TRUE(Burning());
        EXPECT_FALSE(InBag("Lighter"));
    }
}

TEST_F(Level10, ACandleLitTwiceInOneAttemptCountsOnce) {
    Candle(2);
    Hold("Lighter");
    Mission()->Btn_FireCandle(2);  // its glow takes no touch, but a second call must count nothing
    EXPECT_EQ(Mission()->LitCount(), 1);
    Candles({0, 3, 1});
    EXPECT_TRUE(Burning());
    // Once solved, the lighter is gone and nothing lights again.
    Hold("Lighter");
    Mission()->Btn_FireCandle(0);
    EXPECT_EQ(Mission()->LitCount(), 4);
    EXPECT_EQ(Selected(), "Lighter");
}

TEST_F(Level10, ACandleThatIsNotThereIsLoggedAndChangesNothing) {
    Hold("Lighter");
    for (int bad : {-1, 4}) Mission()->Btn_FireCandle(bad);
    EXPECT_EQ(Mission()->LitCount(), 0);
    EXPECT_EQ(Selected(), "Lighter");
}

TEST(Level10Data, TheCandleOrderMustNameEachCandleOnce) {
    struct Case {
        const char* key;
        bool sound;
    };
    for (Case c : {Case{"2031", true}, Case{"0123", true}, Case{"0012", false}, Case{"203", false}, Case{"20314", false},
                   Case{"2a31", false}, Case{"", false}}) {
        Mission10 mission;
        mission.m_key = c.key;
        mission.m_ChatDatas.resize(2);
        EXPECT_EQ(mission.DataFault().empty(), c.sound) << c.key << ": " << mission.DataFault();
    }
    Mission10 noEnding;
    noEnding.m_key = "2031";
    noEnding.m_ChatDatas.resize(1);
    EXPECT_NE(noEnding.DataFault().find("closing dialogue"), std::string::npos);
}

TEST(Level10Data, TheGaugeNeedsAnAngleForEachCountUpToFour) {
    for (std::size_t n : {0u, 4u, 5u, 6u}) {
        Panel10_Bar bar;
        bar.m_Rotation.assign(n, 0.0f);
        EXPECT_EQ(bar.DataFault().empty(), n == 5) << n;
    }
}

// ---- the hammer, the vase and the box

TEST_F(Level10, TheHammerBreaksTheVaseAndTheBoxOnceEachAndServesTwoBlows) {
    for (bool vaseFirst : {true, false}) {
        SCOPED_TRACE(vaseFirst ? "vase first" : "box first");
        Reload();
        Tap(kTavern + "Hammer");
        auto vase = [&] {
            Open("Table1", "Table1View");
            Hold("Hammer");
            Tap(kTavern + "Table1View/Vase");
            if (InBag("Hammer")) {
                Hold("Hammer");
                Tap(kTavern + "Table1View/Vase");  // a broken vase takes no second blow
            }
        };
        auto box = [&] {
            Open("Table2", "Table2View");
            Hold("Hammer");
            Tap(kTavern + "Table2View/Box");
            if (InBag("Hammer")) {
                Hold("Hammer");
                Tap(kTavern + "Table2View/Box");  // nor a broken box
            }
        };
        vaseFirst ? vase() : box();
        EXPECT_TRUE(InBag("Hammer"));  // the first blow leaves it
        Close(vaseFirst ? "Table1View" : "Table2View");
        vaseFirst ? box() : vase();
        EXPECT_FALSE(InBag("Hammer"));  // the second uses it up
        Seconds(1.1f);
        EXPECT_FLOAT_EQ(Alpha("Vase"), 0.0f);
        EXPECT_FLOAT_EQ(Alpha("VaseBroken"), 1.0f);
        EXPECT_FLOAT_EQ(Alpha("BoxBroken"), 1.0f);
    }
    // The lighter and the note come out once each.
    Tap(kTavern + "Table1View/Note");
    Close("Table1View");
    Open("Table2", "Table2View");
    Tap(kTavern + "Table2View/Lighter");
    Get<Panel10_Table2>(kTavern + "Table2View")->Btn_GetLigher();
    EXPECT_EQ(CountInBag("Lighter"), 1);
    EXPECT_EQ(CountInBag("Tip"), 1);
    EXPECT_FLOAT_EQ(Alpha("VaseTip"), 0.0f);
}

TEST_F(Level10, OtherItemsOnTheVaseAndTheBoxChangeNothing) {
    struct Case {
        const char* view;
        const char* touch;
        const char* target;
    };
    for (Case c : {Case{"Table1View", "Table1", "Vase"}, Case{"Table2View", "Table2", "Box"}}) {
        for (const char* held : {"Lighter", "Tip", "Dish"}) {
            SCOPED_TRACE(std::string(c.target) + " with " + held);
            Reload();
            Open(c.touch, c.view);
            Hold(held);
            Tap(kTavern + c.view + "/" + c.target);
            Seconds(1.1f);
            EXPECT_FALSE(Mission()->m_UseHammer);
            EXPECT_FLOAT_EQ(Alpha("VaseBroken"), 0.0f);
            EXPECT_FLOAT_EQ(Alpha("BoxBroken"), 0.0f);
            EXPECT_EQ(Selected(), held);
        }
    }
}

TEST_F(Level10, ClosingTheTableMidBreakLeavesTheNoteToTake) {
    Open("Table1", "Table1View");
    Hold("Hammer");
    Tap(kTavern + "Table1View/Vase");
    Close("Table1View");  // while the shards still fade in
    Seconds(1.1f);
    Open("Table1", "Table1View");
    EXPECT_FALSE(Image("Table1View/Vase")->Clickable());
    ASSERT_TRUE(Reaches(kTavern + "Table1View/Note"));
    Tap(kTavern + "Table1View/Note");
    EXPECT_TRUE(InBag("Tip"));
}

// ---- the locks and what they guard

TEST_F(Level10, OpenedLocksLeaveNoCoverOverTheDrinkAndThePeanuts) {
    Open("Cabinet", "CabinetView");
    EXPECT_FALSE(Image("CabinetView/Drink")->Clickable());
    auto* cabinetLock = Get<Pop10_DrinkLock>(kTavern + "CabinetView/LockPop");
    Tap(kTavern + "CabinetView/Lock");
    Tap(kTavern + "CabinetView/LockPop/Scene/Wheels/W0/Touch");  // the door shows each symbol turned
    EXPECT_EQ(Get<tr::Text>(kTavern + "CabinetView/Symbol0")->GetText(), "☾");
    SolveLock("CabinetView", "Lock", cabinetLock, {1, 3, 2, 0});
    EXPECT_FALSE(Obj(kTavern + "CabinetView/LockPop")->ActiveSelf());
    Seconds(1.1f);
    EXPECT_EQ(Get<tr::Text>(kTavern + "CabinetView/Symbol3")->GetText(), "☀");
    EXPECT_FLOAT_EQ(Get<tr::Text>(kTavern + "CabinetView/Symbol0")->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(Alpha("CabinetOpen"), 1.0f);
    EXPECT_FALSE(Image("CabinetView/Lock")->Clickable());
    ASSERT_TRUE(Reaches(kTavern + "CabinetView/Drink"));
    Tap(kTavern + "CabinetView/Drink");
    Get<Panel10_BarRight>(kTavern + "CabinetView")->Btn_GetDrink();
    EXPECT_EQ(CountInBag("Drink"), 1);
    Close("CabinetView");

    Open("Billboard", "BoardView");
    EXPECT_FALSE(Reaches(kTavern + "BoardView/Peanuts"));
    SolveLock("BoardView", "Padlock", Get<Pop10_PeanutLock>(kTavern + "BoardView/LockPop"), {1, 3, 2});
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(Alpha("BoardView/Shutter"), 0.0f);
    EXPECT_EQ(Get<tr::Text>(kTavern + "BoardView/Symbol2")->GetText(), "♦");
    ASSERT_TRUE(Reaches(kTavern + "BoardView/Peanuts"));
    Tap(kTavern + "BoardView/Peanuts");
    Tap(kTavern + "BoardView/Peanuts");
    EXPECT_EQ(CountInBag("Peanut"), 1);
}

TEST_F(Level10, ALocksSymbolsOnItsRoomObjectMustMatchItsWheels) {
    auto* lock = Get<Pop10_DrinkLock>(kTavern + "CabinetView/LockPop");
    auto* cabinet = Get<Panel10_BarRight>(kTavern + "CabinetView");
    EXPECT_EQ(lock->DataFault(), "");
    lock->m_myKey = {0, 1, 0, 0};  // the second wheel starts on the moon, the door shows the sun
    EXPECT_NE(lock->DataFault().find("label 1 of m_LockTexts"), std::string::npos) << lock->DataFault();
    lock->m_myKey = {0, 0, 0, 0};
    cabinet->m_LockTexts.pop_back();
    EXPECT_NE(lock->DataFault().find("4 wheels"), std::string::npos) << lock->DataFault();
    auto* board = Get<Pop10_PeanutLock>(kTavern + "BoardView/LockPop");
    EXPECT_EQ(board->DataFault(), "");
}

// ---- the bottles

TEST_F(Level10, BottlesSwapInPairsAndStandInOrderForGood) {
    Open("Shelf", "BottlesView");
    auto* shelf = Get<Panel10_Drink>(kTavern + "BottlesView");
    auto sprite = [&](int place) { return Image("BottlesView/Place" + std::to_string(place))->GetSprite(); };
    EXPECT_EQ(sprite(0), shelf->m_DrinkSprites[3]);
    Tap(kTavern + "BottlesView/Place0");
    EXPECT_FLOAT_EQ(Image("BottlesView/Place0")->GetColor().r, 0.5f);
    Tap(kTavern + "BottlesView/Place0");  // the same bottle again only puts it back
    EXPECT_FLOAT_EQ(Image("BottlesView/Place0")->GetColor().r, 1.0f);
    EXPECT_EQ(shelf->BottleAt(0), 3);
    Tap(kTavern + "BottlesView/Place0");
    Tap(kTavern + "BottlesView/Place1");
    EXPECT_EQ(shelf->BottleAt(0), 0);
    EXPECT_EQ(shelf->BottleAt(1), 3);
    EXPECT_EQ(sprite(0), shelf->m_DrinkSprites[0]);
    EXPECT_EQ(sprite(1), shelf->m_DrinkSprites[3]);
    EXPECT_FLOAT_EQ(Image("BottlesView/Place1")->GetColor().r, 1.0f);
    for (auto [p, q] : {std::pair{1, 4}, {2, 6}, {3, 4}, {4, 6}, {5, 8}}) {
        Tap(kTavern + "BottlesView/Place" + std::to_string(p));
        Tap(kTavern + "BottlesView/Place" + std::to_string(q));
    }
    EXPECT_FALSE(shelf->Sorted());
    EXPECT_FLOAT_EQ(Alpha("BottlesView/CodePlate"), 0.0f);
    Tap(kTavern + "BottlesView/Place7");
    Tap(kTavern + "BottlesView/Place9");
    EXPECT_TRUE(shelf->Sorted());
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(Alpha("BottlesView/CodePlate"), 1.0f);
    for (int p = 0; p < 10; ++p) EXPECT_FALSE(Image("BottlesView/Place" + std::to_string(p))->Clickable()) << p;
    shelf->Btn_Chage(0);
    EXPECT_EQ(shelf->BottleAt(0), 0);
    EXPECT_FLOAT_EQ(Image("BottlesView/Place0")->GetColor().r, 1.0f);
}

// ---- the dish and the door

TEST_F(Level10, TheDishTakesEachFoodInAnyOrderAndIsTakenOnceFull) {
    Open("Table2", "Table2View");
    Hold("Hammer");
    Tap(kTavern + "Table2View/Dish");  // no food: nothing
    EXPECT_EQ(Get<Panel10_Table2>(kTavern + "Table2View")->FoodCount(), 0);
    EXPECT_EQ(Selected(), "Hammer");
    Bag()->UseItem(true);
    Bag()->GetItem(std::make_shared<ItemInfo>("Peanut", ItemType::Normal));
    Hold("Drink");  // both in the bag, the drink in hand: the drink goes on
    Tap(kTavern + "Table2View/Dish");
    EXPECT_FALSE(InBag("Drink"));
    EXPECT_TRUE(InBag("Peanut"));
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(Alpha("Table2View/Drink"), 1.0f);
    EXPECT_FLOAT_EQ(Alpha("DishDrink"), 1.0f);
    EXPECT_FLOAT_EQ(Alpha("Table2View/Peanut"), 0.0f);
    for (const char* food : {"Chicken", "Peanut"}) {
        Hold(food);
        Tap(kTavern + "Table2View/Dish");
    }
    EXPECT_EQ(Get<Panel10_Table2>(kTavern + "Table2View")->FoodCount(), 3);
    EXPECT_FALSE(InBag("Dish"));
    Tap(kTavern + "Table2View/Dish");  // full: taken with nothing in hand
    EXPECT_TRUE(InBag("Dish"));
    Get<Panel10_Table2>(kTavern + "Table2View")->Btn_DishClick();
    EXPECT_EQ(CountInBag("Dish"), 1);
    Seconds(1.1f);
    for (const char* shown : {"Dish", "DishPeanut", "DishDrink", "DishChicken"}) EXPECT_FLOAT_EQ(Alpha(shown), 0.0f) << shown;
    EXPECT_FALSE(Image("Table2View/Dish")->Clickable());
}

TEST_F(Level10, TheDoorOpensForTheFullDishOnly) {
    Open("Door", "DoorView");
    for (const char* held : {"Peanut", "Drink", "Chicken", "Hammer"}) {
        Hold(held);
        Tap(kTavern + "DoorView/Hatch");
        EXPECT_FALSE(Mission()->m_OpenDoor) << held;
        EXPECT_TRUE(Obj(kTavern + "DoorView")->ActiveSelf()) << held;
        EXPECT_EQ(Selected(), held);
        Bag()->UseItem(false);
    }
    Close("DoorView");
    Bag()->Clear();
    OpenDoorWithDish();
    EXPECT_TRUE(Mission()->m_OpenDoor);
    EXPECT_FALSE(InBag("Dish"));
    EXPECT_FALSE(Obj(kTavern + "DoorView")->ActiveSelf());  // closed through the overlay's stack
    EXPECT_TRUE(UIRoot::Instance->m_PanelCloseStacks.empty());
    EXPECT_FLOAT_EQ(Alpha("DoorOpen"), 1.0f);
    Open("Door", "EndView");
    EXPECT_FALSE(Obj(kTavern + "DoorView")->ActiveSelf());
}

// ---- the ending

TEST_F(Level10, TheEndingViewWaitsForTheOpenDoor) {
    auto* end = Get<Panel10_End>(kTavern + "EndView");
    EXPECT_FALSE(end->HasStarted());
    EXPECT_FALSE(Obj(kChat)->ActiveInHierarchy());  // the opening story was read; no other started
    end->Btn_Back();  // not shown yet: the game does not end
    Seconds(0.2f);
    EXPECT_FALSE(Obj("UIRoot/Top/Dialog")->ActiveSelf());
    EXPECT_EQ(CurrentMissionName(), "Mission10");
    EXPECT_EQ(end->DataFault(), "");
    // Made active some other way than through the open door, it plays no ending.
    Obj(kTavern + "EndView")->SetActive(true);
    Frames(2);
    EXPECT_FALSE(Obj(kChat)->ActiveInHierarchy());
    EXPECT_TRUE(Obj("UIRoot/Top/Home")->ActiveSelf());
    EXPECT_TRUE(Obj(kBag.substr(0, kBag.size() - 1))->ActiveSelf());
    EXPECT_NE(end->DataFault(), "");  // and the asset check names a level that ships it active
}

TEST_F(Level10, TheEndingTellsTheCloseAndItsBackButtonEndsTheGameOnce) {
    OpenDoorWithDish();
    Open("Door", "EndView");
    EXPECT_FALSE(Obj(kBag.substr(0, kBag.size() - 1))->ActiveSelf());
    for (const char* hud : {"UIRoot/Top/PanelClose", "UIRoot/Top/Help", "UIRoot/Top/Home"}) EXPECT_FALSE(Obj(hud)->ActiveSelf()) << hud;
    ASSERT_TRUE(Obj(kChat)->ActiveInHierarchy());
    EXPECT_EQ(Get<Window_Chat>(kChat)->m_datas->m_NPCChatData[0].m_NPCTextId, "M10_END_01");
    Back();  // the platform's back moves the story on, it never leaves the view
    EXPECT_EQ(CurrentMissionName(), "Mission10");
    EXPECT_TRUE(Obj(kTavern + "EndView")->ActiveSelf());

    // The view's back during the story, pressed twice: the story goes, one box comes.
    auto* end = Get<Panel10_End>(kTavern + "EndView");
    end->Btn_Back();
    end->Btn_Back();
    EXPECT_FALSE(Obj(kChat)->ActiveInHierarchy());
    Seconds(1.1f);
    EXPECT_TRUE(Obj("UIRoot/Top/Dialog")->ActiveSelf());
    EXPECT_FALSE(UIRoot::Instance->m_CWTitleText->GetText().empty());  // the congratulation, not the leave question
    Tap("UIRoot/Top/Dialog/Box/Buttons/Cancel");
    Back();  // the back key while the box closes adds no second return
    Tap("UIRoot/Top/Dialog/Box/Buttons/Yes");
    Seconds(0.6f);
    EXPECT_TRUE(Obj("UIRoot/Windows/Window_Start")->ActiveSelf());
    EXPECT_EQ(CurrentMissionName(), "none");
    EXPECT_FALSE(Obj(kChat)->ActiveSelf());
    EXPECT_FALSE(Obj("UIRoot/Top/Dialog")->ActiveSelf());
    EXPECT_TRUE(platform.system.openedUrls.empty());  // Cancel was pressed first: no store page
    EXPECT_FALSE(Settings().HasKey("Mission11"));  // the last level unlocks nothing further
}

TEST_F(Level10, ALevelStartedAgainBeginsFromScratchWithItsOpeningStory) {
    Candles({2, 0});
    OpenDoorWithDish();
    Open("Door", "EndView");
    Get<Panel10_End>(kTavern + "EndView")->Btn_Back();
    Seconds(1.1f);
    Tap("UIRoot/Top/Dialog/Box/Buttons/Yes");
    Seconds(0.6f);
    ASSERT_EQ(CurrentMissionName(), "none");
    GameManager::Instance->StartMission(MissionName::Mission10);
    Frames(2);
    ASSERT_TRUE(Obj(kChat)->ActiveInHierarchy());
    EXPECT_EQ(Get<Window_Chat>(kChat)->m_datas->m_NPCChatData[0].m_NPCTextId, "M10_OPEN_01");
    Tap(kChat + "/Catcher");  // the first line, typed out whole
    EXPECT_EQ(Get<Window_Chat>(kChat)->m_ContentText->GetText(), "Just before dawn. Ashore, Ada slips into the harbour tavern's back room, and the door clicks shut behind her.");
    ReadStory();
    EXPECT_EQ(Mission()->LitCount(), 0);
    EXPECT_FALSE(Mission()->m_OpenDoor);
    EXPECT_FALSE(Mission()->m_UseHammer);
    EXPECT_FLOAT_EQ(Alpha("Flame2"), 0.0f);
    EXPECT_FLOAT_EQ(Alpha("Dish"), 1.0f);
    EXPECT_TRUE(Obj(kTavern + "Hammer")->ActiveInHierarchy());
    EXPECT_TRUE(Obj("UIRoot/Top/Home")->ActiveSelf());
    EXPECT_TRUE(Obj(kBag.substr(0, kBag.size() - 1))->ActiveSelf());
    for (const char* item : {"Lighter", "Dish", "Tip"}) EXPECT_FALSE(InBag(item)) << item;
}

// ---- every view closes with the back button

TEST_F(Level10, EveryViewGoesBackToTheRoom) {
    struct Case {
        const char* touch;
        const char* view;
    };
    for (Case c : {Case{"Bar", "BarView"}, Case{"Cabinet", "CabinetView"}, Case{"Billboard", "BoardView"}, Case{"Door", "DoorView"},
                   Case{"Shelf", "BottlesView"}, Case{"Fireplace", "FireView"}, Case{"Table1", "Table1View"}, Case{"Table2", "Table2View"}}) {
        SCOPED_TRACE(c.view);
        Open(c.touch, c.view);
        Back();
        Seconds(0.3f);
        EXPECT_FALSE(Obj(kTavern + c.view)->ActiveSelf());
        EXPECT_TRUE(Reaches(kTavern + c.touch));
    }
    // A lock close-up goes back to its view, and the view then to the room.
    Open("Cabinet", "CabinetView");
    Tap(kTavern + "CabinetView/Lock");
    ASSERT_TRUE(Obj(kTavern + "CabinetView/LockPop")->ActiveSelf());
    Back();
    EXPECT_FALSE(Obj(kTavern + "CabinetView/LockPop")->ActiveSelf());
    EXPECT_TRUE(Obj(kTavern + "CabinetView")->ActiveSelf());
    Back();
    Seconds(0.3f);
    EXPECT_FALSE(Obj(kTavern + "CabinetView")->ActiveSelf());
}
