/*
 * Plays level 9 through its own touch targets and checks what the player would then see, hold or
 * be able to press. Most tests share a fixture that opens the level anew for each of them, turns
 * short paths into full scene paths and lets game time pass between touches. Two gem tests need no
 * room and treat the board as plain numbers. The helpers follow the order of the level: the
 * lookout is reached by opening the mast, ringing the bells and then taking the lowered rope. Some
 * tests write fields directly, to skip an earlier puzzle or to hand a data check a bad value.
 */
#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <numeric>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/levels/level09/Mission9.h"
#include "game/levels/level09/Panel9_ArtilleryShell3.h"
#include "game/levels/level09/Panel9_ShipHead.h"
#include "game/levels/level09/Panel9_Up.h"
#include "game/levels/level09/Pop9_Bells.h"
#include "game/levels/level09/Pop9_MusicLock.h"
#include "game/shell/UIRoot.h"
#include "game/windows/Window_Chat.h"
#include "tests/support/RoomHarness.h"

using namespace game;

namespace {

// The eleven touches (cells) that bring every gem home from the shipped board.
const std::vector<int> kGemSolution = {2, 3, 0, 7, 6, 1, 0, 8, 5, 4, 0};
// Each digit names a bell, so '1' taps B1 and '0' taps B0. Other tests cut this order after seven
// rings or change its last digit, so they rely on its length of eight.
const std::string kBells = "13024231";

// The shipped level 9, with its story read and its pieces at hand.
struct Level9 : ::testing::Test, testing_support::RoomHarness {
    const std::string room = "UIRoot/Missions/Mission9/Room/";
    void SetUp() override { Reopen(); }
    void Reopen() {
        levelAssets[MissionName::Mission9] = "Prefabs/Missions/Mission9";
        OpenRoom(MissionName::Mission9);
    }
    // Looked up on every call, so a test that restarts the mission gets the new room and not a
    // stale pointer. The cast yields null when the current room is of another type.
    Mission9* Level() { return dynamic_cast<Mission9*>(Room()); }
    tr::Image* Image(const std::string& path) { return Get<tr::Image>(room + path); }
    tr::SceneObject* At(const std::string& path) { return Obj(room + path); }
    bool Shown(const std::string& path) { return At(path)->ActiveInHierarchy(); }
    bool Has(const std::string& name) {
        BagItem* slot = nullptr;
        return Bag()->HasItem(name, slot);
    }
    // Puts the item in the bag if it is missing, which lets a test use the knife or telescope
    // without solving the puzzle that gives it. A failed ASSERT here, as in Open, returns from the
    // helper alone; the calling test runs on.
    void Hold(const std::string& name) {
        if (!Has(name)) Bag()->GetItem(std::make_shared<ItemInfo>(name, ItemType::Normal));
        Seconds(0.5f);
        TapItem(name);
        ASSERT_EQ(Selected(), name);
    }
    void Open(const std::string& view, const std::string& touch) {
        Tap(room + touch);
        Seconds(0.3f);
        ASSERT_TRUE(Shown(view)) << view;
    }
    // Closes panels; the small pops have a button of their own, PopClose, which the tests tap
    // directly.
    void Close() {
        Tap("UIRoot/Top/PanelClose");
        Seconds(0.3f);
    }
    // The index is the cell and the value is the gem on it, with 0 for the gap.
    std::vector<int> Board() { return Get<Panel9_ShipHead>(room + "PanelShipHead")->Board(); }
    float Y(const std::string& path) { return At(path)->Layout().anchoredPosition.y; }
    std::string ChatLine() { return Get<tr::Text>("UIRoot/Windows/Window_Chat/Box/Line")->GetText(); }
    void RingBells(const std::string& order) {
        for (char c : order) {
            Tap(room + "BellsPop/B" + std::string(1, c));
            Frames(3);
        }
    }
    // The gap moves with each touch, so the touches must be made in this exact order, each with
    // time for its slide. The longer wait at the end lets the hiding place open before a test
    // looks at it.
    void SolveGems() {
        Open("PanelShipHead", "Figurehead");
        for (int c : kGemSolution) {
            Tap(room + "PanelShipHead/S" + std::to_string(c));
            Seconds(0.15f);
        }
        Seconds(1.1f);
    }
    // The bells rung and the lookout reached, the telescope in the bag.
    void ClimbToLookout() {
        Open("PanelMast", "Mast");
        Open("BellsPop", "PanelMast/BellsTrigger");
        RingBells(kBells);
        Seconds(1);
        Tap(room + "PanelMast/Rope/Climb");
        Seconds(1.6f);
    }
};

// ---- The figurehead's gems ---------------------------------------------------------------------

TEST(Level9Gems, TheNeighboursAreTheRingAndTheCentreWithoutCellFive) {
    // Cells 1-2-3-4-5-8-7-6 form a closed ring, and the centre 0 touches all of them but 5. The
    // lists are in rising order because the loop below collects them that way and vectors compare
    // element by element.
    const std::map<int, std::vector<int>> expected = {
        {0, {1, 2, 3, 4, 6, 7, 8}}, {1, {0, 2, 6}}, {2, {0, 1, 3}}, {3, {0, 2, 4}}, {4, {0, 3, 5}},
        {5, {4, 8}}, {6, {0, 1, 7}}, {7, {0, 6, 8}}, {8, {0, 5, 7}}};
    for (const auto& [cell, neighbours] : expected) {
        std::vector<int> got;
        // The cell itself is tried too, so a rule that made a cell its own neighbour would fail
        // here.
        for (int other = 0; other < 9; ++other)
            if (Panel9_ShipHead::Neighbours(cell, other)) got.push_back(other);
        EXPECT_EQ(got, neighbours) << "cell " << cell;
    }
}

TEST(Level9Gems, TheShippedBoardIsElevenMovesFromHomeAndTheWalkthroughsMovesAreAShortestWay) {
    using Board = std::vector<int>;
    // A copy of the board the prefab ships with, written out so that no room is needed. If the
    // shipped board changes, this copy, the solution and the boards expected by the other gem
    // tests have to change with it.
    const Board start = {0, 6, 3, 2, 5, 8, 7, 1, 4};
    Board home(9);
    std::iota(home.begin(), home.end(), 0);
    // Breadth-first search over whole boards. The map serves both as the distance table and as the
    // set of boards already seen, and since boards leave the queue in order of distance, the first
    // depth recorded for home is the shortest.
    std::map<Board, int> depth{{start, 0}};
    std::deque<Board> queue{start};
    while (!queue.empty() && !depth.count(home)) {
        Board b = queue.front();
        queue.pop_front();
        int gap = static_cast<int>(std::find(b.begin(), b.end(), 0) - b.begin());
        for (int c = 0; c < 9; ++c) {
            if (!Panel9_ShipHead::Neighbours(c, gap)) continue;
            Board next = b;
            std::swap(next[c], next[gap]);
            // emplace inserts nothing for a known board, so a later and no shorter route neither
            // overwrites the depth nor queues the board again.
            if (depth.emplace(next, depth[b] + 1).second) queue.push_back(next);
        }
    }
    // Has to come before the depth is read, because operator[] would quietly add a missing board
    // with depth 0.
    ASSERT_TRUE(depth.count(home));
    EXPECT_EQ(depth[home], 11);
    // Replays the walkthrough on the same start. Touching 2, 3, 0 gives 3 6 0 2..., then 3 6 2
    // 0..., then 0 6 2 3..., which puts gems 2 and 3 home; the remaining eight touches place the
    // others.
    Board b = start;
    for (int c : kGemSolution) {
        int gap = static_cast<int>(std::find(b.begin(), b.end(), 0) - b.begin());
        ASSERT_TRUE(Panel9_ShipHead::Neighbours(c, gap)) << c;
        std::swap(b[c], b[gap]);
    }
    EXPECT_EQ(b, home);
}

TEST_F(Level9, ATouchMovesTheGemOnTheTouchedSignAndOnlyIntoTheGapBesideIt) {
    Open("PanelShipHead", "Figurehead");
    // Cell 2 holds gem 3: touching the sign under it slides that very gem into the centre.
    Tap(room + "PanelShipHead/S2");
    Seconds(0.2f);
    // Cells 0 and 2 have swapped values, everything else is unchanged. The next check shows that
    // the gem's object travels while the signs stay where they are.
    EXPECT_EQ(Board(), (std::vector<int>{3, 6, 0, 2, 5, 8, 7, 1, 4}));
    EXPECT_EQ(At("PanelShipHead/G3")->Layout().anchoredPosition, At("PanelShipHead/S0")->Layout().anchoredPosition);
    const std::vector<int> before = Board();
    // Not beside the gap (cell 2): cells 5 and 7; the gap's own sign holds no gem.
    for (int cell : {5, 7, 2}) {
        Tap(room + "PanelShipHead/S" + std::to_string(cell));
        Seconds(0.2f);
        EXPECT_EQ(Board(), before) << "cell " << cell;
    }
}

TEST_F(Level9, WithTheGapInTheCentreTheGemOnCellFiveCannotMove) {
    Open("PanelShipHead", "Figurehead");
    // Cell 5 borders 4 and 8 but not the centre, so gem 8 has to stay although the gap looks close
    // by.
    Tap(room + "PanelShipHead/S5");
    Seconds(0.2f);
    EXPECT_EQ(Board()[0], 0);
    EXPECT_EQ(Board()[5], 8);
}

TEST_F(Level9, AGemHomeLightsItsSignAndLeavingAgainGreysIt) {
    Open("PanelShipHead", "Figurehead");
    for (int c : {2, 3}) {  // gem 3 to the centre, then gem 2 onto cell 2, its home
        Tap(room + "PanelShipHead/S" + std::to_string(c));
        Seconds(0.2f);
    }
    EXPECT_FLOAT_EQ(Image("PanelShipHead/S2")->GetColor().r, 1.0f);
    Tap(room + "PanelShipHead/S2");  // back into the gap on cell 3
    Seconds(0.2f);
    // The red channel stands for the whole tint: 1.0 is the lit sign, 0.5 the grey one.
    EXPECT_FLOAT_EQ(Image("PanelShipHead/S2")->GetColor().r, 0.5f);
}

TEST_F(Level9, TheGemsHomeOpenTheHidingPlaceAndTheKnifeIsTakenOnce) {
    SolveGems();
    EXPECT_EQ(Board(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_TRUE(Image("PanelShipHead/Knife")->Clickable());
    EXPECT_FALSE(Image("PanelShipHead/S4")->Clickable());
    EXPECT_FLOAT_EQ(Image("ShipBroken")->Alpha(), 1.0f);
    Tap(room + "PanelShipHead/Knife");
    // The second tap follows with no wait, so taking the knife has to block a repeat at once and
    // not after some animation.
    Tap(room + "PanelShipHead/Knife");
    const std::vector<std::string> column = Column();
    EXPECT_EQ(column[0], "Knife");
    EXPECT_EQ(std::count(column.begin(), column.end(), "Knife"), 1);
}

TEST_F(Level9, ABoardThatIsNotEachGemOnceIsADataFault) {
    auto* head = Get<Panel9_ShipHead>(room + "PanelShipHead");
    EXPECT_EQ(head->DataFault(), "");
    // The last gem changes from 4 to 1, so gem 1 appears twice and gem 4 is missing while the
    // count stays at nine. Matching part of the message makes sure this fault, and no other, is
    // reported.
    head->m_myKey = {0, 6, 3, 2, 5, 8, 7, 1, 1};
    EXPECT_NE(head->DataFault().find("each of the gems"), std::string::npos);
}

// ---- The bells ---------------------------------------------------------------------------------

TEST_F(Level9, AWrongEightStartsOverAndTheRopeStaysUp) {
    Open("PanelMast", "Mast");
    Open("BellsPop", "PanelMast/BellsTrigger");
    float rope = Y("PanelMast/Rope");
    // Right for seven rings and wrong on the eighth. The count is emptied once eight are in, and
    // the pop stays open for another try.
    RingBells("13024230");
    EXPECT_EQ(Get<Pop9_Bells>(room + "BellsPop")->Rung(), "");
    EXPECT_TRUE(Shown("BellsPop"));
    Seconds(1);
    EXPECT_FLOAT_EQ(Y("PanelMast/Rope"), rope);
    EXPECT_FALSE(Image("PanelMast/Rope/Climb")->Clickable());
    RingBells(kBells);  // a fresh eight after the reset counts
    Seconds(1);
    EXPECT_FALSE(Shown("BellsPop"));
    // The rope hangs at 900 in a fresh level and comes down to 520, where its climb target becomes
    // clickable.
    EXPECT_FLOAT_EQ(Y("PanelMast/Rope"), 520);
    EXPECT_TRUE(Image("PanelMast/Rope/Climb")->Clickable());
    EXPECT_FALSE(Image("PanelMast/BellsTrigger")->Clickable());
}

TEST_F(Level9, SevenRingsAreKeptWhileThePopIsAwayAndTheEighthCompletesThem) {
    Open("PanelMast", "Mast");
    Open("BellsPop", "PanelMast/BellsTrigger");
    // Rings 1302423 and leaves; the single ring 1 after reopening must then be enough.
    RingBells(kBells.substr(0, 7));
    Tap("UIRoot/Top/PopClose");
    Seconds(0.3f);
    Open("BellsPop", "PanelMast/BellsTrigger");
    EXPECT_EQ(Get<Pop9_Bells>(room + "BellsPop")->Rung(), kBells.substr(0, 7));
    RingBells(kBells.substr(7));
    Seconds(1);
    EXPECT_FLOAT_EQ(Y("PanelMast/Rope"), 520);
}

TEST_F(Level9, AnOrderThatIsNotEightRingsOfRealBellsIsADataFault) {
    auto* bells = Get<Pop9_Bells>(room + "BellsPop");
    EXPECT_EQ(bells->DataFault(), "");
    // One ring short, a digit with no bell behind it, and a character that is no digit.
    for (const std::string& key : {std::string("1302423"), std::string("13024239"), std::string("1302423x")}) {
        bells->m_key = key;
        EXPECT_NE(bells->DataFault(), "") << key;
    }
}

// ---- The climb, the lookout and the town -------------------------------------------------------

TEST_F(Level9, ClosingTheClimbMidwayPutsMastAndRopeBackAndOpensNothing) {
    Open("PanelMast", "Mast");
    Open("BellsPop", "PanelMast/BellsTrigger");
    RingBells(kBells);
    Seconds(1);
    tr::LogCapture log;
    Tap(room + "PanelMast/Rope/Climb");
    Seconds(0.5f);
    Close();
    // Waits beyond the full length of the climb, so that a leftover step that still opened the
    // lookout would show up in the checks below.
    Seconds(1.5f);
    EXPECT_FALSE(Shown("PanelUp"));
    EXPECT_FALSE(Shown("PanelShipUp"));
    EXPECT_TRUE(Shown("PanelMast"));
    EXPECT_FLOAT_EQ(Y("PanelUp/Mast"), 230);
    EXPECT_FLOAT_EQ(Y("PanelUp/Rope"), 377);
    EXPECT_EQ(log.Count(tr::LogKind::Error), 0);
}

TEST_F(Level9, ClosingTheClimbInItsLastMomentClosesOnlyTheClimbOnce) {
    Open("PanelMast", "Mast");
    Open("BellsPop", "PanelMast/BellsTrigger");
    RingBells(kBells);
    Seconds(1);
    tr::LogCapture log;
    Tap(room + "PanelMast/Rope/Climb");
    Frames(57);  // the close lands about 0.05 s before the rope arrives
    Tap("UIRoot/Top/PanelClose");
    Seconds(1.5f);
    EXPECT_FALSE(Shown("PanelUp"));
    EXPECT_FALSE(Shown("PanelShipUp"));
    EXPECT_TRUE(Shown("PanelMast"));
    // One entry left means the mast panel alone is open. Had the tap and the end of the climb both
    // closed something, the mast would be gone as well.
    EXPECT_EQ(UIRoot::Instance->m_PanelCloseStacks.size(), 1u);
    EXPECT_EQ(log.Count(tr::LogKind::Error), 0);
}

TEST_F(Level9, TheClimbDownAlwaysShowsItselfAndEndsAtTheMast) {
    ClimbToLookout();
    ASSERT_TRUE(Shown("PanelShipUp"));
    // The mast picture runs from 230 at the bottom to -230 at the top; the way down has to bring
    // it back to 230 for the next climb.
    EXPECT_FLOAT_EQ(Y("PanelUp/Mast"), -230);
    Tap("UIRoot/Top/PanelClose");
    Seconds(0.5f);
    EXPECT_TRUE(Shown("PanelUp"));
    EXPECT_FALSE(Shown("PanelShipUp"));
    Seconds(1.2f);
    EXPECT_FALSE(Shown("PanelUp"));
    EXPECT_TRUE(Shown("PanelMast"));
    EXPECT_FLOAT_EQ(Y("PanelUp/Mast"), 230);
    EXPECT_FLOAT_EQ(Y("PanelUp/Rope"), 377);
}

TEST_F(Level9, TheTownOpensOnlyWithTheTelescopeAndItsDialogueStartsFromTheFirstLineOnce) {
    ClimbToLookout();
    // A wrong item first: it must neither open the town nor set the flag that later lets the boat
    // leave.
    Hold("Knife");
    Tap(room + "PanelShipUp/Town");
    Seconds(0.3f);
    EXPECT_FALSE(Shown("PanelTown"));
    EXPECT_FALSE(Level()->m_WatchTown);
    Hold("Telescope");
    Tap(room + "PanelShipUp/Town");
    Seconds(0.3f);
    ASSERT_TRUE(Shown("PanelTown"));
    EXPECT_TRUE(Level()->m_WatchTown);
    EXPECT_TRUE(Has("Telescope"));
    ASSERT_TRUE(Obj("UIRoot/Windows/Window_Chat")->ActiveInHierarchy());
    // Gives the chat time to bring up its text before the line is searched.
    Seconds(3);
    EXPECT_NE(ChatLine().find("tavern"), std::string::npos) << ChatLine();
    ReadDialogue();
    Close();
    Hold("Telescope");
    Tap(room + "PanelShipUp/Town");
    Seconds(0.3f);
    EXPECT_TRUE(Shown("PanelTown"));
    EXPECT_FALSE(Obj("UIRoot/Windows/Window_Chat")->ActiveInHierarchy());
}

// ---- The boat ------------------------------------------------------------------------------------

TEST_F(Level9, TheRopesTakeOnlyTheKnifeWhichOneCutLeavesInTheBag) {
    Open("PanelDeck", "BoatHanging");
    Hold("Telescope");
    Tap(room + "PanelDeck/Rope0");
    EXPECT_TRUE(Image("PanelDeck/Rope0")->Clickable());
    Hold("Knife");
    Tap(room + "PanelDeck/Rope0");
    Seconds(1.1f);
    EXPECT_TRUE(Has("Knife"));
    EXPECT_FALSE(Image("PanelDeck/Rope0")->Clickable());
    EXPECT_FLOAT_EQ(Image("PanelDeck/Boat")->Alpha(), 1.0f);
    EXPECT_FALSE(Image("PanelWater/Boat")->Clickable());
    // The knife survives the first cut and is used up by the second. The boat then changes in
    // every view that shows it: gone from the deck and the room, afloat below, and clickable at
    // the water.
    Hold("Knife");
    Tap(room + "PanelDeck/Rope1");
    Seconds(1.1f);
    EXPECT_FALSE(Has("Knife"));
    EXPECT_FLOAT_EQ(Image("PanelDeck/Boat")->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(Image("PanelDeck/BoatInWater")->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(Image("LittleShip")->Alpha(), 0.0f);
    EXPECT_TRUE(Image("PanelWater/Boat")->Clickable());
}

TEST_F(Level9, TheBoatBeforeTheTownSaysSoAndAfterItLeavesTheShip) {
    Open("PanelDeck", "BoatHanging");
    for (const char* rope : {"PanelDeck/Rope0", "PanelDeck/Rope1"}) {
        Hold("Knife");
        Tap(room + rope);
    }
    Seconds(1.1f);
    Open("PanelWater", "PanelDeck/Rail");
    Seconds(1);
    Tap(room + "PanelWater/Boat");
    Seconds(0.2f);
    EXPECT_TRUE(Obj("UIRoot/Windows/Window_Chat")->ActiveInHierarchy());
    EXPECT_EQ(CurrentMissionName(), "Mission9");
    ReadDialogue();
    // Set by hand in place of the climb and the telescope, so the same tap on the boat now unlocks
    // Mission10 instead of starting the dialogue.
    Level()->m_WatchTown = true;
    Tap(room + "PanelWater/Boat");
    Seconds(0.2f);
    EXPECT_EQ(Settings().GetInt("Mission10", 0), 1);
}

// ---- The music box -------------------------------------------------------------------------------

TEST_F(Level9, ADialGoesRoundItsFivePositionsAndTheCodeOpensTheBox) {
    Open("MusicPop", "MusicBox");
    auto* box = Get<Pop9_MusicLock>(room + "MusicPop");
    for (int i = 0; i < 5; ++i) {
        Tap(room + "MusicPop/Box/Lid_top/D0");
        Frames(8);
    }
    EXPECT_EQ(box->Positions()[0], 0);
    // The position wraps to 0 but the face keeps turning forward: five steps of 72 degrees end at
    // 360, not back at 0.
    EXPECT_NEAR(At("MusicPop/Box/Lid_top/D0/Face")->Layout().rotation, 360, 0.01);
    EXPECT_FALSE(Image("MusicPop/Box/Tip")->Clickable());
    // Turns are counted from position 0, which the five taps above have restored, so the dials end
    // on 2, 4, 1 and 3.
    const std::vector<std::pair<std::string, int>> code = {{"Lid_top/D0", 2}, {"Lid_right/D1", 4}, {"Lid_bottom/D2", 1}, {"Lid_left/D3", 3}};
    for (const auto& [dial, turns] : code)
        for (int i = 0; i < turns; ++i) {
            Tap(room + "MusicPop/Box/" + dial);
            Frames(8);
        }
    Seconds(0.6f);
    EXPECT_TRUE(Image("MusicPop/Box/Tip")->Clickable());
    EXPECT_FALSE(Image("MusicPop/Box/Lid_top/D0")->Clickable());
    EXPECT_FLOAT_EQ(At("MusicPop/Box/Lid_left")->Layout().anchoredPosition.x, -322);
    EXPECT_FLOAT_EQ(Image("MusicOpen")->Alpha(), 1.0f);
}

TEST_F(Level9, TheMusicBoxClosedBeforeThePaperIsTakenStillGivesIt) {
    Open("MusicPop", "MusicBox");
    const std::vector<std::pair<std::string, int>> code = {{"Lid_top/D0", 2}, {"Lid_right/D1", 4}, {"Lid_bottom/D2", 1}, {"Lid_left/D3", 3}};
    for (const auto& [dial, turns] : code)
        for (int i = 0; i < turns; ++i) {
            Tap(room + "MusicPop/Box/" + dial);
            Frames(8);
        }
    // Closes right after the last turn, without the wait that the previous test gives the lid. The
    // solved state has to outlast the closing, and the box must stay clickable until the paper is
    // taken.
    Tap("UIRoot/Top/PopClose");
    Seconds(0.3f);
    ASSERT_FALSE(Shown("MusicPop"));
    EXPECT_TRUE(Image("MusicBox")->Clickable());
    Open("MusicPop", "MusicBox");
    Tap(room + "MusicPop/Box/Tip");
    Seconds(0.2f);
    EXPECT_TRUE(Has("Tip"));
    EXPECT_FLOAT_EQ(Image("MusicTip")->Alpha(), 0.0f);
    EXPECT_FALSE(Image("MusicBox")->Clickable());
}

TEST_F(Level9, MusicBoxCodesThatNoDialCanShowAreADataFault) {
    auto* box = Get<Pop9_MusicLock>(room + "MusicPop");
    EXPECT_EQ(box->DataFault(), "");
    // Too short, a 5 where the positions run from 0 to 4, too long, and a letter among the digits.
    for (const std::string& key : {std::string("241"), std::string("2415"), std::string("24130"), std::string("24a3")}) {
        box->m_key = key;
        EXPECT_NE(box->DataFault(), "") << key;
    }
}

TEST_F(Level9, AClimbOrLookoutThatWouldOpenInsideTheMaskIsADataFault) {
    auto* up = Get<Panel9_Up>(room + "PanelUp");
    auto* lookout = Get<PanelBase>(room + "PanelShipUp");
    EXPECT_EQ(up->DataFault(), "");
    // Each row is one flag away from climb {false, true} with lookout {false, false}. The first
    // two rows spoil the climb's own flags, the last two the lookout's, and all are reported by
    // the climb's check.
    const std::vector<std::pair<std::array<bool, 2>, std::array<bool, 2>>> faulty = {
        {{true, true}, {false, false}}, {{false, false}, {false, false}}, {{false, true}, {true, false}}, {{false, true}, {false, true}}};
    for (const auto& [climb, top] : faulty) {
        up->m_IsDrakOpenClose = climb;
        lookout->m_IsDrakOpenClose = top;
        EXPECT_NE(up->DataFault(), "") << climb[0] << climb[1] << top[0] << top[1];
    }
}

// ---- The level as a whole ------------------------------------------------------------------------

TEST_F(Level9, AReloadedLevelStartsFromScratch) {
    Open("PanelShipHead", "Figurehead");
    // Leaves traces in three places, the gems, the bells with their rope, and the town flag, so
    // that the restart has something to undo.
    Tap(room + "PanelShipHead/S2");
    Seconds(0.2f);
    Close();
    Open("PanelMast", "Mast");
    Open("BellsPop", "PanelMast/BellsTrigger");
    RingBells(kBells);
    Seconds(1);
    Level()->m_WatchTown = true;
    Game()->BackToStart();
    Frames(2);
    Game()->StartMission(MissionName::Mission9);
    // The story plays again after a restart and is read before anything is checked.
    ReadDialogue();
    EXPECT_FALSE(Level()->m_WatchTown);
    EXPECT_EQ(Board(), (std::vector<int>{0, 6, 3, 2, 5, 8, 7, 1, 4}));
    EXPECT_FLOAT_EQ(Y("PanelMast/Rope"), 900);
    EXPECT_FALSE(Image("PanelMast/Rope/Climb")->Clickable());
    EXPECT_EQ(Get<Pop9_Bells>(room + "BellsPop")->Rung(), "");
}

TEST_F(Level9, TheBackActionClosesEveryViewOneStepAtATime) {
    Open("PanelMast", "Mast");
    Open("BoxLockPop", "PanelMast/LockTrigger");
    // The first back closes the pop and keeps the panel under it, the second closes the panel, and
    // the mission itself stays open.
    Back();
    Seconds(0.3f);
    EXPECT_FALSE(Shown("BoxLockPop"));
    EXPECT_TRUE(Shown("PanelMast"));
    Back();
    Seconds(0.5f);
    EXPECT_FALSE(Shown("PanelMast"));
    EXPECT_EQ(CurrentMissionName(), "Mission9");
}

}  // namespace
