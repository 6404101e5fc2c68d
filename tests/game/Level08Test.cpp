/*
 * Plays the eighth level through touches on its prefab and checks what follows in the pictures,
 * the labels, the bag and the stored entry for the next mission. Each test starts in a newly
 * opened room, and the fixture's helpers open views, hand over items and turn the dial by paths
 * below that room. Waits are chosen to fall inside or after an animation, so their lengths, and
 * the frames the helpers spend, matter. Some tests call handlers or change fields directly to
 * reach cases that touches alone would not produce. The two symbol locks share one table of cases.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <set>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/RouletteBase.h"
#include "game/levels/level08/Mission8.h"
#include "game/levels/level08/Panel8_Door.h"
#include "game/levels/level08/Panel8_RoundTable.h"
#include "game/levels/level08/Panel8_SquareTable.h"
#include "game/levels/level08/Pop8_BoxLock.h"
#include "game/levels/level08/Pop8_DrawLock.h"
#include "game/levels/level08/Pop8_Puzzle.h"
#include "game/levels/level08/Pop8_Tips.h"
#include "game/shell/UIRoot.h"
#include "tests/support/RoomHarness.h"

using namespace game;

namespace {

// The shipped level 8, with its story read and its pieces at hand.
struct Level8 : ::testing::Test, testing_support::RoomHarness {
    const std::string room = "UIRoot/Missions/Mission8/Room/";
    void SetUp() override { Reopen(); }
    // Also called by tests that loop over cases, so that a solved lock or a used item from one
    // case cannot help the next.
    void Reopen() {
        levelAssets[MissionName::Mission8] = "Prefabs/Missions/Mission8";
        OpenRoom(MissionName::Mission8);
    }
    tr::Image* Image(const std::string& path) { return Get<tr::Image>(room + path); }
    std::string Label(const std::string& path) { return Get<tr::Text>(room + path)->GetText(); }
    bool Shown(const std::string& path) { return Obj(room + path)->ActiveInHierarchy(); }
    bool Has(const std::string& name) {
        BagItem* slot = nullptr;
        return Bag()->HasItem(name, slot);
    }
    // Hands an item to the bag and selects it, as if picked up and touched.
    void Hold(const std::string& name) {
        // Adds an item on every call, even if one of that name is already there, so a test can
        // offer a second piece after the first was laid.
        Bag()->GetItem(std::make_shared<ItemInfo>(name, ItemType::Normal));
        Seconds(0.5f);
        TapItem(name);
        ASSERT_EQ(Selected(), name);
    }
    void Open(const std::string& view, const std::string& touch) {
        Tap(room + touch);
        Frames(2);
        ASSERT_TRUE(Shown(view)) << view;
    }
    void Taps(const std::string& path, int times) {
        for (int i = 0; i < times; ++i) Tap(room + path);
    }

    // Takes a full path, unlike the helpers above, which add the room themselves. The centre of
    // the rectangle is used because the object's own origin need not lie in its middle.
    tr::Vec2 Centre(const std::string& path) {
        tr::SceneObject* o = Obj(path);
        return o->Layout().LocalToWorld().Apply(o->Layout().LocalRect().Center());
    }
    // A finger going round the dial 200 units out, from `startDeg` by `sweepDeg` (anticlockwise
    // positive) in 4-degree steps, then let go; the dial springs back.
    void Circle(float startDeg, float sweepDeg) {
        tr::Vec2 c = Centre(room + "DialPop/Dial/Wheel");
        auto at = [&](float deg) {
            float r = deg * std::numbers::pi_v<float> / 180.0f;
            return engine->MainCamera().WorldToScreen(c + tr::Vec2{std::cos(r), std::sin(r)} * 200.0f);
        };
        int steps = std::max(1, static_cast<int>(std::abs(sweepDeg) / 4.0f + 0.5f));
        platform.input.SetPointer(true, at(startDeg));
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            // Each angle is worked out from the start, so rounding does not pile up and the last
            // step lands on the end angle. A sweep of 136 degrees takes 34 steps of 4.
            platform.input.SetPointer(true, at(startDeg + sweepDeg * static_cast<float>(i) / steps));
            Frames(1);
        }
        platform.input.SetPointer(false, at(startDeg + sweepDeg));
        Frames(10);
    }
    // Dials one digit of the default table: hole d sits 32 x d degrees (0: 320) round from the stop.
    void Dial(char digit) {
        const float deg = 32.0f * static_cast<float>(digit == '0' ? 10 : digit - '0');
        // Holes more than half way round are dialled the other way to the same position. A 4 goes
        // from -64 by 128 degrees to 64; a 7 would need 224, so it goes from 68 by -136 to -68,
        // exactly one full turn less. Either way the path lies evenly about the dial's right-hand
        // side.
        if (deg <= 180)
            Circle(-deg / 2, deg);
        else
            Circle((360 - deg) / 2, deg - 360);
    }
    std::string Display() {
        std::string shown;
        // Bars stand between the four places, so an empty display reads as three bars alone and a
        // digit in the wrong place can be told from one in the right place.
        for (int i = 0; i < 4; ++i) shown += Label("DialPop/P" + std::to_string(i) + "/Symbol") + (i < 3 ? "|" : "");
        return shown;
    }
    void OpenDial() {
        Open("PanelRoundTable", "RoundTable");
        Open("DialPop", "PanelRoundTable/BoxTrigger");
    }

    Pop8_Puzzle* Puzzle() { return Get<Pop8_Puzzle>(room + "PuzzlePop"); }
    float Rotation(int plate) { return Obj(room + "PuzzlePop/Plate" + std::to_string(plate))->Layout().rotation; }
    // The plate's angle as drawn, in 0 up to but excluding 360.
    float Drawn(int plate) {
        // fmod keeps the sign of its first argument: -570 becomes -210, and the line below adds
        // 360 to make it 150.
        float z = std::fmod(Rotation(plate), 360.0f);
        return z < 0 ? z + 360 : z;
    }
    void OpenPuzzleWithPiece() {
        Open("PanelRoundTable", "RoundTable");
        Open("PuzzlePop", "PanelRoundTable/ChartTouch");
        Hold("Puzzle");
        Tap(room + "PuzzlePop/Board");
        ASSERT_TRUE(Image("PuzzlePop/Plate0")->Clickable());
    }
};

// The two mirrored symbol locks: where each is opened, its wheels, its labels behind and its code.
struct WheelLock {
    const char* what;
    const char* panel;
    const char* roomTouch;
    const char* opener;
    const char* pop;
    const char* labels;  // path of label i without its index
    std::vector<int> taps;  // touches per wheel from the start to the code
};
const WheelLock kWheelLocks[] = {
    {"the drawer", "PanelSquareTable", "SquareTable", "PanelSquareTable/DrawTrigger", "DrawLockPop",
     "PanelSquareTable/DrawerSlot/Drawer/L", {3, 1, 4}},
    {"the globe", "PanelGlobe", "Globe", "PanelGlobe/BoxTrigger", "GlobeLockPop", "PanelGlobe/G", {3, 2, 1}},
};

}  // namespace

// ---- The lamps ---------------------------------------------------------------------------------

TEST_F(Level8, TheLampsFlareOnAboutAFifthOfTheSecondsInNoFixedRhythm) {
    std::vector<int> flares;  // the second of each flare
    float last = 0;
    for (int frame = 0; frame < 60 * 200; ++frame) {
        Frames(1);
        tr::Image* a = Image("LampGlow0");
        tr::Image* b = Image("LampGlow1");
        EXPECT_FLOAT_EQ(a->Alpha(), b->Alpha()) << "the lamps flare together";
        // Only a rise of more than half the alpha within one frame counts as a flare, so the
        // fading afterwards is not counted again. frame / 60 is the second it falls in.
        if (a->Alpha() > last + 0.5f) {
            flares.push_back(frame / 60);
            EXPECT_EQ(a->GetColor().r, 1.0f);
        }
        last = a->Alpha();
    }
    // 200 one-in-five chances: 40 on average, far outside 20 ... 65 only by a broken draw.
    EXPECT_GE(flares.size(), 20u);
    // With 200 draws at one in five the standard deviation is the root of 200 x 0.2 x 0.8, about
    // 5.7. The limits thus lie some 3.5 deviations below and 4.4 above the average of 40.
    EXPECT_LE(flares.size(), 65u);
    std::set<int> gaps;
    // Flares at 3, 8, 9 and 14 s would give the gaps 5, 1 and 5, of which the set keeps two. A
    // fixed rhythm would leave a single one.
    for (std::size_t i = 1; i < flares.size(); ++i) gaps.insert(flares[i] - flares[i - 1]);
    EXPECT_GE(gaps.size(), 3u) << "the flares keep a fixed rhythm";
    EXPECT_FALSE(Image("LampGlow0")->Clickable());  // a flare never takes a touch
}

// ---- The round table: the dial and the card ----------------------------------------------------

TEST_F(Level8, AFullWrongNumberBlinksAndClearsAndTheBoxStaysShut) {
    // The digits are those of the right number 7294 with the last two exchanged, so a check that
    // ignored their order would open the box here.
    OpenDial();
    for (char d : std::string("7249")) Dial(d);
    EXPECT_EQ(Display(), "7|2|4|9");
    EXPECT_TRUE(Shown("DialPop"));
    EXPECT_FALSE(Image("DialPop/Dial/Wheel")->Clickable());  // no turn while it blinks
    Seconds(1.1f);
    EXPECT_EQ(Display(), "|||");
    EXPECT_TRUE(Image("DialPop/Dial/Wheel")->Clickable());
    EXPECT_FLOAT_EQ(Image("PanelRoundTable/BoxClosed")->Alpha(), 1.0f);
    EXPECT_FALSE(Image("PanelRoundTable/Card")->Clickable());
    EXPECT_FLOAT_EQ(Image("BoxOpen")->Alpha(), 0.0f);
}

TEST_F(Level8, TheRightNumberOpensTheBoxAtTheTableAndInTheRoomAndTheCardUnderTheLidCanBeTaken) {
    EXPECT_FALSE(Reaches(room + "PanelRoundTable/Card"));
    OpenDial();
    for (char d : std::string("7294")) Dial(d);
    // No wait is needed here: within the few frames after the last digit the dial has closed
    // itself and the box stands open in both places.
    EXPECT_FALSE(Shown("DialPop"));
    EXPECT_FLOAT_EQ(Image("PanelRoundTable/BoxClosed")->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(Image("PanelRoundTable/BoxOpen")->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(Image("BoxOpen")->Alpha(), 1.0f);
    EXPECT_FALSE(Image("PanelRoundTable/BoxTrigger")->Clickable());
    // The gone lid no longer covers the card: a finger on the card reaches it.
    EXPECT_TRUE(Reaches(room + "PanelRoundTable/Card"));
    Tap(room + "PanelRoundTable/Card");
    ASSERT_TRUE(Has("Tip"));
    BagItem* tip = nullptr;
    Bag()->HasItem("Tip", tip);
    EXPECT_EQ(tip->m_Info->m_ItemType, ItemType::Tip);
    EXPECT_EQ(tip->m_Info->m_BigSprite->path, "Sprites/Level08/tip_big");
    Tap(room + "PanelRoundTable/Card");  // a second touch takes nothing more
    const std::vector<std::string> column = Column();
    // Has cannot tell one card from two, so the names in the bag are counted.
    EXPECT_EQ(std::count(column.begin(), column.end(), "Tip"), 1);
}

// ---- The two symbol locks ----------------------------------------------------------------------

TEST_F(Level8, EachMirroredLockStartsOnItsLabelsAndShowsEveryTurnOnThemAtOnce) {
    // Both locks are handled through their base class SPMBase: m_myKey[i] is the position of wheel
    // i and picks its symbol from m_ChooseNum. Label i must show that symbol before the lock is
    // first opened and again after each single turn.
    for (const WheelLock& lock : kWheelLocks) {
        SCOPED_TRACE(lock.what);
        Reopen();
        Open(lock.panel, lock.roomTouch);
        auto* wheels = Get<SPMBase>(room + lock.pop);
        auto label = [&](int i) { return Label(lock.labels + std::to_string(i)); };
        for (int i = 0; i < 3; ++i) EXPECT_EQ(label(i), wheels->m_ChooseNum[wheels->m_myKey[i]]) << "label " << i << " at the start";
        Open(lock.pop, lock.opener);
        // Every wheel once round, past the code's symbol and back to the start: each turn shows
        // at once behind, and no wrong code opens anything.
        const int positions = static_cast<int>(wheels->m_ChooseNum.size());
        // The wheels are turned one after the other, each back to its start, so the other two
        // stand on their starting symbols meanwhile. Both codes need at least one touch on each
        // wheel, so no full code comes up on the way.
        for (int i = 0; i < 3; ++i)
            for (int turn = 0; turn < positions; ++turn) {
                Tap(room + lock.pop + "/Wheels/W" + std::to_string(i) + "/Touch");
                EXPECT_EQ(label(i), wheels->m_ChooseNum[wheels->m_myKey[i]]) << "wheel " << i << " turn " << turn;
            }
        EXPECT_TRUE(Shown(lock.pop));
        Seconds(0.5f);
        EXPECT_TRUE(Image(lock.opener)->Clickable());
    }
}

TEST_F(Level8, TheRightSymbolsCloseTheLockAndAQuickTapOnItsOpenerCannotReopenIt) {
    for (const WheelLock& lock : kWheelLocks) {
        SCOPED_TRACE(lock.what);
        Reopen();
        Open(lock.panel, lock.roomTouch);
        Open(lock.pop, lock.opener);
        // Stops one touch short on the last wheel: the drawer's 3, 1, 4 becomes 3, 1, 3. The
        // remaining touch is pressed and let go by hand below, so that the state can be read one
        // frame after the release.
        for (int i = 0; i < 3; ++i) Taps(std::string(lock.pop) + "/Wheels/W" + std::to_string(i) + "/Touch", lock.taps[i] - (i == 2 ? 1 : 0));
        // The last touch: the popup closes at once, its opener stops answering in the same frame.
        platform.input.SetPointer(true, engine->MainCamera().WorldToScreen(Centre(room + lock.pop + "/Wheels/W2/Touch")));
        Frames(1);
        platform.input.SetPointer(false, engine->MainCamera().WorldToScreen(Centre(room + lock.pop + "/Wheels/W2/Touch")));
        Frames(1);
        EXPECT_FALSE(Shown(lock.pop));
        EXPECT_FALSE(Image(lock.opener)->Clickable());
        Tap(room + lock.opener);  // inside the 0.1 s before the lock's reveal
        EXPECT_FALSE(Shown(lock.pop));
        // A popup opened again by the quick tap would have left its entry on this stack.
        EXPECT_TRUE(UIRoot::Instance->m_PopCloseStacks.empty());
    }
}

TEST_F(Level8, TheDrawerSlidesOutOnThePieceAndTheGlobeOpensOnTheKey) {
    Open("PanelSquareTable", "SquareTable");
    Open("DrawLockPop", "PanelSquareTable/DrawTrigger");
    EXPECT_FALSE(Reaches(room + "PanelSquareTable/DrawerSlot/Drawer/Piece"));
    Taps("DrawLockPop/Wheels/W0/Touch", 3);
    Taps("DrawLockPop/Wheels/W1/Touch", 1);
    Taps("DrawLockPop/Wheels/W2/Touch", 4);
    Seconds(0.3f);  // half way out: back out of the view and in again
    // The lock has already closed itself, so a single Back leaves the table's view while the
    // drawer is still moving.
    Back();
    Open("PanelSquareTable", "SquareTable");
    Seconds(0.5f);
    // The slide has to end at its full distance although the view was closed in between; one cut
    // off half way would leave the drawer short of it.
    tr::Vec2 out = Obj(room + "PanelSquareTable/DrawerSlot/Drawer")->Layout().anchoredPosition;
    EXPECT_FLOAT_EQ(out.x, 192);
    EXPECT_FLOAT_EQ(out.y, -240);
    EXPECT_EQ(Label("PanelSquareTable/DrawerSlot/Drawer/L0") + Label("PanelSquareTable/DrawerSlot/Drawer/L1") +
                  Label("PanelSquareTable/DrawerSlot/Drawer/L2"),
              "\u263e\u2605\u2666");
    Tap(room + "PanelSquareTable/DrawerSlot/Drawer/Piece");
    EXPECT_TRUE(Has("Puzzle"));
    Back();

    Open("PanelGlobe", "Globe");
    Open("GlobeLockPop", "PanelGlobe/BoxTrigger");
    Taps("GlobeLockPop/Wheels/W0/Touch", 3);
    Taps("GlobeLockPop/Wheels/W1/Touch", 2);
    Taps("GlobeLockPop/Wheels/W2/Touch", 1);
    Seconds(1.2f);
    EXPECT_FLOAT_EQ(Image("PanelGlobe/BoxOpen")->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(Image("GlobeOpen")->Alpha(), 1.0f);
    EXPECT_TRUE(Reaches(room + "PanelGlobe/Key"));
    Tap(room + "PanelGlobe/Key");
    EXPECT_TRUE(Has("Key"));
    EXPECT_FALSE(Image("PanelGlobe/Key")->Clickable());
}

TEST_F(Level8, LabelsThatDoNotStartOnTheirWheelsAreADataFault) {
    auto* drawer = Get<Pop8_DrawLock>(room + "DrawLockPop");
    auto* globe = Get<Pop8_BoxLock>(room + "GlobeLockPop");
    EXPECT_EQ(drawer->DataFault(), "");
    EXPECT_EQ(globe->DataFault(), "");
    // This is the symbol wheel 1 shows after its one touch towards the code, not the one it starts
    // on.
    Get<tr::Text>(room + "PanelSquareTable/DrawerSlot/Drawer/L1")->SetText("\u2605");
    EXPECT_NE(drawer->DataFault().find("label 1"), std::string::npos) << drawer->DataFault();
    globe->m_Texts.pop_back();
    EXPECT_NE(globe->DataFault().find("2 labels for 3 wheels"), std::string::npos) << globe->DataFault();
}

// ---- The chart and its plates ------------------------------------------------------------------

TEST_F(Level8, ThePlatesTakeNoTouchAndTheBoardNoWrongItemBeforeThePieceIsLaid) {
    Open("PanelRoundTable", "RoundTable");
    Open("PuzzlePop", "PanelRoundTable/ChartTouch");
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Image("PuzzlePop/Plate" + std::to_string(i))->Clickable());
    Tap(room + "PuzzlePop/Plate1");
    // A turn is a step of 30 degrees clockwise, and the rotation is -30 times the count: 7 gives
    // the -210 checked below.
    EXPECT_EQ(Puzzle()->Turns(), (std::array<int, 3>{3, 7, 10}));
    EXPECT_FLOAT_EQ(Rotation(1), -210);
    for (const char* wrong : {"Key", "Tip"}) {  // the wrong items on the board
        Hold(wrong);
        Tap(room + "PuzzlePop/Board");
        EXPECT_TRUE(Has(wrong)) << wrong;
        EXPECT_EQ(Selected(), wrong);
    }
    EXPECT_NE(Image("PuzzlePop/Board")->GetColor().r, 1.0f);
    EXPECT_NE(Image("PuzzlePop/Plate0")->GetColor().r, 1.0f);  // dimmed with the board: nothing to turn yet
    EXPECT_FALSE(Image("PuzzlePop/Plate0")->Clickable());
}

TEST_F(Level8, ThePieceBringsTheColoursBackEverywhereAndIsLaidOnlyOnce) {
    OpenPuzzleWithPiece();
    EXPECT_FALSE(Has("Puzzle"));
    EXPECT_FALSE(Image("PuzzlePop/Board")->Clickable());
    EXPECT_EQ(Image("Puzzle")->GetColor(), (tr::Color{1, 1, 1, 1}));  // the room's chart at once
    EXPECT_FLOAT_EQ(Image("PanelRoundTable/ChartLaid")->Alpha(), 1.0f);
    Seconds(1.05f);
    EXPECT_EQ(Image("PuzzlePop/Board")->GetColor(), (tr::Color{1, 1, 1, 1}));
    EXPECT_FLOAT_EQ(Image("PuzzlePop/Piece")->Alpha(), 1.0f);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Image("PuzzlePop/Plate" + std::to_string(i))->GetColor(), (tr::Color{1, 1, 1, 1})) << "plate " << i;
    Hold("Puzzle");  // a second piece on the laid board: the board takes no touch, the piece stays
    Tap(room + "PuzzlePop/Board");
    EXPECT_TRUE(Has("Puzzle"));
}

TEST_F(Level8, APlateTurnsThirtyDegreesClockwisePerTouchAndTwelveBringItBack) {
    OpenPuzzleWithPiece();
    Tap(room + "PuzzlePop/Plate2");
    Seconds(0.15f);
    EXPECT_EQ(Puzzle()->Turns()[2], 11);
    EXPECT_FLOAT_EQ(Rotation(2), -330);
    // Two touches inside one 0.1-s turn: the first turn ends at once, the plate ends two steps on.
    Tap(room + "PuzzlePop/Plate0");
    Tap(room + "PuzzlePop/Plate0");
    Seconds(0.15f);
    // Two steps on from 3. If the second touch started from a half-turned angle, the plate would
    // be drawn short of -150 although the count was right.
    EXPECT_EQ(Puzzle()->Turns()[0], 5);
    EXPECT_FLOAT_EQ(Rotation(0), -150);
    Taps("PuzzlePop/Plate1", 12);
    Seconds(0.15f);
    // 7 + 12 = 19 counts as 7 again. Whether the angle has run on to -570 or stands at -210, Drawn
    // gives 150, and the tolerance takes up the rounding of the many small steps.
    EXPECT_EQ(Puzzle()->Turns()[1], 7);
    EXPECT_NEAR(Drawn(1), 150, 0.01f);
}

TEST_F(Level8, ThePlatesLockOnlyWhenAllStandUprightAsDrawn) {
    OpenPuzzleWithPiece();
    // Plate 0 turned one past upright, the others upright: not solved, all still turn.
    Taps("PuzzlePop/Plate0", 10);
    // The order matters: plate 0 passes upright on its ninth touch (3 + 9 = 12), and the tenth
    // takes it on to 1. At that moment the other two are still off; turned last, it would have
    // locked all three on the way.
    Taps("PuzzlePop/Plate1", 5);
    Taps("PuzzlePop/Plate2", 2);
    Seconds(0.15f);
    EXPECT_EQ(Puzzle()->Turns(), (std::array<int, 3>{1, 0, 0}));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Image("PuzzlePop/Plate" + std::to_string(i))->Clickable());
    Taps("PuzzlePop/Plate0", 11);
    Seconds(0.15f);
    EXPECT_EQ(Puzzle()->Turns(), (std::array<int, 3>{0, 0, 0}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(Image("PuzzlePop/Plate" + std::to_string(i))->Clickable()) << "plate " << i;
        float z = Drawn(i);
        // Upright may be drawn as just above 0 or just below 360, so the shorter way to 0 is
        // measured: 359.995 counts as 0.005.
        EXPECT_NEAR(std::min(z, 360 - z), 0, 0.01f) << "plate " << i << " is solved but drawn at " << z;
    }
    Tap(room + "PuzzlePop/Plate1");  // they stay as they are
    EXPECT_EQ(Puzzle()->Turns()[1], 0);
}

// The angle in the layout has to agree with the turn the plate starts on, give or take full turns.
// Plate 0 starts on turn 3, which is -90 or 270 degrees; 90 degrees would belong to turn 9.
TEST_F(Level8, APlateLaidTheWrongWayRoundIsADataFault) {
    EXPECT_EQ(Puzzle()->DataFault(), "");
    Obj(room + "PuzzlePop/Plate0")->Layout().rotation = 90;  // turn 3 counter-clockwise: upright only after nine more
    EXPECT_NE(Puzzle()->DataFault().find("plate 0"), std::string::npos) << Puzzle()->DataFault();
    Obj(room + "PuzzlePop/Plate0")->Layout().rotation = 270;  // the same as -90
    EXPECT_EQ(Puzzle()->DataFault(), "");
}

// ---- The notes ----------------------------------------------------------------------------------

TEST_F(Level8, TheNoteTouchedComesOnTopOfThePile) {
    Open("TipsPop", "Notes");
    // Note 0 is touched first and again last, so it has to come back up from under the three
    // others. The last child is the one on top, which the Reaches at the end confirms with a
    // finger's view of the pile.
    for (int i : {0, 2, 1, 3, 0}) {
        const std::string note = "TipsPop/Pile/N" + std::to_string(i);
        Tap(room + note);
        tr::SceneObject* pile = Obj(room + "TipsPop/Pile");
        EXPECT_EQ(pile->Child(pile->ChildCount() - 1), Obj(room + note)) << "note " << i;
    }
    EXPECT_TRUE(Reaches(room + "TipsPop/Pile/N0"));
}

// ---- The door -----------------------------------------------------------------------------------

TEST_F(Level8, TheDoorTakesNoTouchUntilTwoSecondsAfterTheKeyAndThenLeads) {
    Open("PanelDoor", "Door");
    for (const char* wrong : {"Tip", "Puzzle"}) {
        Hold(wrong);
        Tap(room + "PanelDoor/Lock");
        EXPECT_TRUE(Has(wrong)) << wrong;
        EXPECT_FLOAT_EQ(Image("PanelDoor/Key")->Alpha(), 0.0f);
    }
    Hold("Key");
    Tap(room + "PanelDoor/Lock");
    EXPECT_FALSE(Has("Key"));
    Seconds(1.0f);
    EXPECT_GT(Image("PanelDoor/Key")->Alpha(), 0.9f);  // in the lock, about to go
    Tap(room + "PanelDoor/Lock");  // the lock again, with no key: nothing
    // With the second above this makes 1.8 s and a few frames, still short of the two seconds the
    // door needs; the 0.3 s further down passes them.
    Seconds(0.8f);
    EXPECT_FALSE(Image("PanelDoor/DoorClosed")->Clickable());
    Tap(room + "PanelDoor/DoorClosed");
    EXPECT_EQ(CurrentMissionName(), "Mission8");
    Seconds(0.3f);
    EXPECT_TRUE(Image("PanelDoor/DoorClosed")->Clickable());
    EXPECT_FLOAT_EQ(Image("PanelDoor/Key")->Alpha(), 0.0f);
    EXPECT_FALSE(Image("PanelDoor/Lock")->Clickable());
    Tap(room + "PanelDoor/DoorClosed");
    // The 1 is stored under the next mission's name; 0 is only the default for an entry that was
    // not written.
    EXPECT_EQ(Settings().GetInt("Mission9", 0), 1);
}

// ---- Views ----------------------------------------------------------------------------------------

TEST_F(Level8, TheBackActionClosesEveryViewOneStepAtATime) {
    struct View {
        const char* path;
        std::vector<std::pair<const char*, const char*>> openings;  // touch, view it opens
    };
    const View views[] = {
        {"round table", {{"RoundTable", "PanelRoundTable"}, {"PanelRoundTable/BoxTrigger", "DialPop"}}},
        {"chart", {{"RoundTable", "PanelRoundTable"}, {"PanelRoundTable/ChartTouch", "PuzzlePop"}}},
        {"square table", {{"SquareTable", "PanelSquareTable"}, {"PanelSquareTable/DrawTrigger", "DrawLockPop"}}},
        {"globe", {{"Globe", "PanelGlobe"}, {"PanelGlobe/BoxTrigger", "GlobeLockPop"}}},
        {"door", {{"Door", "PanelDoor"}}},
        {"notes", {{"Notes", "TipsPop"}}},
    };
    for (const View& v : views) {
        SCOPED_TRACE(v.path);
        Reopen();
        for (auto [touch, view] : v.openings) Open(view, touch);
        // Closes in the reverse order of opening. it + 1 is the view one step further out, which
        // has to stay open; the outermost view has none, so that check is left out for it.
        for (auto it = v.openings.rbegin(); it != v.openings.rend(); ++it) {
            Back();
            Frames(2);
            EXPECT_FALSE(Shown(it->second)) << it->second;
            if (it + 1 != v.openings.rend()) {
                EXPECT_TRUE(Shown((it + 1)->second));
            }
        }
        // A view or mask left over the room would cover this spot and show up here, even if each
        // view reported itself closed.
        EXPECT_TRUE(Reaches(room + v.openings.front().first));  // back in the room
    }
}

TEST_F(Level8, AReloadedLevelStartsFromScratch) {
    OpenDial();
    for (char d : std::string("7294")) Dial(d);
    Open("PuzzlePop", "PanelRoundTable/ChartTouch");
    Hold("Puzzle");
    Tap(room + "PuzzlePop/Board");
    Taps("PuzzlePop/Plate2", 2);
    Game()->BackToStart();
    Frames(2);
    Game()->StartMission(MissionName::Mission8);
    ReadDialogue();
    EXPECT_FLOAT_EQ(Image("PanelRoundTable/BoxClosed")->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(Image("BoxOpen")->Alpha(), 0.0f);
    // Plate 2 had been turned from 10 to 12, which counts as 0. The restart has to bring back the
    // starting counts and, for turn 10, the -300 degrees that go with it.
    EXPECT_EQ(Puzzle()->Turns(), (std::array<int, 3>{3, 7, 10}));
    EXPECT_FLOAT_EQ(Rotation(2), -300);
    EXPECT_NE(Image("Puzzle")->GetColor().r, 1.0f);
    EXPECT_FALSE(Has("Puzzle"));
}

// A handler has to find its pictures before it takes the item: with one field empty it must log an
// error naming that field and leave the bag as it was.
TEST_F(Level8, AHandlerMissingItsPicturesKeepsTheItem) {
    struct Case {
        const char* item;
        std::function<void(Level8&)> damage;
        std::function<void(Level8&)> use;
        const char* field;
    };
    const Case cases[] = {
        {"Key", [](Level8& t) { t.Get<Panel8_Door>(t.room + "PanelDoor")->m_KeyImage = nullptr; },
         [](Level8& t) { t.Open("PanelDoor", "Door"); t.Tap(t.room + "PanelDoor/Lock"); }, "m_KeyImage"},
        {"Puzzle", [](Level8& t) { t.Puzzle()->m_PuzzleImage = nullptr; },
         [](Level8& t) { t.Open("PanelRoundTable", "RoundTable"); t.Open("PuzzlePop", "PanelRoundTable/ChartTouch");
                         t.Puzzle()->Btn_SetPuzzle(); }, "m_PuzzleImage"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        Reopen();
        c.damage(*this);
        Hold(c.item);
        // Started after Hold, so that only messages from using the item are searched.
        tr::LogCapture log;
        c.use(*this);
        // Longer than the two seconds the door takes, so an item lost late would show as well.
        Seconds(2.5f);
        EXPECT_TRUE(log.Contains(c.field, tr::LogKind::Error));
        EXPECT_TRUE(Has(c.item)) << c.item << " was used up";
    }
}

TEST_F(Level8, LeavingTheDoorWhileTheKeyTurnsStillOpensItByTheTimeThePlayerIsBack) {
    Open("PanelDoor", "Door");
    Hold("Key");
    Tap(room + "PanelDoor/Lock");
    Seconds(0.5f);
    Back();
    EXPECT_FALSE(Shown("PanelDoor"));
    // Half a second before leaving and two seconds outside together pass the door's two seconds,
    // so the opening must have gone on while the view was hidden.
    Seconds(2);
    Open("PanelDoor", "Door");
    EXPECT_TRUE(Image("PanelDoor/DoorClosed")->Clickable());
    Seconds(1);
    EXPECT_TRUE(Reaches(room + "PanelDoor/DoorClosed"));
    Tap(room + "PanelDoor/DoorClosed");
    EXPECT_EQ(Settings().GetInt("Mission9", 0), 1);
}
