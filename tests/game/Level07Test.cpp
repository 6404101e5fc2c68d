// Level 7, the daughter's cabin: the wrong moves, the hazards and the views' back actions.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/levels/level07/BagPop7_Doll.h"
#include "game/levels/level07/DoorRocker7.h"
#include "game/levels/level07/Mission7.h"
#include "game/levels/level07/Panel7_Cupboard.h"
#include "game/levels/level07/Panel7_Table.h"
#include "game/levels/level07/Pop7_Book.h"
#include "game/levels/level07/Pop7_CardTable.h"
#include "tests/support/RoomHarness.h"

using namespace game;

namespace {

// Components are looked up by path on each call instead of being kept, so a test that calls Open()
// again gets those of the new room. The helpers that open something leave it open and the next
// step builds on that: OpenCards needs the table view left by OpenTable, Cut needs the close-up
// left by OpenDoll.
struct Level7 : ::testing::Test, testing_support::RoomHarness {
    const std::string room = "UIRoot/Missions/Mission7/Room/";
    void SetUp() override { Open(); }
    void Open() {
        levelAssets[MissionName::Mission7] = "Prefabs/Missions/Mission7";
        OpenRoom(MissionName::Mission7);
    }
    tr::Image* Image(const std::string& path) { return Get<tr::Image>(room + path); }
    Mission7* Level() { return Get<Mission7>("UIRoot/Missions/Mission7"); }
    Panel7_Cupboard* Cupboard() { return Get<Panel7_Cupboard>(room + "CupboardView"); }
    Panel7_Table* Table() { return Get<Panel7_Table>(room + "TableView"); }
    BagPop7_Doll* Doll() { return Get<BagPop7_Doll>(room + "DollPop"); }
    Pop7_CardTable* Cards() { return Get<Pop7_CardTable>(room + "CardPop"); }
    Pop7_Book* Book() { return Get<Pop7_Book>(room + "BookPop"); }
    DoorRocker7* Lock() { return Get<DoorRocker7>(room + "LockPop"); }
    bool Has(const std::string& name) {
        BagItem* item = nullptr;
        return Bag()->HasItem(name, item);
    }
    // Hands an item to the bag and selects it, as if picked up and touched.
    void Hold(const std::string& name) {
        // An item already in the bag is not added twice, but one that is missing or used up is
        // handed over anew. A test about using an item up must therefore look at Has before the
        // next Hold of the same item.
        if (!Has(name)) Bag()->GetItem(std::make_shared<ItemInfo>(name, ItemType::Normal));
        // This half second passes on every call, even when the item is already held, and counts in
        // the timing of tests that use an item while something else is still moving.
        Seconds(0.5f);
        if (Selected() != name) TapItem(name);
        ASSERT_EQ(Selected(), name);
    }
    // Opens a view from the room and lets its dark mask lift.
    void View(const std::string& trigger, const std::string& view) {
        Tap(room + trigger);
        Seconds(1.0f);
        ASSERT_TRUE(Obj(room + view)->ActiveInHierarchy()) << view;
    }
    void CloseView() {
        Tap("UIRoot/Top/PanelClose");
        Seconds(1.0f);
    }
    // Views and close-ups have separate close buttons. A view gets a whole second to go, a
    // close-up only two frames, so a stroke or fade begun in the close-up can still be running
    // when this returns.
    void ClosePop() {
        Tap("UIRoot/Top/PopClose");
        Frames(2);
    }
    // The doll and the knife from the bed, then the doll's close-up from the bag.
    void OpenDoll() {
        View("Bed", "BedView");
        Tap(room + "BedView/Doll");
        Tap(room + "BedView/Knife");
        CloseView();
        TapItem("Doll");
        Frames(2);
        ASSERT_TRUE(Obj(room + "DollPop")->ActiveSelf());
    }
    void Cut(const std::string& part) {
        Hold("Knife");
        Tap(room + "DollPop/Scene/" + part);
    }
    tr::Vec2 KnifeAt() { return Obj(room + "DollPop/Scene/KnifePath/Knife")->Layout().anchoredPosition; }
    void UseKeyOn(const std::string& lock) {
        Hold("Key");
        Tap(room + lock);
    }
    // The wait covers the turning key and the fading doors, so callers find the ships within
    // reach. The view stays open and has to be closed before another is opened from the room.
    void OpenCupboard() {
        View("Cupboard", "CupboardView");
        UseKeyOn("CupboardView/Doors");
        Seconds(2.1f);
    }
    void OpenTable() {
        View("Tables", "TableView");
        UseKeyOn("TableView/Lock");
        Seconds(1.6f);
    }
    // The touches act in pairs: the first picks a ship, the second swaps it with the picked one,
    // or drops the choice if it is the same ship. An odd count leaves a ship picked for the next
    // call.
    void Ships(const std::vector<int>& taps) {
        for (int i : taps) Tap(room + "CupboardView/Ship" + std::to_string(i));
    }
    void OpenCards() {
        Tap(room + "TableView/CardTable");
        Frames(2);
        ASSERT_TRUE(Obj(room + "CardPop")->ActiveSelf());
    }
    void Lay(const std::string& card) {
        Hold(card);
        Tap(room + "CardPop/Scene");
        Seconds(1.1f);
    }
    void Swap(int a, int b) {
        Tap(room + "CardPop/Scene/Card" + std::to_string(a));
        Tap(room + "CardPop/Scene/Card" + std::to_string(b));
    }

    // The joystick by real drags: one cell per move.
    tr::Vec2 Screen(tr::Vec2 canvas) { return engine->MainCamera().WorldToScreen(canvas); }
    void Move(tr::Vec2 dir) {
        tr::SceneObject* knob = Obj(room + "LockPop/Joystick/Knob");
        // The starting point is taken once, before the knob moves, so the finger follows a
        // straight line even while the knob changes place under it.
        tr::Vec2 from = knob->Layout().LocalToWorld().Apply(knob->Layout().LocalRect().Center());
        platform.input.SetPointer(true, Screen(from));
        Frames(1);
        // Eight steps over 100 canvas units move the finger 12.5 units a frame.
        for (int i = 1; i <= 8; ++i) {
            platform.input.SetPointer(true, Screen(from + dir * (100.0f * i / 8)));
            Frames(1);
        }
        platform.input.SetPointer(false, Screen(from + dir * 100.0f));
        Frames(3);
    }
    void OpenJoystick() {
        View("Door", "DoorView");
        Tap(room + "DoorView/LockCover");
        Seconds(1.1f);
        Tap(room + "DoorView/LockCover");
        Frames(2);
        ASSERT_TRUE(Obj(room + "LockPop")->ActiveSelf());
    }
};

const tr::Vec2 kUp{0, 1}, kDown{0, -1}, kLeft{-1, 0}, kRight{1, 0};

}  // namespace

// The first lock opened sets m_UseKey and leaves the key in the bag; the second one takes it.
// Running both orders shows that the rule hangs on how many locks are open, not on which lock came
// first.
TEST_F(Level7, TheKeyOpensBothLocksInEitherOrderAndOnlyTheSecondUsesItUp) {
    for (bool cupboardFirst : {true, false}) {
        SCOPED_TRACE(cupboardFirst ? "cupboard first" : "table first");
        Open();
        if (cupboardFirst) OpenCupboard(); else OpenTable();
        EXPECT_TRUE(Has("Key"));
        EXPECT_TRUE(Level()->m_UseKey);
        CloseView();
        if (cupboardFirst) OpenTable(); else OpenCupboard();
        EXPECT_FALSE(Has("Key"));
        EXPECT_FALSE(Image("CupboardView/Doors")->Clickable());
        EXPECT_FLOAT_EQ(Image("CupboardOpen")->Alpha(), 1.0f);  // the room's cupboard stands open
        EXPECT_TRUE(Table()->IsOpen());
    }
}

// A repeated use counted as the second lock would take the key and leave the other lock without
// one. The bag is therefore checked after the same lock has been tried again, by touch and by
// calling its handler.
TEST_F(Level7, ALockTakesNoSecondKeyWhileTheFirstTurns) {
    struct Case {
        const char* trigger;
        const char* view;
        const char* lock;
    } locks[] = {{"Cupboard", "CupboardView", "CupboardView/Doors"}, {"Tables", "TableView", "TableView/Lock"}};
    for (const Case& c : locks) {
        SCOPED_TRACE(c.lock);
        Open();
        View(c.trigger, c.view);
        UseKeyOn(c.lock);
        EXPECT_FALSE(Image(c.lock)->Clickable());  // at once, not after the fade
        // With the half second inside Hold, the second touch falls about 0.8 s after the first,
        // well within the 1.6 s and 2.1 s that OpenTable and OpenCupboard allow.
        Seconds(0.3f);
        UseKeyOn(c.lock);
        if (c.view == std::string("CupboardView"))  // the handler itself refuses too
            Cupboard()->Btn_OpenCupboard();
        else
            Table()->Btn_OpenTable();
        Seconds(2.1f);
        EXPECT_TRUE(Has("Key"));
        EXPECT_TRUE(Level()->m_UseKey);
    }
    // The cupboard spent no key: the table still opens, and the third card and the candle come to hand.
    CloseView();
    // The room is the one left by the loop's last case, where the key has already opened the
    // table. The cupboard is thus the second lock, and opening it takes the key away.
    OpenCupboard();
    EXPECT_FALSE(Has("Key"));
    CloseView();
    View("Tables", "TableView");
    Tap(room + "TableView/Card");
    Tap(room + "TableView/Candle");
    EXPECT_TRUE(Has("Card3"));
    EXPECT_TRUE(Has("Candle"));
}

TEST_F(Level7, WrongItemsOnTheLocksAndTheTablesChangeNothing) {
    struct Case {
        const char* item;
        const char* trigger;
        const char* view;
        const char* target;
    } cases[] = {
        {"Knife", "Cupboard", "CupboardView", "CupboardView/Doors"},
        {"Card1", "Cupboard", "CupboardView", "CupboardView/Doors"},
        {"Candle", "Tables", "TableView", "TableView/Lock"},
        {"Doll", "Tables", "TableView", "TableView/Lock"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " on " + c.target);
        Open();
        View(c.trigger, c.view);
        Hold(c.item);
        Tap(room + c.target);
        Seconds(2.1f);
        EXPECT_TRUE(Has(c.item));
        EXPECT_FALSE(Level()->m_UseKey);
        EXPECT_TRUE(Image(c.target)->Clickable());
        // Both locks are checked in each case, whichever was touched, so an item that opened the
        // other one would be caught too.
        EXPECT_FLOAT_EQ(Image("CupboardView/Doors")->Alpha(), 1.0f);
        EXPECT_FALSE(Table()->IsOpen());
    }
    OpenTable();
    OpenCards();
    for (const char* item : {"Knife", "Candle", "Doll"}) {  // no card: nothing is laid, and the fire is not lit
        SCOPED_TRACE(item);
        Hold(item);
        Tap(room + "CardPop/Scene");
        // Called directly because the fire takes no touch before the order is solved. With the
        // candle in hand, only the unsolved table can be the reason for the refusal.
        Cards()->Btn_FireCard();
        EXPECT_TRUE(Has(item));
        for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(Image("CardPop/Scene/Card" + std::to_string(i))->Alpha(), 0.0f) << i;
        EXPECT_FALSE(Cards()->Burnt());
    }
}

TEST_F(Level7, EachCutStartsFromItsOwnPlaceAndTheSecondUsesTheKnifeUp) {
    struct Case {
        const char* first;
        const char* second;
        tr::Vec2 secondFrom;
    } cases[] = {{"Neck", "Hand", {295.5f, -252.5f}}, {"Hand", "Neck", {144, -26.5f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        Open();
        OpenDoll();
        Cut(c.first);
        EXPECT_TRUE(Has("Knife"));
        Seconds(1.1f);
        Cut(c.second);
        Frames(1);
        EXPECT_FLOAT_EQ(KnifeAt().x, c.secondFrom.x);
        EXPECT_FLOAT_EQ(KnifeAt().y, c.secondFrom.y);
        EXPECT_FALSE(Has("Knife"));
        Seconds(2.1f);  // the stroke, then the cut part's fade
        EXPECT_TRUE(Image("DollPop/Scene/Card")->Clickable());
        EXPECT_TRUE(Image("DollPop/Scene/Key")->Clickable());
        EXPECT_FLOAT_EQ(Image("DollPop/Scene/Head")->Alpha(), 0.0f);
    }
}

TEST_F(Level7, ASecondCutWhileTheKnifeMovesWaitsAndLosesNothing) {
    OpenDoll();
    Cut("Hand");
    // Cut spends another half second in Hold, so the neck is touched about 0.9 s after the hand,
    // while the first stroke is still running.
    Seconds(0.4f);
    Cut("Neck");  // the knife is still on its way to the fist
    EXPECT_TRUE(Has("Knife"));
    EXPECT_TRUE(Image("DollPop/Scene/Neck")->Clickable());
    Seconds(0.7f);
    EXPECT_FLOAT_EQ(KnifeAt().x, 343.5f);  // the hand's cut ended where it should
    EXPECT_TRUE(Image("DollPop/Scene/Key")->Clickable());
    Cut("Neck");
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(KnifeAt().x, 224);
    EXPECT_TRUE(Image("DollPop/Scene/Card")->Clickable());
    EXPECT_FALSE(Has("Knife"));
}

// Calling the find handlers directly goes past the touch state of their pictures, so the handlers
// themselves must refuse while their part is uncut.
TEST_F(Level7, WrongThingsOnTheDollCutNothing) {
    OpenDoll();
    // Neither the knife's cut nor any find comes before a cut.
    Doll()->Btn_GetCard();
    Doll()->Btn_GetKey();
    EXPECT_FALSE(Has("Card1"));
    EXPECT_FALSE(Has("Key"));
    for (const char* item : {"Candle", "Card2"}) {
        for (const char* part : {"Neck", "Hand"}) {
            SCOPED_TRACE(std::string(item) + " on " + part);
            Hold(item);
            Tap(room + "DollPop/Scene/" + part);
            Seconds(1.1f);
            EXPECT_TRUE(Has(item));
            EXPECT_FLOAT_EQ(Image("DollPop/Scene/Head")->Alpha(), 1.0f);
            EXPECT_FALSE(Image("DollPop/Scene/Key")->Clickable());
        }
    }
    Cut("Body");  // the knife on the dress, where nothing is stitched
    Seconds(1.1f);
    EXPECT_TRUE(Has("Knife"));
    EXPECT_FLOAT_EQ(Image("DollPop/Scene/KnifePath/Knife")->Alpha(), 0.0f);
}

// The doll is given up on two conditions: both card and key are taken, and the close-up is closed.
// The first close comes with only the card taken, so the doll has to survive it and open again for
// the second cut.
TEST_F(Level7, TheDollLeavesTheBagOnlyOnceBothFindsAreTaken) {
    OpenDoll();
    Cut("Neck");
    Seconds(1.1f);
    Tap(room + "DollPop/Scene/Card");
    ClosePop();
    EXPECT_TRUE(Has("Doll"));
    EXPECT_TRUE(Has("Card1"));
    TapItem("Doll");
    Frames(2);
    Cut("Hand");
    Seconds(1.1f);
    Tap(room + "DollPop/Scene/Key");
    EXPECT_TRUE(Has("Doll"));  // until the close-up closes
    ClosePop();
    EXPECT_FALSE(Has("Doll"));
    EXPECT_TRUE(Has("Key"));
}

// A cut must not depend on the close-up staying open. It is closed 0.2 s into the stroke, and
// after two seconds in the room the reopened doll has to show the card free and the head gone.
TEST_F(Level7, ClosingTheDollMidCutStillLaysTheFindBare) {
    OpenDoll();
    Cut("Neck");
    Seconds(0.2f);
    ClosePop();
    Seconds(2);
    TapItem("Doll");
    Frames(2);
    EXPECT_TRUE(Image("DollPop/Scene/Card")->Clickable());
    EXPECT_FLOAT_EQ(Image("DollPop/Scene/Head")->Alpha(), 0.0f);
}

// From 2 1 0 1 0 2 2 0 2 1 the swaps 0-2, 1-4 and 2-7 give 0 0 0 1 1 2 2 2 2 1. Only places 5 and
// 9 are then wrong, and swapping them gives 0 0 0 1 1 1 2 2 2 2, which counts as solved.
TEST_F(Level7, TheShipsSwapByTwoTouchesAndOnlyTheGroupedOrderFreesTheCard) {
    OpenCupboard();
    Ships({0});
    EXPECT_FLOAT_EQ(Image("CupboardView/Ship0")->GetColor().r, 0.5f);
    Ships({0});  // the same ship again: only the choice goes
    EXPECT_FLOAT_EQ(Image("CupboardView/Ship0")->GetColor().r, 1.0f);
    EXPECT_EQ(Cupboard()->Kinds(), (std::array<int, 10>{2, 1, 0, 1, 0, 2, 2, 0, 2, 1}));
    Ships({0, 2, 1, 4, 2, 7});  // three of the four swaps: still unsorted
    EXPECT_FALSE(Cupboard()->Solved());
    EXPECT_FALSE(Reaches(room + "CupboardView/Card"));
    // Being out of reach stops a finger but not a direct call, so the handler has to refuse by
    // itself.
    Cupboard()->Btn_GetCard();
    EXPECT_FALSE(Has("Card2"));
    Ships({5, 9});
    EXPECT_TRUE(Cupboard()->Solved());
    EXPECT_EQ(Image("CupboardView/Ship9")->GetSprite()->path, "Sprites/Level07/cupboard_ship_2");
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(Image("CupboardView/Ship" + std::to_string(i))->Clickable()) << i;
    // An accepted touch would dim the ship to 0.5, the mark of a picked one.
    Cupboard()->Btn_ExchangeShip(0);  // a sorted cupboard stays sorted
    EXPECT_FLOAT_EQ(Image("CupboardView/Ship0")->GetColor().r, 1.0f);
    Seconds(1.1f);
    Tap(room + "CupboardView/Card");
    EXPECT_TRUE(Has("Card2"));
}

TEST_F(Level7, ClosingTheCupboardWhileTheKeyTurnsStillOpensIt) {
    View("Cupboard", "CupboardView");
    UseKeyOn("CupboardView/Doors");
    // The view closes long before the 2.1 s that OpenCupboard allows, so the opening has to run to
    // its end while the view is hidden.
    Seconds(0.2f);
    CloseView();
    Seconds(2);
    View("Cupboard", "CupboardView");
    EXPECT_FLOAT_EQ(Image("CupboardView/Doors")->Alpha(), 0.0f);
    EXPECT_TRUE(Reaches(room + "CupboardView/Ship3"));
}

TEST_F(Level7, TheCandleAndTheCardAreTakeableExactlyWhenTheTableIsOpen) {
    View("Tables", "TableView");
    for (const char* thing : {"Candle", "Card", "Book"}) EXPECT_FALSE(Image(std::string("TableView/") + thing)->Clickable()) << thing;
    // The candle is tried by touch and through its handler, because the handler must not rely on
    // the picture being untouchable.
    Tap(room + "TableView/Candle");
    Table()->Btn_GetCandle();
    Table()->Btn_GetCard();
    EXPECT_FALSE(Has("Candle"));
    EXPECT_FALSE(Has("Card3"));
    UseKeyOn("TableView/Lock");
    Seconds(0.5f);  // the key still turns
    Table()->Btn_GetCandle();
    EXPECT_FALSE(Has("Candle"));
    Seconds(1.1f);
    Tap(room + "TableView/Candle");
    EXPECT_TRUE(Has("Candle"));
    EXPECT_FLOAT_EQ(Image("Candle")->Alpha(), 0.0f);  // gone from the room too
    Tap(room + "TableView/Book");
    Frames(2);
    EXPECT_TRUE(Obj(room + "BookPop")->ActiveSelf());
}

TEST_F(Level7, TheBookTurnsNoFurtherThanItsFirstAndLastPages) {
    OpenTable();
    Tap(room + "TableView/Book");
    Frames(2);
    auto* previous = Get<tr::Button>(room + "BookPop/Scene/Previous");
    auto* next = Get<tr::Button>(room + "BookPop/Scene/Next");
    EXPECT_FALSE(previous->m_Interactable);
    EXPECT_TRUE(next->m_Interactable);
    // The disabled button would not pass a touch on, so the handler is called directly: it has to
    // hold the page at 0 by itself, and further down at 2.
    Book()->Btn_Page(-1);
    EXPECT_EQ(Book()->NowPage(), 0);
    EXPECT_FLOAT_EQ(Image("BookPop/Scene/Page0")->Alpha(), 1.0f);
    // The two touches come without a wait between them, so page 1 is passed in a hurry; after the
    // wait it must be gone and only the last page may show.
    Tap(room + "BookPop/Scene/Next");
    Tap(room + "BookPop/Scene/Next");
    Seconds(1.1f);
    EXPECT_EQ(Book()->NowPage(), 2);
    EXPECT_TRUE(previous->m_Interactable);
    EXPECT_FALSE(next->m_Interactable);
    Book()->Btn_Page(1);
    EXPECT_EQ(Book()->NowPage(), 2);
    EXPECT_FLOAT_EQ(Image("BookPop/Scene/Page2")->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(Image("BookPop/Scene/Page1")->Alpha(), 0.0f);
}

// Card2 fills places 1 and 5, and the table view shows the same two. The places start with the
// values 1 2 4 5 6 7, so swapping those two moves the 7 to place 1 and the 2 to place 5, in the
// close-up's values and in the table's pictures alike.
TEST_F(Level7, TheCardsLayByTheFirstSelectedCardAndMirrorOnTheTable) {
    OpenTable();
    OpenCards();
    Hold("Card1");
    Hold("Card2");  // both in the bag, the second selected
    Tap(room + "CardPop/Scene");
    Seconds(1.1f);
    EXPECT_TRUE(Has("Card1"));
    EXPECT_FALSE(Has("Card2"));
    for (int i = 0; i < 6; ++i) {
        bool laid = i == 1 || i == 5;
        EXPECT_EQ(Image("CardPop/Scene/Card" + std::to_string(i))->Clickable(), laid) << i;
        EXPECT_FLOAT_EQ(Image("TableView/Card" + std::to_string(i))->Alpha(), laid ? 1.0f : 0.0f) << i;
    }
    for (const char* wrong : {"Key", "Candle"}) {  // nothing else lays a card
        Hold(wrong);
        Tap(room + "CardPop/Scene");
        EXPECT_TRUE(Has(wrong));
    }
    // If place 0 took the choice, the next touch on place 1 would complete a swap of those two and
    // the values below would come out differently.
    Cards()->Btn_ExchangeCard(0);  // a place without its card takes no choice
    Swap(1, 5);
    EXPECT_EQ(Cards()->Values(), (std::array<int, 6>{1, 7, 4, 5, 6, 2}));
    EXPECT_EQ(Image("TableView/Card1")->GetSprite()->path, "Sprites/Level07/card_7");
    EXPECT_EQ(Image("TableView/Card5")->GetSprite()->path, "Sprites/Level07/card_2");
}

// Solving needs both the wanted order and all places laid, so the check has to run after laying a
// card as well as after a swap. From 1 2 4 5 6 7 the swap of places 0 and 1 already gives the
// wanted 2 1 4 5 6 7, while Card3 is still to be laid.
TEST_F(Level7, TheTableIsSolvedOnlyWithEveryCardLaidAndTakesNoCardAfterwards) {
    // A wanted order that the third card's places already hold from the start.
    Cards()->m_key = "214567";
    OpenTable();
    OpenCards();
    Lay("Card1");
    Lay("Card2");
    Swap(0, 1);  // now every laid place holds its wanted value
    EXPECT_FALSE(Cards()->Solved());
    EXPECT_FALSE(Image("CardPop/Scene/Fire")->Clickable());
    Lay("Card3");  // the last card completes the order
    EXPECT_TRUE(Cards()->Solved());
    EXPECT_TRUE(Image("CardPop/Scene/Fire")->Clickable());
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(Image("CardPop/Scene/Card" + std::to_string(i))->Clickable()) << i;
    // An accepted pair would exchange the 4 and the 6 and give 2 1 6 5 4 7.
    Cards()->Btn_ExchangeCard(2);
    Cards()->Btn_ExchangeCard(4);
    EXPECT_EQ(Cards()->Values(), (std::array<int, 6>{2, 1, 4, 5, 6, 7}));  // nothing swaps any more
    Hold("Card1");  // a card on a solved table stays in the bag
    Cards()->Btn_SetCard();
    EXPECT_TRUE(Has("Card1"));
    Hold("Key");  // and the fire wants the candle
    Tap(room + "CardPop/Scene/Fire");
    EXPECT_FALSE(Cards()->Burnt());
    Hold("Candle");
    Tap(room + "CardPop/Scene/Fire");
    EXPECT_TRUE(Cards()->Burnt());
    EXPECT_FALSE(Has("Candle"));
    Seconds(2.1f);
    EXPECT_FLOAT_EQ(Image("CardPop/Scene/Route")->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(Image("TableView/Burnt")->Alpha(), 1.0f);
    for (int i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(Image("CardPop/Scene/Card" + std::to_string(i))->Alpha(), 0.0f) << i;
        EXPECT_FLOAT_EQ(Image("TableView/Card" + std::to_string(i))->Alpha(), 0.0f) << i;
    }
    Hold("Card1");  // nothing is laid on the burnt table either
    Cards()->Btn_SetCard();
    EXPECT_TRUE(Has("Card1"));
    EXPECT_FLOAT_EQ(Image("CardPop/Scene/Card0")->Alpha(), 0.0f);
}

TEST_F(Level7, TheDoorLockUncoversFirstAndAWrongRouteStartsOver) {
    View("Door", "DoorView");
    Lock()->Btn_OpenDoor();  // the door is shut: nothing happens
    EXPECT_EQ(CurrentMissionName(), "Mission7");
    Tap(room + "DoorView/LockCover");
    EXPECT_TRUE(Lock()->LockUncovered());
    EXPECT_FALSE(Obj(room + "LockPop")->ActiveSelf());  // the first touch only lifts the cover
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(Image("DoorView/LockOpen")->Alpha(), 1.0f);
    Tap(room + "DoorView/LockCover");
    Frames(2);
    ASSERT_TRUE(Obj(room + "LockPop")->ActiveSelf());
    tr::Vec2 home = Obj(room + "LockPop/Joystick/Knob")->Layout().anchoredPosition;
    // Seven moves, right but for the last: the entry starts over from the home cell.
    for (tr::Vec2 dir : {kUp, kRight, kDown, kLeft, kLeft, kDown, kUp}) Move(dir);
    Seconds(0.5f);
    EXPECT_EQ(Lock()->m_myKey, "");
    EXPECT_FALSE(Lock()->m_IsOver);
    EXPECT_EQ(Obj(room + "LockPop/Joystick/Knob")->Layout().anchoredPosition.x, home.x);
    EXPECT_EQ(Obj(room + "LockPop/Joystick/Knob")->Layout().anchoredPosition.y, home.y);
    // Only the last move differs from the first try. Counting home as (0,0), six moves lead over
    // (0,1), (1,1), (1,0), (0,0) and (-1,0) to (-1,-1); right then ends on (0,-1), where up had
    // ended on (-1,0). The lock is not reopened in between, so the failed try must have left
    // nothing behind.
    for (tr::Vec2 dir : {kUp, kRight, kDown, kLeft, kLeft, kDown, kRight}) Move(dir);
    Seconds(0.5f);
    EXPECT_TRUE(Lock()->m_IsOver);
    EXPECT_FALSE(Obj(room + "LockPop")->ActiveSelf());  // the close-up closed by itself
    EXPECT_FLOAT_EQ(Image("DoorOpen")->Alpha(), 1.0f);
    Seconds(1.1f);
    Tap(room + "DoorView/DoorOpen");
    Frames(2);
    // Going through the door stores 1 under the next mission's name; 0 is only the default for an
    // entry that was not written.
    EXPECT_EQ(Settings().GetInt("Mission8", 0), 1);
}

TEST_F(Level7, BackClosesEveryViewAndCloseUp) {
    struct Case {
        const char* trigger;
        const char* view;
    } views[] = {{"Bed", "BedView"}, {"Cupboard", "CupboardView"}, {"Tables", "TableView"}, {"Door", "DoorView"}};
    for (const Case& c : views) {
        SCOPED_TRACE(c.view);
        View(c.trigger, c.view);
        Back();
        Seconds(1.0f);
        EXPECT_FALSE(Obj(room + c.view)->ActiveSelf());
    }
    OpenDoll();
    Back();
    Frames(2);
    EXPECT_FALSE(Obj(room + "DollPop")->ActiveSelf());
    EXPECT_TRUE(Has("Doll"));
    OpenTable();
    // These are the names of the things on the table; the close-ups they open are BookPop and
    // CardPop. Both are checked after each Back.
    for (const char* pop : {"Book", "CardTable"}) {
        SCOPED_TRACE(pop);
        Tap(room + "TableView/" + std::string(pop));
        Frames(2);
        Back();
        Frames(2);
        EXPECT_FALSE(Obj(room + "BookPop")->ActiveSelf());
        EXPECT_FALSE(Obj(room + "CardPop")->ActiveSelf());
        EXPECT_TRUE(Obj(room + "TableView")->ActiveSelf());  // one step back only
    }
    CloseView();
    OpenJoystick();
    Back();
    Frames(2);
    EXPECT_FALSE(Obj(room + "LockPop")->ActiveSelf());
    EXPECT_TRUE(Obj(room + "DoorView")->ActiveSelf());
}

// Before leaving, the level has state to lose: the key and the doll in the bag, one cut made, the
// cupboard open and m_UseKey set. The checks after the restart look for leftovers of these.
TEST_F(Level7, AReloadedLevelStartsFromScratch) {
    OpenDoll();
    Cut("Hand");
    Seconds(1.1f);
    Tap(room + "DollPop/Scene/Key");
    ClosePop();
    OpenCupboard();
    CloseView();
    Game()->BackToStart();  // home, then the level's card again
    Frames(2);
    Game()->StartMission(MissionName::Mission7);
    ReadDialogue();
    EXPECT_FALSE(Level()->m_UseKey);
    EXPECT_FALSE(Has("Key"));
    EXPECT_FALSE(Has("Doll"));
    EXPECT_FLOAT_EQ(Image("Doll")->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(Image("CupboardOpen")->Alpha(), 0.0f);
    View("Cupboard", "CupboardView");
    EXPECT_TRUE(Image("CupboardView/Doors")->Clickable());
}

// The places hold the values 1 2 4 5 6 7. The first key is one digit short, the second asks for a
// 3 that is not among them and leaves out the 2, and the third is the starting order itself, which
// would leave nothing to solve.
TEST_F(Level7, PuzzleDataThatCannotBeSolvedIsAFault) {
    EXPECT_EQ(Cards()->DataFault(), "");
    EXPECT_EQ(Cupboard()->DataFault(), "");
    struct Case {
        const char* key;
        const char* fault;
    } keys[] = {{"47165", "has 5 digits for 6 places"}, {"471653", "no rearrangement"}, {"124567", "solved from the start"}};
    for (const Case& c : keys) {
        SCOPED_TRACE(c.key);
        Cards()->m_key = c.key;
        EXPECT_NE(Cards()->DataFault().find(c.fault), std::string::npos) << Cards()->DataFault();
    }
    // A valid key goes back in first; otherwise its fault could be reported in place of the
    // picture's.
    Cards()->m_key = "471652";
    Table()->m_CardImages[3]->SetSprite(Cards()->m_CardImages[2]->GetSprite());
    EXPECT_EQ(Cards()->DataFault(), "the table view's card 3 does not show the card of place 3");
    Cupboard()->m_ShipImages[2]->SetSprite(Cupboard()->m_ShipImages[1]->GetSprite());  // a kind-0 place drawn as a brig
    EXPECT_EQ(Cupboard()->DataFault(), "its ships do not show their kinds: places 1 and 2 hold different values but show the same picture");
}
