// The kitchen: wrong moves, second touches while something moves, closing views half-way, the
// back action in every view and a reloaded level, through taps where the pictures are.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/GameAssetCheck.h"
#include "game/framework/PlayFrameBySprites.h"
#include "game/levels/level02/Mission2.h"
#include "game/levels/level02/Panel2_Table.h"
#include "game/levels/level02/Panel2_Table2.h"
#include "game/levels/level02/Pop2_TableLock.h"
#include "tests/support/RoomHarness.h"
#include "tests/support/TempAssets.h"

using namespace game;

namespace {

// Plays level 2 from the outside: taps go to scene paths, simulated time runs on by set amounts,
// and the results are read from picture alphas, open views, the bag and a few public fields. The
// Level2 fixture joins a googletest fixture with the room harness, and its helpers bring the room
// to a known state before the step under test. Tests with several cases reload the room in each
// round, since bag and room state would otherwise carry over. The two tests at the end do without
// the room: one runs the asset check over a small made-up prefab and compares the logged errors,
// the other calls the number and order helpers directly.
const std::string kKitchen = "UIRoot/Missions/Mission2/Room/";

// The shipped level 2 in its own slot, its story read.
struct Level2 : ::testing::Test, testing_support::RoomHarness {
    // A fatal assertion in SetUp keeps googletest from running the test body, so no test starts
    // tapping in a room that did not load.
    void SetUp() override {
        Reload();
        ASSERT_EQ(CurrentMissionName(), "Mission2");
        ASSERT_NE(Obj("UIRoot/Missions/Mission2"), nullptr);
    }
    void Reload() {
        levelAssets[MissionName::Mission2] = "Prefabs/Missions/Mission2";
        OpenRoom(MissionName::Mission2);
    }
    tr::Image* Image(const std::string& path) { return Get<tr::Image>(kKitchen + path); }
    // A missing picture gives -1, which matches neither the 0 nor the 1 the tests expect, so a
    // wrong path fails the check instead of crashing it.
    float Alpha(const std::string& path) {
        tr::Image* image = Image(path);
        return image ? image->Alpha() : -1;
    }
    Mission2* Level() { return Get<Mission2>("UIRoot/Missions/Mission2"); }
    Panel2_Table* Table() { return Get<Panel2_Table>(kKitchen + "Table"); }
    // A path that finds no object reads as hidden, not as an error.
    bool Shown(const std::string& view) {
        tr::SceneObject* o = Obj(kKitchen + view);
        return o && o->ActiveSelf();
    }
    bool Holds(const std::string& name) {
        BagItem* slot = nullptr;
        return Bag()->HasItem(name, slot);
    }
    // Slots without an item have a null m_Info; the comparison adds 0 or 1 for each slot.
    int Items() {
        int n = 0;
        for (auto& slot : Bag()->m_items) n += slot->m_Info != nullptr;
        return n;
    }
    // Puts an item in the bag and selects it.
    void Hold(const std::string& name, ItemType type = ItemType::Normal) {
        Bag()->GetItem(std::make_shared<ItemInfo>(name, type));
        Seconds(0.5f);
        TapItem(name);
        // A fatal assertion in a helper ends just that helper. The calling test goes on, so its
        // later checks may fail as well when the selection did not work.
        ASSERT_EQ(Selected(), name);
    }
    // Opens a view from the room's touch area and waits out its opening.
    void Open(const std::string& touch, const std::string& view) {
        // Steps a frame at a time and gives up after 120, so an area that stays covered ends in
        // the failed assertion below, with its reason, and not in an endless loop.
        for (int i = 0; i < 120 && !Reaches(kKitchen + touch); ++i) Frames(1);  // a closing view's dark mask lifts
        Tap(kKitchen + touch);
        Seconds(0.7f);
        ASSERT_TRUE(Shown(view)) << view << ": " << tr::WhyNotClickable(*engine, kKitchen + touch);
    }
    void CloseView() {
        Tap("UIRoot/Top/PanelClose");
        Seconds(0.7f);
    }
    // The dish table with the hatch open and the drawing taken: the dishes take foods.
    void ReadyTable() {
        // The order matters: the open hatch lets the hand hold out the drawing, and taking the
        // drawing makes the dishes clickable. The drawing stays in the bag as "Tip", so tests that
        // count items after this call start with one, and the table view stays open.
        Open("DishTable", "Table");
        Tap(kKitchen + "Table/ShutterLeft");
        Seconds(1.1f);
        Tap(kKitchen + "Table/HandTip");
        Seconds(1.1f);
        ASSERT_TRUE(Image("Table/Dish0")->Clickable());
    }
    // Makes a new food record on each call. A food that came back from a dish has to be laid with
    // TapItem and a tap on the dish, or the bag would get a second one.
    void Lay(const std::string& food, int dish) {
        Hold(food);
        Tap(kKitchen + "Table/Dish" + std::to_string(dish));
    }
    // The side table's lock: every wheel one step short of 4 7 2 5, then the last wheel turned.
    void SolveLock() {
        Tap(kKitchen + "SideTable/Drawer");
        ASSERT_TRUE(Shown("LockPop"));
        // The first three wheels already stand right, and the tap on W3 takes the last one from 4
        // to 5, which completes 4725. The digits are written once the lock is shown, and the code
        // is met by a real turn, not by the assignment.
        Get<Pop2_TableLock>(kKitchen + "LockPop")->m_myKey = {4, 7, 2, 4};
        Tap(kKitchen + "LockPop/Scene/Wheels/W3/Touch");
    }
};

// The centre of the object's own rectangle in world coordinates, so objects under different
// parents can be compared.
tr::Vec2 World(tr::SceneObject* o) { return o->Layout().LocalToWorld().Apply(o->Layout().LocalRect().Center()); }

}  // namespace

TEST_F(Level2, AFullDishGivesItsFoodBackAndTheSelectedFoodStaysInHand) {
    ReadyTable();
    Lay("Dish4", 0);
    // Kept for its address: the checks below compare pointers, so a copy with the same name would
    // not pass. The record stays alive because the dish or the bag holds it.
    const ItemInfo* tomato = Table()->OnDish(0);
    ASSERT_NE(tomato, nullptr);
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(Alpha("Dish0/Food4"), 1.0f);  // the room shows it on its dish at once
    Hold("Dish1");
    Tap(kKitchen + "Table/Dish0");  // the sausage in hand does not go on the full dish
    EXPECT_EQ(Selected(), "Dish1");
    EXPECT_EQ(Table()->OnDish(0), nullptr);
    BagItem* back = nullptr;
    ASSERT_TRUE(Bag()->HasItem("Dish4", back));
    EXPECT_EQ(back->m_Info.get(), tomato) << "the food comes back as the same record";
    // Read without a wait, because the room's picture goes with the touch itself; the table's own
    // picture gets 1.1 seconds before it is checked.
    EXPECT_FLOAT_EQ(Alpha("Dish0/Food4"), 0.0f);
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(Alpha("Table/Dish0/Food4"), 0.0f);
    Tap(kKitchen + "Table/Dish0");  // now empty: the sausage goes on it
    ASSERT_NE(Table()->OnDish(0), nullptr);
    EXPECT_EQ(Table()->OnDish(0)->m_ItemName, "Dish1");
    // Selects the record that came back instead of calling Lay, which would make a new one and
    // spoil the pointer comparison below.
    TapItem("Dish4");
    Tap(kKitchen + "Table/Dish1");  // the tomato returned is laid again like any food
    ASSERT_NE(Table()->OnDish(1), nullptr);
    EXPECT_EQ(Table()->OnDish(1), tomato);
}

// Read from dish 0 to dish 3, the first meal is foods 4 1 3 2 and earns nothing. After the last
// two change places it is 4 1 2 3, and the paint is held out.
TEST_F(Level2, OnlyFourFoodsInTheDrawnOrderEarnThePaint) {
    ReadyTable();
    // The paint shows in two places, on the table and in the room. Either one counts as offered,
    // so a false answer means that both are still off.
    auto paintOffered = [&] { return Image("Table/HandPaint")->Clickable() || Alpha("HandPaint") > 0; };
    Lay("Dish4", 0);
    Lay("Dish1", 1);
    Lay("Dish3", 2);
    Seconds(1.1f);
    EXPECT_FALSE(paintOffered()) << "three foods are not a meal";
    Lay("Dish2", 3);  // coffee and wine swapped: the whole arrangement is wrong
    Seconds(1.1f);
    EXPECT_FALSE(paintOffered());
    for (int dish = 0; dish < 4; ++dish) {
        EXPECT_NE(Table()->OnDish(dish), nullptr) << "a wrong meal stays on the table";
        // The dishes must go on taking touches after a wrong meal, or the player could not take
        // the foods back and the level would be stuck.
        EXPECT_TRUE(Image("Table/Dish" + std::to_string(dish))->Clickable());
    }
    Tap(kKitchen + "Table/Dish2");  // both taken back, both laid again the other way round
    Tap(kKitchen + "Table/Dish3");
    TapItem("Dish2");
    Tap(kKitchen + "Table/Dish2");
    Seconds(1.1f);
    // Three foods lie right again at this point, so the paint must wait for the fourth here too.
    EXPECT_FALSE(paintOffered());
    TapItem("Dish3");
    Tap(kKitchen + "Table/Dish3");
    Seconds(1.1f);
    EXPECT_TRUE(paintOffered());
    EXPECT_FLOAT_EQ(Alpha("HandPaint"), 1.0f);
    for (int dish = 0; dish < 4; ++dish) {
        std::string d = std::to_string(dish);
        // The right meal closes the dishes for good: they take no touch and fade out both on the
        // table and in the room, which is why the tap below returns nothing.
        EXPECT_FALSE(Image("Table/Dish" + d)->Clickable());
        EXPECT_FLOAT_EQ(Alpha("Table/Dish" + d), 0.0f);
        EXPECT_FLOAT_EQ(Alpha("Dish" + d), 0.0f);
    }
    Tap(kKitchen + "Table/Dish0");  // served: no food comes back
    EXPECT_EQ(Items(), 1);       // the drawing only
    Tap(kKitchen + "Table/HandPaint");
    EXPECT_TRUE(Holds("Paint"));
    EXPECT_FALSE(Image("Table/HandPaint")->Clickable());
    EXPECT_FLOAT_EQ(Alpha("HandPaint"), 0.0f);
}

TEST_F(Level2, AnythingButAFoodOnAnEmptyDishChangesNothing) {
    for (const char* held : {"Crow", "Key", "Tip", "Paint", ""}) {
        SCOPED_TRACE(*held ? held : "nothing");
        Reload();
        ReadyTable();
        if (*held) Hold(held);
        // Counted only now, because ReadyTable and Hold both put things in the bag.
        int before = Items();
        Tap(kKitchen + "Table/Dish2");
        EXPECT_EQ(Table()->OnDish(2), nullptr);
        EXPECT_EQ(Items(), before);
        EXPECT_EQ(Selected(), held);
    }
}

// Tries two moments, with the hatch shut and with the drawing still held out. The sausage is
// selected in both, so a dish that answered too early would take it and show up in OnDish.
TEST_F(Level2, TheDishesTakeNoTouchBeforeTheDrawingIsTaken) {
    Hold("Dish1");
    Open("DishTable", "Table");
    Tap(kKitchen + "Table/Dish1");
    EXPECT_EQ(Table()->OnDish(1), nullptr);
    Tap(kKitchen + "Table/ShutterLeft");
    Seconds(1.1f);
    Tap(kKitchen + "Table/Dish1");  // the hand holds the drawing out; the dishes are not laid yet
    EXPECT_EQ(Table()->OnDish(1), nullptr);
    EXPECT_EQ(Selected(), "Dish1");
}

TEST_F(Level2, AFoodMovedToAnotherDishSitsOnItInTheRoomAsOnTheTable) {
    // Dish 3 stands higher than dish 0 in both views, so a food keeping its first height shows.
    for (const char* dish3 : {"Dish3", "Table/Dish3"}) Obj(kKitchen + dish3)->Layout().anchoredPosition.y += 40;
    ReadyTable();
    Lay("Dish2", 0);
    // Food centre minus dish centre. The extra height of dish 3 cancels out when the food moves
    // along with its dish, and shows as a difference when it does not.
    auto offset = [&](const std::string& food, const std::string& dish) { return World(Obj(kKitchen + food)) - World(Obj(kKitchen + dish)); };
    const tr::Vec2 room0 = offset("Dish0/Food2", "Dish0"), table0 = offset("Table/Dish0/Food2", "Table/Dish0");
    // The offsets on dish 0 must be measured before this tap, since laying the food on dish 3
    // moves its pictures there.
    Tap(kKitchen + "Table/Dish0");
    TapItem("Dish2");
    Tap(kKitchen + "Table/Dish3");
    // The picture of a laid food is a child of its dish, so finding it under Dish3 already proves
    // that it moved. The null checks come first because offset uses the objects without checking
    // them.
    ASSERT_NE(Obj(kKitchen + "Dish3/Food2"), nullptr) << "the room's wine is not on dish 3";
    ASSERT_NE(Obj(kKitchen + "Table/Dish3/Food2"), nullptr);
    EXPECT_EQ(offset("Dish3/Food2", "Dish3"), room0);
    EXPECT_EQ(offset("Table/Dish3/Food2", "Table/Dish3"), table0);
}

TEST_F(Level2, ATouchOnALaidFoodReachesItsDish) {
    ReadyTable();
    Lay("Dish2", 1);  // the tall bottle stands over its green plate
    Seconds(1.1f);
    // Aims at the centre of the food's picture, not of the dish, yet the dish must answer as if it
    // had been touched itself and give the food back.
    ASSERT_TRUE(Tap(kKitchen + "Table/Dish1/Food2"));
    EXPECT_EQ(Table()->OnDish(1), nullptr);
    EXPECT_TRUE(Holds("Dish2"));
}

TEST_F(Level2, TheHatchPlaysOnlyWhenOpenedAndShowsItsEndWhenTheViewOpensAgain) {
    auto frames = [&](const char* half) { return Obj(kKitchen + "Table/" + std::string(half))->GetComponent<PlayFrameBySprites>(); };
    auto showsEnd = [&](const char* half) {
        PlayFrameBySprites* f = frames(half);
        // EffectiveEnd gives the index of the frame the animation stops on, so the test holds for
        // any number of sprites in the list.
        return Image("Table/" + std::string(half))->ActiveSprite() == f->m_SpriteList[static_cast<std::size_t>(f->EffectiveEnd())];
    };
    auto showsStart = [&](const char* half) { return Image("Table/" + std::string(half))->ActiveSprite() == frames(half)->m_SpriteList[0]; };
    Open("DishTable", "Table");
    CloseView();
    Open("DishTable", "Table");  // opening the view alone does not open the hatch
    Seconds(1);
    EXPECT_TRUE(showsStart("ShutterLeft"));
    EXPECT_TRUE(showsStart("ShutterRight"));
    // Closed half-way through the animation, or after it: the view opens again on the open hatch.
    for (float closeAfter : {0.05f, 0.2f, 1.5f}) {
        SCOPED_TRACE(closeAfter);
        Reload();
        Open("DishTable", "Table");
        // ReadyTable opens the hatch by its left half, this test by its right one. A touch on
        // either must open both, as the checks on the two halves below show.
        Tap(kKitchen + "Table/ShutterRight");
        Seconds(closeAfter);
        Back();
        Seconds(0.7f);
        ASSERT_FALSE(Shown("Table"));
        Open("DishTable", "Table");
        for (const char* half : {"ShutterLeft", "ShutterRight"}) {
            EXPECT_TRUE(showsEnd(half)) << half;
            EXPECT_FALSE(Image("Table/" + std::string(half))->Clickable()) << half;
        }
        // Open has already waited 0.7 seconds; a further second shows that the end frame stays and
        // that the animation does not start over in the reopened view.
        Seconds(1);
        EXPECT_TRUE(showsEnd("ShutterLeft"));
        // Leaving early must not cost the player the rest of the step: the hand with the drawing
        // is ready and the room shows the open hatch, even when the view closed after 0.05
        // seconds.
        EXPECT_TRUE(Image("Table/HandTip")->Clickable());
        EXPECT_FLOAT_EQ(Alpha("HatchLeftOpen"), 1.0f);
        EXPECT_FLOAT_EQ(Alpha("HatchLeft"), 0.0f);
    }
}

TEST_F(Level2, TheNailedCrateGivesOnlyToTheCrowbarAndItsTomatoOnce) {
    for (const char* held : {"Key", "Dish1", ""}) {
        SCOPED_TRACE(*held ? held : "nothing");
        Reload();
        if (*held) Hold(held);
        Open("NailedCrate", "Box2");
        Tap(kKitchen + "Box2/Lid");
        // Long enough for a delayed effect to show, so the checks do not pass merely because
        // nothing has had time to happen.
        Seconds(1.5f);
        EXPECT_FLOAT_EQ(Alpha("Box2/Lid"), 1.0f);
        EXPECT_FLOAT_EQ(Alpha("Box2/Crow"), 0.0f);
        EXPECT_FALSE(Holds("Dish4"));
        EXPECT_EQ(Selected(), held);
    }
    Reload();
    Hold("Crow");
    Open("NailedCrate", "Box2");
    Tap(kKitchen + "Box2/Lid");
    // The crowbar leaves the bag with the touch, before the levering has done its work.
    EXPECT_FALSE(Holds("Crow"));
    Seconds(0.8f);
    Tap(kKitchen + "Box2/Lid");  // the crowbar is still levering: nothing yet
    EXPECT_FALSE(Holds("Dish4"));
    // Together with the 0.8 seconds above this makes 2.4 seconds since the crowbar was used, by
    // which time it rests at its end angle and the lid is gone.
    Seconds(1.6f);
    EXPECT_FLOAT_EQ(Obj(kKitchen + "Box2/Crow")->Layout().rotation, -15.0f);
    EXPECT_FLOAT_EQ(Alpha("Box2/Lid"), 0.0f);
    EXPECT_FLOAT_EQ(Alpha("CrateLid"), 0.0f);  // the room's crate stands open too
    EXPECT_FLOAT_EQ(Alpha("Tomato"), 1.0f);
    // The lid has faded to 0 but is still the touch area of the crate: the path that took the
    // crowbar now gives the tomato, and after that it stops being clickable.
    Tap(kKitchen + "Box2/Lid");
    EXPECT_TRUE(Holds("Dish4"));
    EXPECT_FALSE(Image("Box2/Lid")->Clickable());
    EXPECT_FLOAT_EQ(Alpha("Box2/Tomato"), 0.0f);
    EXPECT_FLOAT_EQ(Alpha("Tomato"), 0.0f);
    Tap(kKitchen + "Box2/Lid");
    // One item means the tomato alone, since the crowbar is used up and the extra tap gave
    // nothing.
    EXPECT_EQ(Items(), 1);
}

TEST_F(Level2, TheCrateClosedWhileThePryingRunsIsOpenWhenLookedAtAgain) {
    Hold("Crow");
    Open("NailedCrate", "Box2");
    Tap(kKitchen + "Box2/Lid");
    // Half a second is well within the levering; the test above still finds the crate closed to
    // touches at 0.8 seconds. The result must come although the view is no longer open.
    Seconds(0.5f);
    CloseView();
    Seconds(2);
    Open("NailedCrate", "Box2");
    EXPECT_FLOAT_EQ(Alpha("Box2/Lid"), 0.0f);
    Tap(kKitchen + "Box2/Lid");
    EXPECT_TRUE(Holds("Dish4"));
}

// Between the last digit and the opening there is a gap in which LockPop is already hidden while
// m_isOpenTable is still false. A touch in that gap must lead neither to the lock nor to the
// drawer.
TEST_F(Level2, TheDrawerTakesNoTouchBetweenTheRightCodeAndItsOpening) {
    Open("Side", "SideTable");
    SolveLock();
    EXPECT_FALSE(Shown("LockPop"));  // the lock closes at once
    Tap(kKitchen + "SideTable/Drawer");  // inside the wheel's last slide
    EXPECT_FALSE(Shown("LockPop")) << "a lock that no longer answers came back";
    EXPECT_FALSE(Shown("Drawer"));
    EXPECT_FALSE(Get<Panel2_Table2>(kKitchen + "SideTable")->m_isOpenTable);
    Seconds(1.2f);
    EXPECT_TRUE(Get<Panel2_Table2>(kKitchen + "SideTable")->m_isOpenTable);
    for (const char* picture : {"SideTable/DrawerOpen", "SideTable/Key", "DrawerOpen", "Key"}) EXPECT_FLOAT_EQ(Alpha(picture), 1.0f) << picture;
    // From now on the drawer opens onto its own view, never the lock again.
    for (int i = 0; i < 2; ++i) {
        Tap(kKitchen + "SideTable/Drawer");
        Seconds(0.7f);
        EXPECT_TRUE(Shown("Drawer"));
        EXPECT_FALSE(Shown("LockPop"));
        CloseView();
    }
    Tap(kKitchen + "SideTable/Drawer");
    Seconds(0.7f);
    Tap(kKitchen + "Drawer/Key");
    EXPECT_TRUE(Holds("Key"));
    Seconds(1.1f);
    // The key is drawn in the drawer view, on the side table and in the room, and taking it must
    // clear all three.
    for (const char* picture : {"Drawer/Key", "SideTable/Key", "Key"}) EXPECT_FLOAT_EQ(Alpha(picture), 0.0f) << picture;
}

TEST_F(Level2, TheDrawerLockTurnsDigitsWhateverItsDataSaid) {
    auto* lock = Get<Pop2_TableLock>(kKitchen + "LockPop");
    // Set before the lock opens. Opening it has to replace the letters with the ten digits, or the
    // wheels could not show a code made of digits.
    lock->m_ChooseNum = {"A", "B", "C"};
    Open("Side", "SideTable");
    Tap(kKitchen + "SideTable/Drawer");
    Frames(2);
    EXPECT_EQ(lock->m_ChooseNum, (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
}

TEST_F(Level2, AWrongCodeLeavesTheDrawerShut) {
    Open("Side", "SideTable");
    Tap(kKitchen + "SideTable/Drawer");
    Get<Pop2_TableLock>(kKitchen + "LockPop")->m_myKey = {5, 2, 7, 3};  // the ship's number read from the other end: 5274
    // The turn takes the last wheel from 3 to 4 and completes 5274. The wait that follows is as
    // long as the one in which the right code opens the drawer.
    Tap(kKitchen + "LockPop/Scene/Wheels/W3/Touch");
    Seconds(1.2f);
    EXPECT_TRUE(Shown("LockPop"));
    EXPECT_FALSE(Get<Pop2_TableLock>(kKitchen + "LockPop")->IsSolved());
    EXPECT_FALSE(Get<Panel2_Table2>(kKitchen + "SideTable")->m_isOpenTable);
}

TEST_F(Level2, TheDoorViewClosesByItselfOneAndAHalfSecondsAfterTheKey) {
    Hold("Crow");
    Open("Door", "DoorView");
    Tap(kKitchen + "DoorView/Lock");  // the crowbar is no key
    Seconds(1.6f);
    EXPECT_TRUE(Shown("DoorView"));
    EXPECT_FLOAT_EQ(Alpha("DoorView/Key"), 0.0f);
    EXPECT_EQ(Selected(), "Crow");
    CloseView();
    Tap(kKitchen + "Door");  // still locked: the door opens its view again rather than leading out
    Seconds(0.7f);
    EXPECT_TRUE(Shown("DoorView"));
    // The stored Mission3 value shows whether the door led out: it is 0 while the door is locked
    // and becomes 1 with the tap on the open door at the end.
    EXPECT_EQ(Settings().GetInt("Mission3", 0), 0);
    Bag()->UseItem(true);
    Hold("Key");
    Tap(kKitchen + "DoorView/Lock");
    EXPECT_FALSE(Holds("Key"));
    Seconds(0.5f);
    Tap(kKitchen + "DoorView/Lock");  // a second touch while the key goes in changes nothing
    // 0.5 and 0.85 make 1.35 seconds since the key went in, so the view is still open; 0.2 more
    // make 1.55, just past the one and a half. Had the second touch started the wait again, only
    // 1.05 seconds would have run and the view would still be there.
    Seconds(0.85f);
    EXPECT_TRUE(Shown("DoorView"));
    EXPECT_FALSE(Level()->m_isOpenDoor);
    Seconds(0.2f);
    EXPECT_FALSE(Shown("DoorView"));
    EXPECT_TRUE(Level()->m_isOpenDoor);
    EXPECT_FLOAT_EQ(Alpha("DoorClosed"), 0.0f);
    Seconds(0.7f);
    Tap(kKitchen + "Door");
    EXPECT_EQ(Settings().GetInt("Mission3", 0), 1);
}

TEST_F(Level2, TheDoorViewClosedWhileTheKeyGoesInStillUnlocksTheDoor) {
    Hold("Key");
    Open("Door", "DoorView");
    Tap(kKitchen + "DoorView/Lock");
    Seconds(0.6f);
    Back();
    // With the 0.6 seconds before it this passes the moment at which the view would have closed by
    // itself, so the unlocking must not depend on the view being open.
    Seconds(1.5f);
    EXPECT_FALSE(Shown("DoorView"));
    EXPECT_TRUE(Level()->m_isOpenDoor);
    EXPECT_FLOAT_EQ(Alpha("DoorClosed"), 0.0f);
    Tap(kKitchen + "Door");
    EXPECT_EQ(Settings().GetInt("Mission3", 0), 1);
}

TEST_F(Level2, EveryWrongItemOnEveryTargetChangesNothingAndStaysInHand) {
    struct Target {
        const char* name;
        std::function<void(Level2&)> open;
        const char* touch;
        std::vector<std::string> right;  // the items it takes
        // Tells whether the target reacted, read from what the right item would alter there.
        std::function<bool(Level2&)> changed;
    };
    const Target targets[] = {
        {"nailed lid", [](Level2& t) { t.Open("NailedCrate", "Box2"); }, "Box2/Lid", {"Crow"},
         [](Level2& t) { return t.Alpha("Box2/Crow") > 0 || t.Alpha("Box2/Lid") < 1; }},
        {"painting", [](Level2& t) { t.Open("Painting", "PaintPop"); }, "PaintPop/Scene/Picture", {"Paint"},
         [](Level2& t) { return t.Alpha("PaintPop/Scene/Part") > 0; }},
        {"door lock", [](Level2& t) { t.Open("Door", "DoorView"); }, "DoorView/Lock", {"Key"},
         [](Level2& t) { return t.Alpha("DoorView/Key") > 0 || !t.Shown("DoorView"); }},
        {"empty dish", [](Level2& t) { t.ReadyTable(); }, "Table/Dish3", {"Dish1", "Dish2", "Dish3", "Dish4"},
         [](Level2& t) { return t.Table()->OnDish(3) != nullptr; }},
    };
    // Nine items on four targets, less the seven pairs that are right, leave 29 rounds, each in a
    // freshly loaded room.
    const std::vector<std::string> items = {"Dish1", "Dish2", "Dish3", "Dish4", "Crow", "PaperTip", "Tip", "Paint", "Key"};
    for (const Target& target : targets) {
        for (const std::string& item : items) {
            if (std::find(target.right.begin(), target.right.end(), item) != target.right.end()) continue;
            SCOPED_TRACE(item + " on the " + target.name);
            Reload();
            target.open(*this);
            // Selected after the view is open, so the item is picked from the bag while the view
            // is showing.
            Hold(item);
            int before = Items();
            Tap(kKitchen + target.touch);
            // Longer than the one and a half seconds after which the door view closes by itself,
            // so a wrong item taken for the key would be noticed.
            Seconds(1.6f);
            EXPECT_FALSE(target.changed(*this));
            EXPECT_EQ(Items(), before);
            EXPECT_EQ(Selected(), item);
        }
    }
}

TEST_F(Level2, EveryPickupLeavesNoTraceInTheViewsThatShowedIt) {
    struct Case {
        const char* touch;
        const char* view;
        const char* target;
        const char* item;
        std::vector<const char*> gone;  // every picture of the thing
    };
    const Case cases[] = {
        {"CrateOpen", "Box1", "Box1/Sausage", "Dish1", {"Box1/Sausage", "Sausage"}},
        {"CrateOpen", "Box1", "Box1/Wine", "Dish2", {"Box1/Wine", "Wine"}},
        {"Stove", "CoffeePop", "CoffeePop/Scene/Cup", "Dish3", {"CoffeePop/Scene/Cup", "Coffee"}},
        {"Side", "SideTable", "SideTable/Crow", "Crow", {"SideTable/Crow", "Crow"}},
        {"Side", "SideTable", "SideTable/Paper", "PaperTip", {"SideTable/Paper", "Paper"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        Reload();
        Open(c.touch, c.view);
        // Checked first so that a picture which was hidden from the start cannot pass as cleared.
        for (const char* picture : c.gone) EXPECT_FLOAT_EQ(Alpha(picture), 1.0f) << picture << " before";
        Tap(kKitchen + c.target);
        EXPECT_TRUE(Holds(c.item));
        Seconds(1.1f);
        for (const char* picture : c.gone) EXPECT_FLOAT_EQ(Alpha(picture), 0.0f) << picture << " after";
        EXPECT_FALSE(Image(c.target)->Clickable());
        Tap(kKitchen + c.target);
        // The reload left the bag empty, so a second item could only come from the second tap.
        EXPECT_EQ(Items(), 1) << "taken twice";
    }
}

TEST_F(Level2, OnlyThePaintMendsThePainting) {
    for (const char* held : {"Key", "Tip", ""}) {
        SCOPED_TRACE(*held ? held : "nothing");
        Reload();
        if (*held) Hold(held);
        Open("Painting", "PaintPop");
        Tap(kKitchen + "PaintPop/Scene/Picture");
        // The same wait that the right paint gets below, so a mend that came late would be seen.
        Seconds(1.1f);
        EXPECT_FLOAT_EQ(Alpha("PaintPop/Scene/Part"), 0.0f);
        EXPECT_FLOAT_EQ(Alpha("PaintPart"), 0.0f);
        EXPECT_EQ(Selected(), held);
    }
    Reload();
    Hold("Paint");
    Open("Painting", "PaintPop");
    Tap(kKitchen + "PaintPop/Scene/Picture");
    EXPECT_FALSE(Holds("Paint"));
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(Alpha("PaintPop/Scene/Part"), 1.0f);
    EXPECT_FLOAT_EQ(Alpha("PaintPart"), 1.0f);
}

TEST_F(Level2, TheCluesShowTheirBigPictures) {
    Open("Side", "SideTable");
    Tap(kKitchen + "SideTable/Paper");
    CloseView();
    // Puts the second clue, the drawing, in the bag next to the paper picked up from the side
    // table.
    ReadyTable();
    for (auto [item, picture] : {std::pair{"PaperTip", "Sprites/Level02/big_paper"}, {"Tip", "Sprites/Level02/big_tip"}}) {
        SCOPED_TRACE(item);
        Seconds(0.5f);
        TapItem(item);
        EXPECT_TRUE(BigShown());
        EXPECT_EQ(BigPicture(), picture);
        TapBig();
        Bag()->CloseBig();
        Seconds(0.5f);
        // Looking at a clue does not use it up.
        EXPECT_TRUE(Holds(item));
    }
}

TEST_F(Level2, BackClosesEachViewAndOnlyIt) {
    struct Case {
        const char* name;
        std::function<void(Level2&)> open;
        const char* view;
        const char* under;  // the view that stays, or ""
    };
    // Builds an opener for views reached straight from the room. The inner lambda copies touch and
    // view, because the parameters are gone by the time it is called.
    auto from = [](const char* touch, const char* view) { return [=](Level2& t) { t.Open(touch, view); }; };
    const Case cases[] = {
        {"open crate", from("CrateOpen", "Box1"), "Box1", ""},
        {"nailed crate", from("NailedCrate", "Box2"), "Box2", ""},
        {"door", from("Door", "DoorView"), "DoorView", ""},
        {"dish table", from("DishTable", "Table"), "Table", ""},
        {"side table", from("Side", "SideTable"), "SideTable", ""},
        {"stove", from("Stove", "CoffeePop"), "CoffeePop", ""},
        {"painting", from("Painting", "PaintPop"), "PaintPop", ""},
        {"drawer lock", [](Level2& t) { t.Open("Side", "SideTable"); t.Tap(kKitchen + "SideTable/Drawer"); }, "LockPop", "SideTable"},
        {"open drawer", [](Level2& t) {
             t.Open("Side", "SideTable");
             // Sets the unlocked state directly, so the drawer opens onto its own view without the
             // code being entered.
             t.Get<Panel2_Table2>(kKitchen + "SideTable")->m_isOpenTable = true;
             t.Tap(kKitchen + "SideTable/Drawer");
             t.Seconds(0.7f);
         }, "Drawer", "SideTable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reload();
        // Put in the bag but not selected; the checks at the end of the round show that the back
        // action neither loses nor adds an item.
        Bag()->GetItem(std::make_shared<ItemInfo>("Crow", ItemType::Normal));
        c.open(*this);
        ASSERT_TRUE(Shown(c.view));
        Back();
        Seconds(0.7f);
        EXPECT_FALSE(Shown(c.view));
        // Lock and drawer open on top of the side table. One back action must close the upper view
        // and leave the lower one open.
        if (*c.under) {
            EXPECT_TRUE(Shown(c.under));
        }
        EXPECT_TRUE(Holds("Crow"));
        EXPECT_EQ(Items(), 1);
    }
}

TEST_F(Level2, AReloadedKitchenStartsFromScratch) {
    Hold("Crow");
    Open("NailedCrate", "Box2");
    Tap(kKitchen + "Box2/Lid");
    // Lets the prying finish, so there is an open crate to forget. The steps below add the open
    // hatch, the taken drawing, a laid food and the unlocked door.
    Seconds(2.5f);
    CloseView();
    ReadyTable();
    Lay("Dish3", 2);
    Level()->m_isOpenDoor = true;
    // Leaves and starts again through the game itself, not through Reload, because the game's own
    // restart is what has to clear the state.
    Game()->BackToStart();
    Seconds(1);
    Game()->StartMission(MissionName::Mission2);
    ReadDialogue();
    EXPECT_EQ(Items(), 0);
    EXPECT_FALSE(Level()->m_isOpenDoor);
    EXPECT_FLOAT_EQ(Alpha("CrateLid"), 1.0f);
    EXPECT_FLOAT_EQ(Alpha("HatchLeft"), 1.0f);
    EXPECT_FLOAT_EQ(Alpha("HatchLeftOpen"), 0.0f);
    EXPECT_FLOAT_EQ(Alpha("Dish2"), 0.0f);
    for (int dish = 0; dish < 4; ++dish) EXPECT_EQ(Table()->OnDish(dish), nullptr);
    Open("NailedCrate", "Box2");
    EXPECT_FLOAT_EQ(Alpha("Box2/Lid"), 1.0f);
    Tap(kKitchen + "Box2/Lid");
    // The bag is empty, so a tomato here would mean that the crate still remembered being pried
    // open.
    EXPECT_FALSE(Holds("Dish4"));
}

TEST(Level2Check, TheAssetCheckRefusesADishOrderThatCannotBeLaidALockCodeThatDoesNotFitAndMissingDishes) {
    testing_support::TempAssets files;
    // Writes one dish table object. The first window half is the valid "Still"; the second can be
    // swapped, so an object can be wrong in its order or in its window half, one fault at a time.
    auto table = [](const char* name, const char* solution, const char* second = "@Still") {
        return std::string(R"({"name": ")") + name + R"(", "components": [{"type": "Panel2_Table", "m_WindowImages": ["@Still", ")" + second +
               R"("], "m_Solution": ")" + solution + R"("}]})";
    };
    files.Write("Prefabs/Common/Kitchen.json", R"({"name": "Kitchen", "children": [
      {"name": "Still", "components": [{"type": "Image"}, {"type": "PlayFrameBySprites", "m_PlayOnEnable": false}]},
      {"name": "Auto", "components": [{"type": "Image"}, {"type": "PlayFrameBySprites"}]},
      {"name": "Bare", "components": [{"type": "Image"}]},
      )" + table("Good", "4123") + "," + table("Twice", "1124") + "," + table("Short", "412") + "," + table("Long", "41235") + "," +
                                                  table("Plays", "2143", "@Auto") + "," + table("Still2", "3412", "@Bare") + R"(,
      {"name": "Lock", "components": [{"type": "Pop2_TableLock", "m_ContentTrans": ["@Still", "@Still", "@Still", "@Still"], "m_CorrectKey": "472"}]},
      {"name": "Letters", "components": [{"type": "Pop2_TableLock", "m_ContentTrans": ["@Still", "@Still", "@Still", "@Still"], "m_CorrectKey": "47a5"}]},
      {"name": "Fits", "components": [{"type": "Pop2_TableLock", "m_ContentTrans": ["@Still", "@Still", "@Still", "@Still"], "m_CorrectKey": "4725"}]},
      {"name": "Room", "components": [{"type": "Mission2", "m_DishImages": ["@Still", "@Still", "@Still"], "m_FruitImages": ["@Still", "@Still", "@Still", "@Still"]}]}]})");
    // Declared before the engine and so destroyed after it, which keeps the services it hands over
    // alive for as long as the engine.
    tr::NullPlatform platform{&files.Codec()};
    tr::Engine engine(platform.Services(), tr::EngineConfig{files.Root(), ""});
    game::RegisterGameClasses(engine.Registry());
    // Must exist before the check runs in order to catch what it logs.
    tr::LogCapture log;
    game::CheckComponentData(engine);
    std::vector<std::string> lines;
    // Keeps only errors that begin with this prefab's path, so other log lines do not disturb the
    // exact comparison.
    for (const auto& l : log.Lines())
        if (l.kind == tr::LogKind::Error && l.message.find("Prefabs/Common/Kitchen: object") == 0) lines.push_back(l.message);
    const std::string at = "Prefabs/Common/Kitchen: object '";
    // The whole list is compared, so "Good" and "Fits" are tested too: an error for either would
    // be an extra line. Window halves count from 0, so half 1 is the second entry of
    // m_WindowImages.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         at + "Twice', Panel2_Table: the dish order '1124' must hold the food numbers 1 to 4, each once",
                         at + "Short', Panel2_Table: the dish order '412' must hold the food numbers 1 to 4, each once",
                         at + "Long', Panel2_Table: the dish order '41235' must hold the food numbers 1 to 4, each once",
                         at + "Plays', Panel2_Table: window half 1 plays whenever the view opens; it must play only when the hatch is opened",
                         at + "Still2', Panel2_Table: window half 1 has no frame animation",
                         at + "Lock', Pop2_TableLock: the code '472' must be one digit for each of its 4 wheels",
                         at + "Letters', Pop2_TableLock: the code '47a5' must be one digit for each of its 4 wheels",
                         at + "Room', Mission2: the room shows 3 dishes and 4 foods; the dish table has four of each"}));
}

TEST(Level2Check, FoodNumbersAndDishOrders) {
    struct Case {
        const char* name;
        int number;
    };
    // 0 stands for "not a food": a number outside 1 to 4, a missing number, or a fitting digit
    // after another word, as in "Fish3".
    for (const Case& c : {Case{"Dish1", 1}, {"Dish4", 4}, {"Dish5", 0}, {"Dish0", 0}, {"Crow", 0}, {"Dish", 0}, {"Fish3", 0}})
        EXPECT_EQ(FoodNumber(c.name), c.number) << c.name;
    for (const char* good : {"1234", "4123", "4321"}) EXPECT_TRUE(IsDishOrder(good)) << good;
    // Each string breaks the rule its own way: empty, 1 twice, too short, too long, a 5 in place
    // of the 4, and a letter.
    for (const char* bad : {"", "1123", "123", "12345", "1235", "12a4"}) EXPECT_FALSE(IsDishOrder(bad)) << bad;
}
