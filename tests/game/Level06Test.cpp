/*
 * Plays level 6 through touches and timed waits, then checks what the room, its close-up views,
 * the bag, the settings and the log show. The tests share one fixture, which loads the level, puts
 * the room's path before short names and offers steps such as Hold, Open, SolveWheels and
 * SolveDigits for the tests to chain as a player would. A check straight after a touch pins down
 * what changes at once; a check after a Seconds call pins down where a fade or slide ends. Two
 * tests spoil live scene data instead, to see the fault reported.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/levels/level06/Mission6.h"
#include "game/levels/level06/Panel6_Door.h"
#include "game/levels/level06/Panel6_Skeleton.h"
#include "game/levels/level06/Panel6_Table.h"
#include "game/levels/level06/Panel6_Treasure2.h"
#include "game/shell/GameManager.h"
#include "tests/support/RoomHarness.h"

using namespace game;

namespace {

// The shipped level 6 in its own slot, with its story read and its pieces at hand.
struct Level6 : ::testing::Test, testing_support::RoomHarness {
    // Ends in a slash so that a short path such as "Paint/Key" can be appended directly. Objects
    // outside the room, such as the close button, need their full path.
    const std::string room = "UIRoot/Missions/Mission6/Room/";
    // The asset path is entered for Mission6 before OpenRoom starts that mission.
    void SetUp() override {
        levelAssets[MissionName::Mission6] = "Prefabs/Missions/Mission6";
        OpenRoom(MissionName::Mission6);
    }
    Mission6* Mission() { return Get<Mission6>("UIRoot/Missions/Mission6"); }
    Panel6_Door* Door() { return Get<Panel6_Door>(room + "Door"); }
    tr::Image* Image(const std::string& path) { return Get<tr::Image>(room + path); }
    float Alpha(const std::string& path) { return Image(path)->Alpha(); }
    // Asks whether the object is active, which says nothing of its opacity; fades are checked with
    // Alpha instead.
    bool Shown(const std::string& path) { return Obj(room + path)->ActiveInHierarchy(); }
    bool Holds(const std::string& name) {
        BagItem* item = nullptr;
        return Bag()->HasItem(name, item);
    }
    // Hands an item to the bag and selects it, as if picked up and touched.
    void Hold(const std::string& name) {
        // An item already in the bag is not added again, so tests that count the bag's items can
        // call Hold freely.
        if (!Holds(name)) Bag()->GetItem(std::make_shared<ItemInfo>(name, ItemType::Normal));
        Seconds(0.5f);
        TapItem(name);
        // A failed ASSERT leaves only this helper, not the calling test, which goes on with its
        // next step. The same holds for Open and LightPainting.
        ASSERT_EQ(Selected(), name);
    }
    // Opens a view from its spot in the room and waits for its dark mask to lift.
    void Open(const std::string& spot, const std::string& view) {
        Tap(room + spot);
        Seconds(1.2f);
        ASSERT_TRUE(Shown(view)) << view;
    }
    void CloseView() {
        Tap("UIRoot/Top/PanelClose");
        Seconds(1.2f);
    }
    // Adds no wait of its own between touches, so a later touch can land while the turn from an
    // earlier one is still running.
    void Taps(const std::string& path, int n) {
        for (int i = 0; i < n; ++i) Tap(room + path);
    }
    // Puts the lit candle straight into the bag, so tests that only need the painting open can
    // skip the fire. The wait lets the lighting finish before a caller touches the painting again.
    void LightPainting() {
        Hold("FireCandle");
        Tap(room + "Painting");
        Seconds(1.1f);
        ASSERT_TRUE(Mission()->LightPaint());
    }
    // The wheels start at 0 and 4 and move one position per touch, so 5 and 4 touches bring them
    // to 5 and 8. This works only from the untouched start: a wheel already moved would end
    // elsewhere.
    void SolveWheels() { Taps("Door/WheelTouch0", 5), Taps("Door/WheelTouch1", 4); }
    void SolveDigits() {
        // The columns start at 0, so the number of touches is also the digit reached: 4, 7, 2, 5.
        const int turns[4] = {4, 7, 2, 5};
        for (int i = 0; i < 4; ++i) Taps("Door/D" + std::to_string(i) + "/Touch", turns[i]);
    }
    float X(const std::string& path) { return Obj(room + path)->Layout().anchoredPosition.x; }
};

// An angle brought into 0 up to but excluding 360.
float Turn(float degrees) {
    // fmod keeps the sign of its first argument, so a negative turn needs a full circle added:
    // -120 stays -120 and becomes 240, while -360 leaves 0.
    float z = std::fmod(degrees, 360.0f);
    return z < 0 ? z + 360.0f : z;
}

}  // namespace

TEST_F(Level6, TheCandleLitAtTheFireStaysInItsSlotAndTheFireGoesQuiet) {
    Hold("Glasses");
    Tap(room + "Fire");  // the glass is no candle
    EXPECT_EQ(Selected(), "Glasses");
    EXPECT_TRUE(Image("Fire")->Clickable());

    Hold("Candle");
    // Remembered before the touch, so that the check below can tell a slot changed in place from a
    // new slot that merely holds the lit candle.
    BagItem* slot = Bag()->m_SelectedItem.Get();
    Tap(room + "Fire");
    EXPECT_EQ(Selected(), "FireCandle");
    EXPECT_EQ(Bag()->m_SelectedItem.Get(), slot);  // the same slot, still selected
    EXPECT_EQ(slot->m_Icon->GetSprite(), Mission()->m_FireCandleSprite);
    EXPECT_FALSE(Holds("Candle"));
    EXPECT_FALSE(Image("Fire")->Clickable());  // one candle, one lighting
    // The glass and the lit candle: lighting swaps the candle for its lit form and adds no third
    // item.
    EXPECT_EQ(Bag()->m_ItemCount, 2);
}

TEST_F(Level6, ThePaintingTakesOnlyTheLitCandleAndOpensOnTheNextTouch) {
    const tr::Color dim = Image("Painting")->GetColor();
    // The later comparison with dim proves something only if the painting starts out dark, so the
    // test stops here if it does not.
    ASSERT_LT(dim.r, 0.5f);  // dim until lit
    Tap(room + "Painting");  // nothing held: the dark painting stays shut
    Hold("Candle");
    Tap(room + "Painting");  // unlit
    // As long as the wait after the real lighting below, so a fade wrongly begun by the unlit
    // candle would have had time to show.
    Seconds(1.1f);
    EXPECT_FALSE(Shown("Paint"));
    EXPECT_EQ(Selected(), "Candle");
    EXPECT_FLOAT_EQ(Image("Painting")->GetColor().r, dim.r);
    EXPECT_FLOAT_EQ(Alpha("FireCandle"), 0.0f);

    Hold("FireCandle");
    Tap(room + "Painting");
    // The candle is used up by the touch itself, before any fade has run; the room's own candle
    // and the painting's colour are checked after the wait.
    EXPECT_FALSE(Holds("FireCandle"));
    EXPECT_FLOAT_EQ(Alpha("Table/FireCandle"), 1.0f);  // at once on the table's view too
    Seconds(1.1f);
    EXPECT_FALSE(Shown("Paint"));  // the lighting touch opens nothing
    EXPECT_FLOAT_EQ(Alpha("FireCandle"), 1.0f);
    EXPECT_FLOAT_EQ(Image("Painting")->GetColor().r, 1.0f);
    Tap(room + "Painting");
    Seconds(1.2f);
    EXPECT_TRUE(Shown("Paint"));
}

TEST_F(Level6, WaterFromTheGlassSoaksTheCanvasThatThenTearsOverTheKey) {
    LightPainting();
    Open("Painting", "Paint");
    Tap(room + "Paint/Torn");  // dry canvas does not tear
    EXPECT_FLOAT_EQ(Alpha("Paint/Torn"), 0.0f);
    Hold("Candle");
    Tap(room + "Paint/Canvas");  // a wrong item leaves it dry
    Seconds(1.6f);
    EXPECT_FLOAT_EQ(Alpha("Paint/Wet"), 0.0f);
    EXPECT_EQ(Selected(), "Candle");

    Hold("Glasses");
    Tap(room + "Paint/Canvas");
    EXPECT_FALSE(Holds("Glasses"));
    // The canvas can be torn as soon as the water is poured, although the glass is still moving.
    // The handler does not wait for the picture to finish.
    EXPECT_TRUE(Image("Paint/Torn")->Clickable());
    Seconds(1.05f);
    // After about one second the glass has ended its slide; during the next it fades out, and the
    // wet canvas is fully drawn by the end.
    EXPECT_NEAR(X("Paint/Glass"), 346, 0.01f);
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(Alpha("Paint/Glass"), 0.0f);
    EXPECT_FLOAT_EQ(Alpha("Paint/Wet"), 1.0f);
    // The wet picture must not take touches, because the next one is meant for the torn canvas.
    EXPECT_FALSE(Image("Paint/Wet")->Clickable());

    Tap(room + "Paint/Torn");
    EXPECT_FALSE(Image("Paint/Torn")->Clickable());
    EXPECT_TRUE(Image("Paint/Key")->Clickable());
    Seconds(1.05f);
    Tap(room + "Paint/Key");
    EXPECT_TRUE(Holds("Key"));
    EXPECT_FALSE(Image("Paint/Key")->Clickable());
    Tap(room + "Paint/Key");  // taken once
    // The unused candle and the key. The lit candle went to the painting and the glass to the
    // canvas, and the second touch on the key added nothing.
    EXPECT_EQ(Bag()->m_ItemCount, 2);
}

TEST_F(Level6, TheOpenedSecondChestLetsTheMagnifierAndTheNoteBeTaken) {
    Open("Chest2Spot", "Treasure2");
    Hold("Coin");
    Tap(room + "Treasure2/Lock");  // the coin is no key
    Seconds(1.2f);
    EXPECT_EQ(Selected(), "Coin");
    // The magnifier cannot be taken while the chest is locked, even though its view is open.
    EXPECT_FALSE(Image("Treasure2/Magnifier")->Clickable());

    Hold("Key");
    Tap(room + "Treasure2/Lock");
    EXPECT_FALSE(Holds("Key"));
    EXPECT_FLOAT_EQ(Alpha("Chest2Open"), 1.0f);  // the room's chest opens at once
    Seconds(0.5f);
    // Reaches is asked here as well as after the lid has gone, so the test covers both sides of
    // the change: out of reach at half a second, within reach at 2.1 seconds.
    EXPECT_FALSE(Reaches(room + "Treasure2/Magnifier"));  // the key is still turning
    Seconds(1.6f);
    // The lid faded away over them: both lie within reach.
    EXPECT_FLOAT_EQ(Alpha("Treasure2/Closed"), 0.0f);
    EXPECT_FALSE(Image("Treasure2/Closed")->Clickable());
    EXPECT_TRUE(Reaches(room + "Treasure2/Magnifier"));
    EXPECT_TRUE(Reaches(room + "Treasure2/Note"));

    Tap(room + "Treasure2/Note");  // nothing held: too small to read
    EXPECT_FALSE(Shown("NotePop"));
    Tap(room + "Treasure2/Magnifier");
    ASSERT_TRUE(Holds("Magnifier"));
    Hold("Magnifier");
    Tap(room + "Treasure2/Note");
    EXPECT_TRUE(Shown("NotePop"));
    EXPECT_TRUE(Holds("Magnifier"));  // read through, not used up
    EXPECT_EQ(Selected(), "");
}

TEST_F(Level6, TheStandingMagnifierAndTheMapUnderItAreBothWithinReach) {
    Open("TableSpot", "Table");
    Tap(room + "Table/Map");  // nothing on the stand yet
    EXPECT_FALSE(Shown("MapPop"));
    Hold("Magnifier");
    Tap(room + "Table/Map");
    EXPECT_FALSE(Holds("Magnifier"));
    // The table records the magnifier at the touch, so its state and the bag agree before the
    // picture has finished appearing.
    EXPECT_TRUE(Get<Panel6_Table>(room + "Table")->SetMagnifier());
    Seconds(1.05f);
    EXPECT_TRUE(Reaches(room + "Table/Magnifier"));
    EXPECT_TRUE(Reaches(room + "Table/Map"));
    // The bag no longer holds the magnifier, so it is the one standing on the table that lets the
    // map open.
    Tap(room + "Table/Map");
    EXPECT_TRUE(Shown("MapPop"));
    Tap("UIRoot/Top/PopClose");
    Seconds(0.3f);

    // While it stands on the map, the chest's note cannot be read: the bag has no magnifier.
    CloseView();
    Open("Chest2Spot", "Treasure2");
    // The chest was never unlocked in this test, so the note's clickable flag is set directly
    // instead of by turning the key.
    Image("Treasure2/Note")->SetClickable(true);
    Tap(room + "Treasure2/Note");
    EXPECT_FALSE(Shown("NotePop"));
    CloseView();

    Open("TableSpot", "Table");
    Tap(room + "Table/Magnifier");
    EXPECT_TRUE(Holds("Magnifier"));
    EXPECT_FALSE(Image("Table/Magnifier")->Clickable());
    Seconds(1.05f);
    EXPECT_FLOAT_EQ(Alpha("Table/Light"), 0.0f);
    Tap(room + "Table/Map");  // the stand is empty again
    EXPECT_FALSE(Shown("MapPop"));
}

TEST_F(Level6, TheTablesPickupsLeaveTheRoomsTableAtOnce) {
    Open("TableSpot", "Table");
    Tap(room + "Table/Glasses");
    Tap(room + "Table/Candle");
    EXPECT_TRUE(Holds("Glasses"));
    EXPECT_TRUE(Holds("Candle"));
    // The close-up and the room have separate pictures of each item. Both room pictures must be
    // gone without any wait, or a player stepping back would see an item already in the bag.
    EXPECT_FLOAT_EQ(Alpha("Glasses"), 0.0f);
    EXPECT_FLOAT_EQ(Alpha("Candle"), 0.0f);
    EXPECT_FALSE(Image("Table/Glasses")->Clickable());
    Tap(room + "Table/Glasses");  // taken once
    EXPECT_EQ(Bag()->m_ItemCount, 2);
}

// The coin and the window in either order: the coin glows and the skull wakes once both are done.
TEST_F(Level6, TheCoinGlowsInTheMoonlightWhicheverComesFirst) {
    for (bool coinFirst : {true, false}) {
        SCOPED_TRACE(coinFirst ? "coin first" : "window first");
        if (!coinFirst) {
            // The first round has already placed the coin and opened the window, so the second
            // starts the level anew to try the other order.
            Launch();
            Game()->StartMission(MissionName::Mission6);
            ReadDialogue();
        }
        // Both orders run these same two steps, each of which opens and closes its own view, so
        // the order is the one thing that differs.
        auto placeCoin = [&] {
            Open("SkeletonSpot", "Skeleton");
            Hold("Coin");
            Tap(room + "Skeleton/Hand");
            EXPECT_FALSE(Holds("Coin"));
            EXPECT_FALSE(Image("Skeleton/Hand")->Clickable());
            Seconds(1.1f);
            EXPECT_FLOAT_EQ(Alpha("Skeleton/Coin"), 1.0f);
            CloseView();
        };
        auto openWindow = [&] {
            Open("WindowSpot", "Window");
            Tap(room + "Window/ShutterLeft");
            EXPECT_FLOAT_EQ(Alpha("WindowLight"), 1.0f);
            EXPECT_FLOAT_EQ(Alpha("Skeleton/Moon"), 1.0f);
            // Touching the left shutter also retires the right one: a single touch opens the whole
            // window.
            EXPECT_FALSE(Image("Window/ShutterRight")->Clickable());
            CloseView();
        };
        if (coinFirst) {
            placeCoin();
            EXPECT_FLOAT_EQ(Alpha("Skeleton/CoinLight"), 0.0f);  // no moon, no glow
            EXPECT_FALSE(Image("Skeleton/Skull")->Clickable());
            openWindow();
        } else {
            openWindow();
            EXPECT_FALSE(Image("Skeleton/Skull")->Clickable());  // moonlight, but no coin yet
            placeCoin();
        }
        // Read while the skeleton's view is closed: whichever step came second must have updated
        // the coin's glow by itself, without the view being opened again.
        EXPECT_FLOAT_EQ(Alpha("Skeleton/CoinLight"), 1.0f);
        Open("SkeletonSpot", "Skeleton");
        Tap(room + "Skeleton/Skull");
        EXPECT_TRUE(Shown("SkullPop"));
    }
}

TEST_F(Level6, WrongItemsAtTheSkeletonAndTheWindowChangeNothing) {
    Open("SkeletonSpot", "Skeleton");
    for (const char* item : {"Key", "Magnifier", "Glasses"}) {
        SCOPED_TRACE(item);
        Hold(item);
        Tap(room + "Skeleton/Hand");
        Seconds(1.1f);
        // The item is still selected after a wait longer than the coin's fade, so it was neither
        // used up nor dropped late.
        EXPECT_EQ(Selected(), item);
        EXPECT_FLOAT_EQ(Alpha("Skeleton/Coin"), 0.0f);
        EXPECT_TRUE(Image("Skeleton/Hand")->Clickable());
    }
    EXPECT_FALSE(Get<Panel6_Skeleton>(room + "Skeleton")->m_SetCoin);
}

// Each door lock alone leaves the door shut; the second, in either order, opens it, and the view
// waits for the bolts and the dial plate before it closes.
TEST_F(Level6, TheDoorOpensOnlyWithBothLocksInEitherOrderAndShowsTheBoltsGo) {
    struct Case {
        const char* name;
        bool wheelsFirst;
        // Wheels first leaves the digits as the second lock, whose bolts take 0.5 seconds; digits
        // first leaves the wheels, which need 1.0.
        float closesAfter;  // the longest slide of the second lock
    };
    for (const Case& c : {Case{"wheels first", true, 0.5f}, Case{"digits first", false, 1.0f}}) {
        SCOPED_TRACE(c.name);
        if (!c.wheelsFirst) {
            Launch();
            Game()->StartMission(MissionName::Mission6);
            ReadDialogue();
        }
        Open("DoorSpot", "Door");
        if (c.wheelsFirst) SolveWheels(); else SolveDigits();
        Seconds(1.2f);
        EXPECT_TRUE(Shown("Door"));
        EXPECT_FALSE(Mission()->m_OpenDoor);
        EXPECT_FLOAT_EQ(Alpha("DoorOpen"), 0.0f);
        if (c.wheelsFirst) {
            // A locked bolt stands at 317 and an open one at 217. The wheels draw back bolts 0 and
            // 3 and fade the dial plate, while the digits draw back bolts 1 and 2, so each lock
            // must leave the other's pair alone.
            EXPECT_NEAR(X("Door/Bolts/Bolt0"), 217, 0.01f);
            EXPECT_NEAR(X("Door/Bolts/Bolt3"), 217, 0.01f);
            EXPECT_FLOAT_EQ(Alpha("Door/Clock"), 0.0f);
            // A solved lock takes no more touches, so it cannot be turned out of place while the
            // other is being worked on.
            EXPECT_FALSE(Image("Door/WheelTouch0")->Clickable());
            EXPECT_NEAR(X("Door/Bolts/Bolt1"), 317, 0.01f);
        } else {
            EXPECT_NEAR(X("Door/Bolts/Bolt1"), 217, 0.01f);
            EXPECT_NEAR(X("Door/Bolts/Bolt2"), 217, 0.01f);
            EXPECT_FALSE(Image("Door/D0/Touch")->Clickable());
            EXPECT_FLOAT_EQ(Alpha("Door/Clock"), 1.0f);
        }

        if (c.wheelsFirst) SolveDigits(); else SolveWheels();
        EXPECT_TRUE(Mission()->m_OpenDoor);
        EXPECT_TRUE(Shown("Door"));  // the view stays while the locks give
        // Looks 0.1 seconds before the slide ends and 0.2 after it. For the digits that is 0.4 and
        // 0.7 seconds: the view must still be there at the first and gone at the second.
        Seconds(c.closesAfter - 0.1f);
        EXPECT_TRUE(Shown("Door"));
        Seconds(0.3f);
        EXPECT_FALSE(Shown("Door"));
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(X("Door/Bolts/Bolt" + std::to_string(i)), 217, 0.01f) << i;
        Seconds(1.2f);
        EXPECT_FLOAT_EQ(Alpha("DoorOpen"), 1.0f);
    }
    // Runs once, after the second order, when the door stands open: touching it leaves the level
    // and sets the Mission7 entry to 1.
    Tap(room + "DoorSpot");
    Seconds(0.2f);
    EXPECT_EQ(Settings().GetInt("Mission7", 0), 1);
}

TEST_F(Level6, TheWheelsTurnATwelfthPerTouchAndTheDigitsWrapAfterNine) {
    Open("DoorSpot", "Door");
    tr::SceneObject* wheel = Obj(room + "Door/Wheel0");
    Tap(room + "Door/WheelTouch0");
    Tap(room + "Door/WheelTouch0");  // during the first turn: it finishes, then the second follows
    Seconds(0.2f);
    // Two touches of 30 degrees each, in the negative direction. Had the second touch cut the
    // first turn short, the wheel would stop off its mark while the stored position still said 2.
    EXPECT_NEAR(wheel->Layout().rotation, -60, 0.01f);
    EXPECT_EQ(Door()->m_rudderMyKeys[0], 2);
    Taps("Door/WheelTouch0", 9);  // to position 11
    Seconds(0.2f);
    EXPECT_EQ(Door()->m_rudderMyKeys[0], 11);
    // The twelfth touch takes position 11 back to 0. The drawn angle may by then be a whole circle
    // away from its start, so it is compared through Turn.
    Taps("Door/WheelTouch0", 1);
    Seconds(0.2f);
    EXPECT_EQ(Door()->m_rudderMyKeys[0], 0);
    EXPECT_NEAR(Turn(wheel->Layout().rotation), 0, 0.01f);  // a whole turn in twelve touches
    EXPECT_NEAR(Turn(Obj(room + "Door/Wheel1")->Layout().rotation), 240, 0.01f);  // the second starts at 4

    tr::SceneObject* strip = Obj(room + "Door/D0/Window/Strip");
    const float zero = strip->Layout().anchoredPosition.y;
    Taps("Door/D0/Touch", 9);
    Seconds(0.2f);
    EXPECT_EQ(Door()->m_passwordMyKeys[0], 9);
    // The strip moves down 120 per digit, so nine touches shift it by 1080. The tenth must bring
    // it back to its starting height rather than to a tenth step.
    EXPECT_NEAR(strip->Layout().anchoredPosition.y, zero - 9 * 120, 0.01f);
    Taps("Door/D0/Touch", 1);
    Seconds(0.2f);
    EXPECT_EQ(Door()->m_passwordMyKeys[0], 0);
    EXPECT_NEAR(strip->Layout().anchoredPosition.y, zero, 0.01f);
    // On the way the first wheel passed 5 and the first column passed 4, but their neighbours
    // never moved, so neither lock was solved and the touches kept working.
    EXPECT_FALSE(Door()->RudderSuccess());
    EXPECT_FALSE(Door()->TextSuccess());
}

TEST_F(Level6, TheDoorClosedWhileItsBoltsSlideStillLeadsOut) {
    Open("DoorSpot", "Door");
    SolveWheels();
    SolveDigits();
    // The door counts as open from the last digit on, so leaving now must lose only the sight of
    // the bolts, not the way out.
    Back();  // the player leaves before the bolts have gone
    Seconds(1.5f);
    EXPECT_FALSE(Shown("Door"));
    EXPECT_TRUE(Mission()->m_OpenDoor);
    EXPECT_FLOAT_EQ(Alpha("DoorOpen"), 1.0f);
    Tap(room + "DoorSpot");
    Seconds(0.2f);
    EXPECT_EQ(Settings().GetInt("Mission7", 0), 1);
}

TEST_F(Level6, BackClosesEveryViewAndChangesNothing) {
    const std::pair<const char*, const char*> views[] = {
        {"TableSpot", "Table"}, {"Chest2Spot", "Treasure2"}, {"ChestSpot", "Treasure"},
        {"WindowSpot", "Window"}, {"SkeletonSpot", "Skeleton"}, {"DoorSpot", "Door"},
    };
    for (const auto& [spot, view] : views) {
        SCOPED_TRACE(view);
        Open(spot, view);
        Back();
        Seconds(1.2f);
        EXPECT_FALSE(Shown(view));
    }
    // The painting is left out of the list above because it opens only once lit. Lighting uses up
    // the candle, so the bag still ends empty.
    LightPainting();
    Open("Painting", "Paint");
    Back();
    Seconds(1.2f);
    EXPECT_FALSE(Shown("Paint"));
    // Nothing was taken or solved on the way.
    EXPECT_EQ(Bag()->m_ItemCount, 0);
    EXPECT_FLOAT_EQ(Alpha("ChestClosed"), 1.0f);
    EXPECT_FLOAT_EQ(Alpha("WindowLight"), 0.0f);
    EXPECT_FALSE(Mission()->m_OpenDoor);
}

TEST_F(Level6, AViewClosedDuringItsAnimationFinishesItWhenSeenAgain) {
    LightPainting();
    Open("Painting", "Paint");
    Hold("Glasses");
    Tap(room + "Paint/Canvas");
    Back();
    // Longer than the whole pour or the turning of the key. After the view is reopened, just the
    // 1.2 seconds inside Open pass before the checks.
    Seconds(2.5f);
    Open("Painting", "Paint");
    EXPECT_FLOAT_EQ(Alpha("Paint/Wet"), 1.0f);
    EXPECT_FLOAT_EQ(Alpha("Paint/Glass"), 0.0f);
    EXPECT_TRUE(Image("Paint/Torn")->Clickable());
    CloseView();

    Open("Chest2Spot", "Treasure2");
    Hold("Key");
    Tap(room + "Treasure2/Lock");
    Back();
    Seconds(2.5f);
    Open("Chest2Spot", "Treasure2");
    EXPECT_TRUE(Reaches(room + "Treasure2/Magnifier"));
}

TEST_F(Level6, AReloadedLevelStartsFromScratch) {
    LightPainting();
    Open("WindowSpot", "Window");
    Tap(room + "Window/ShutterLeft");
    CloseView();
    Game()->BackToStart();
    Seconds(1);
    Game()->StartMission(MissionName::Mission6);
    ReadDialogue();
    EXPECT_FALSE(Mission()->LightPaint());
    EXPECT_LT(Image("Painting")->GetColor().r, 0.5f);
    EXPECT_TRUE(Image("Fire")->Clickable());
    EXPECT_FLOAT_EQ(Alpha("WindowLight"), 0.0f);
    // The skeleton's view keeps its own note that the window was opened, so it must be fresh along
    // with the room's picture.
    EXPECT_FALSE(Get<Panel6_Skeleton>(room + "Skeleton")->m_OpenWindow);
    EXPECT_EQ(Bag()->m_ItemCount, 0);
}

// The door's codes must be ones its wheels and columns can show, reached only by turning them.
TEST_F(Level6, TheAssetCheckRefusesDoorCodesTheLocksCannotShow) {
    Panel6_Door* door = Door();
    ASSERT_EQ(door->DataFault(), "");
    struct Case {
        // Each case spoils one piece of the door's data and names a part of the message that
        // DataFault must then give. The wheel code has one character per wheel, so position 10
        // cannot be written, and "04" would be solved before a single touch.
        const char* name;
        std::function<void(Panel6_Door&)> spoil;
        const char* says;
    };
    const Case cases[] = {
        {"a wheel code of one digit", [](Panel6_Door& d) { d.m_rudderKey = "5"; }, "is not two digits"},
        {"a wheel at position 10", [](Panel6_Door& d) { d.m_rudderKey = "108"; }, "is not two digits"},
        {"a letter on a wheel", [](Panel6_Door& d) { d.m_rudderKey = "5x"; }, "is not two digits"},
        {"the wheels' start", [](Panel6_Door& d) { d.m_rudderKey = "04"; }, "where the wheels start"},
        {"three digits", [](Panel6_Door& d) { d.m_passwordKey = "472"; }, "is not four digits"},
        {"the columns' start", [](Panel6_Door& d) { d.m_passwordKey = "0000"; }, "where the columns start"},
        {"a wheel drawn unturned", [](Panel6_Door& d) { d.m_RudderTrans[1]->Layout().rotation = 0; }, "is drawn turned 0 degrees"},
        {"a missing bolt", [](Panel6_Door& d) { d.m_LockTrans.pop_back(); }, "4 bolts"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same door serves each case, so its data is saved first and put back afterwards;
        // otherwise one case's fault could hide the next one's.
        const std::string rudderKey = door->m_rudderKey, passwordKey = door->m_passwordKey;
        const auto bolts = door->m_LockTrans;
        c.spoil(*door);
        EXPECT_NE(door->DataFault().find(c.says), std::string::npos) << door->DataFault();
        door->m_rudderKey = rudderKey, door->m_passwordKey = passwordKey, door->m_LockTrans = bolts;
        // Copying the list of bolts back does not restore a wheel's angle, so that is reset by
        // hand: -120 is four steps of 30, the second wheel's start at 4.
        door->m_RudderTrans[1]->Layout().rotation = -120;
    }
}

// A handler whose pictures are missing from the scene data says so and keeps the item.
TEST_F(Level6, AHandlerMissingItsPicturesKeepsTheItem) {
    struct Case {
        const char* item;
        std::function<void(Level6&)> spoil;
        const char* spot;  // the view the target lies in, or null for the room
        const char* view;
        const char* target;
        const char* says;
    };
    const Case cases[] = {
        {"Candle", [](Level6& t) { t.Mission()->m_FireCandleSprite = nullptr; }, nullptr, nullptr, "Fire", "m_FireCandleSprite"},
        {"FireCandle", [](Level6& t) { t.Mission()->m_PaintImage = nullptr; }, nullptr, nullptr, "Painting", "m_PaintImage"},
        {"Key", [](Level6& t) { t.Get<Panel6_Treasure2>(t.room + "Treasure2")->m_KeyImage = nullptr; }, "Chest2Spot", "Treasure2",
         "Treasure2/Lock", "m_KeyImage"},
        {"Coin", [](Level6& t) { t.Get<Panel6_Skeleton>(t.room + "Skeleton")->m_CoinImage = nullptr; }, "SkeletonSpot", "Skeleton",
         "Skeleton/Hand", "m_CoinImage"},
        {"Magnifier", [](Level6& t) { t.Get<Panel6_Table>(t.room + "Table")->m_MagnifierImage = nullptr; }, "TableSpot", "Table",
         "Table/Map", "m_MagnifierImage"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // Each case clears a picture in the running level, so the next one needs a newly started
        // level with its pictures in place.
        Launch();
        Game()->StartMission(MissionName::Mission6);
        ReadDialogue();
        c.spoil(*this);
        if (c.spot) Open(c.spot, c.view);
        Hold(c.item);
        // Begun after the item is selected and just before the touch, so the error that is found
        // comes from the handler being touched.
        tr::LogCapture log;
        Tap(room + c.target);
        EXPECT_TRUE(log.Contains(c.says, tr::LogKind::Error));
        // The handler must look for its pictures before using up the item, or the player would
        // lose it with nothing to show for it.
        EXPECT_TRUE(Holds(c.item));
    }
}

// Each item on a target that wants another: the item stays selected and the target unchanged.
TEST_F(Level6, EachWrongItemOnEachItemTargetChangesNothing) {
    struct Target {
        const char* spot;  // the view it lies in, or null for the room
        const char* view;
        const char* path;
        const char* wants;
        // Returns true while the target is still as it was, read from its state or picture,
        // whichever the touch would change.
        std::function<bool(Level6&)> untouched;
    };
    const Target targets[] = {
        {nullptr, nullptr, "Fire", "Candle", [](Level6& t) { return t.Image("Fire")->Clickable(); }},
        {nullptr, nullptr, "Painting", "FireCandle", [](Level6& t) { return !t.Mission()->LightPaint(); }},
        {"Chest2Spot", "Treasure2", "Treasure2/Lock", "Key", [](Level6& t) { return t.Alpha("Chest2Open") == 0.0f; }},
        {"TableSpot", "Table", "Table/Map", "Magnifier",
         [](Level6& t) { return !t.Get<Panel6_Table>(t.room + "Table")->SetMagnifier() && !t.Shown("MapPop"); }},
        {"SkeletonSpot", "Skeleton", "Skeleton/Hand", "Coin",
         [](Level6& t) { return !t.Get<Panel6_Skeleton>(t.room + "Skeleton")->m_SetCoin; }},
    };
    const char* items[] = {"Candle", "FireCandle", "Glasses", "Key", "Magnifier", "Coin"};
    for (const Target& target : targets) {
        if (target.spot) Open(target.spot, target.view);
        for (const char* item : items) {
            // Skips the one item that would work, which leaves five wrong items on each of five
            // targets, 25 pairs in all. The glass is wanted by none of them. Making a string
            // compares the text rather than two pointers.
            if (std::string(item) == target.wants) continue;
            SCOPED_TRACE(std::string(item) + " on " + target.path);
            Hold(item);
            Tap(room + target.path);
            Seconds(1.2f);
            EXPECT_EQ(Selected(), item);
            EXPECT_TRUE(target.untouched(*this));
            Bag()->DeleteItem(item);  // one item at a time keeps every slot in view
        }
        if (target.spot) CloseView();
    }
}

TEST_F(Level6, TheFlameThePourAndTheBoltsAreHeard) {
    auto heard = [&](const std::string& clip) {
        // Sounds are counted from the log kept by the test's audio platform, so the counts add up
        // from the last ClearEvents on.
        const auto& e = platform.audio.events;
        return static_cast<int>(std::count(e.begin(), e.end(), "one-shot " + clip));
    };
    platform.audio.ClearEvents();
    Hold("Candle");
    Tap(room + "Fire");
    EXPECT_EQ(heard("level06_ignite"), 1);
    Tap(room + "Painting");  // the lit candle is still selected
    // Lets the lighting finish, since the touch that lights the painting does not open it.
    Seconds(1.1f);
    Open("Painting", "Paint");
    Hold("Glasses");
    Tap(room + "Paint/Canvas");
    EXPECT_EQ(heard("level06_pour"), 1);
    CloseView();
    Open("DoorSpot", "Door");
    SolveWheels();
    EXPECT_EQ(heard("level06_bolts"), 1);  // one clank per lock
    SolveDigits();
    // A running total: the wheels gave one clank and the digits one more, although each lock moves
    // two bolts.
    EXPECT_EQ(heard("level06_bolts"), 2);
}
