/*
 * Plays level 5 by touching objects at their scene paths, then reads the images, the bag and the
 * puzzle components to see what changed. SetUp opens the level before each fixture test, and the
 * fixture tests that walk a table of cases call Open again for each case, so that one case leaves
 * nothing behind for the next. Seconds and Frames let the game run on between touches, and the
 * waits are chosen to fall inside or just past a fade, a haul or a shot. A few tests also call a
 * click method directly, to show that the method itself refuses and not only the touch area. The
 * last test does without the fixture: it damages a copy of the assets and runs the asset check on
 * it.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/runner/AssetCheck.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/GameAssetCheck.h"
#include "game/levels/level05/Mission5.h"
#include "game/levels/level05/Panel5_Window.h"
#include "game/levels/level05/Pop5_Artillery.h"
#include "game/levels/level05/Pop5_CupBoardLock.h"
#include "game/shell/UIRoot.h"
#include "tests/support/RoomHarness.h"

using namespace game;

namespace {

// The shipped level 5, its story read, with its views and pieces at hand.
struct Level5 : ::testing::Test, testing_support::RoomHarness {
    // Prefix for objects inside the room. The close buttons under UIRoot/Top lie outside it, so
    // tests name those by their full path.
    const std::string room = "UIRoot/Missions/Mission5/Room/";
    void SetUp() override { Open(); }
    // Also called in the middle of a test to start over. Pointers taken from the room before the
    // call should not be used after it, which is why the helpers below look their object up on
    // each call.
    void Open() {
        levelAssets[MissionName::Mission5] = "Prefabs/Missions/Mission5";
        OpenRoom(MissionName::Mission5);
    }
    tr::Image* Image(const std::string& path) { return Get<tr::Image>(room + path); }
    // Asks about the whole chain of parents, so an object that is switched on inside a closed view
    // counts as not active. Tests that need the object's own switch, such as those on smoke in a
    // closed side view, ask ActiveSelf instead.
    bool Active(const std::string& path) { return Obj(room + path)->ActiveInHierarchy(); }
    bool Has(const std::string& name) {
        BagItem* slot = nullptr;
        return Bag()->HasItem(name, slot);
    }
    // Hands an item to the bag and selects it, as if picked up and touched.
    void Hold(const std::string& name, ItemType type = ItemType::Normal) {
        // An item already in the bag is not added twice, and one already selected is not tapped
        // again, so Hold can be repeated freely between steps.
        if (!Has(name)) Bag()->GetItem(std::make_shared<ItemInfo>(name, type));
        Seconds(0.5f);
        if (Selected() != name) TapItem(name);
        // A failed ASSERT in a helper leaves only the helper. The test that called it runs on with
        // the failure recorded, so later failures may just follow from this one.
        ASSERT_EQ(Selected(), name);
    }
    // Counts the close actions waiting on the stack, not the visible popups. A popup that
    // registers twice, or is hidden without being taken off, shows up here.
    std::size_t OpenPops() { return UIRoot::Instance->m_PopCloseStacks.size(); }
    Pop5_Artillery* Cannons() { return Get<Pop5_Artillery>(room + "CannonPop"); }
    Pop5_CupBoardLock* Lock() { return Get<Pop5_CupBoardLock>(room + "CupboardPop"); }
    Panel5_Window* WindowView() { return Get<Panel5_Window>(room + "WindowView"); }
    void OpenWindow() {
        Tap(room + "Window");
        Frames(2);
        ASSERT_TRUE(Active("WindowView"));
    }
    // The torch put to cannon n from the room; the shot lands a second later.
    void Fire(int n, bool waitForShot = true) {
        // Skipping Hold when the torch is already in hand saves its half second of waiting on each
        // shot.
        if (Selected() != "Fire") Hold("Fire");
        Tap(room + "Cannon" + std::to_string(n));
        ASSERT_TRUE(Active("CannonPop")) << "cannon " << n;
        Tap(room + "CannonPop/Scene/Flame");
        // With waitForShot false the shot is still under way on return: the close-up is open, and
        // the caller must let the second pass itself.
        if (!waitForShot) return;
        Seconds(1.1f);
        // The landing shot closes the close-up by itself and opens the side view, which has to be
        // closed before the next cannon can be touched in the room.
        ASSERT_FALSE(Active("CannonPop"));
        Tap("UIRoot/Top/PanelClose");  // back from the side view into the room
        Frames(2);
    }
    void OpenCupboardUncovered() {
        Tap(room + "Cupboard");
        Tap(room + "CupboardPop/Scene/Cover");
        // The cover needs about a second to go. Until then a touch meant for a pin lands on the
        // cover.
        Seconds(1.05f);
    }
    void PushPin(int i, int times = 1) {
        // There is no wait between pushes, so several of them fall within one pin movement. The
        // setting must count each push all the same.
        for (int k = 0; k < times; ++k) Tap(room + "CupboardPop/Scene/Plate/Pins/Pin" + std::to_string(i));
    }
    // The gun laid in the cask and the rope pulled.
    void HaulTheGun() {
        OpenWindow();
        Hold("Gun");
        Tap(room + "WindowView/Cask");
        ASSERT_TRUE(WindowView()->GunInCask());
        Tap(room + "WindowView/Rope");
        ASSERT_TRUE(WindowView()->Hauling());
    }
};

}  // namespace

TEST_F(Level5, TheTorchLeavesTheBrazierAndItsGlowFades) {
    Tap(room + "Torch");
    EXPECT_TRUE(Has("Fire"));
    EXPECT_FALSE(Image("Torch")->Clickable());
    Seconds(1.05f);
    EXPECT_FLOAT_EQ(Image("Torch")->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(Image("Glow")->Alpha(), 0.0f);
    // Called directly because the torch can no longer be touched. The method has to guard itself,
    // or the column would show a second item.
    Get<Mission5>("UIRoot/Missions/Mission5")->Btn_GetFire();  // a second call gives no second torch
    EXPECT_EQ(Column(), (std::vector<std::string>{"Fire", "-", "-", "-"}));
}

TEST_F(Level5, ThePinsCycleThroughTheirNotchesAndOnlyTheNeedleMovesThem) {
    Tap(room + "Cupboard");
    Hold("Needle");
    PushPin(0);  // the cover is still on: the touch lands on the cover
    EXPECT_EQ(Lock()->Setting()[0], 0);
    Tap(room + "CupboardPop/Scene/Cover");
    Seconds(1.05f);
    Bag()->UseItem(true);
    Hold("Fire");
    PushPin(0, 2);  // the wrong item moves nothing
    EXPECT_EQ(Lock()->Setting()[0], 0);
    Bag()->UseItem(false);
    // Hold puts the needle back into the bag if the steps above have used it up.
    Hold("Needle");
    const float notches[] = {-120, -60, 0, 60, 120};
    // Six pushes on five notches show the wrap: push 4 reaches notch 4 at 120, push 5 returns to
    // notch 0 at -120, and push 6 stands on notch 1 at -60.
    for (int k = 1; k <= 6; ++k) {
        PushPin(1);
        // Long enough for the pin to finish moving, so that its height can be compared exactly.
        Seconds(0.15f);
        EXPECT_EQ(Lock()->Setting()[1], k % 5);
        EXPECT_FLOAT_EQ(Obj(room + "CupboardPop/Scene/Plate/Pins/Pin1")->Layout().anchoredPosition.y, notches[k % 5]);
    }
    EXPECT_EQ(Selected(), "Needle");  // kept while the code is wrong
    PushPin(2, 3);  // quick touches, each before the last move ends: the pin ends on the third notch
    Seconds(0.15f);
    // Three pushes from 0 give setting 3, whose height is 60. A pin that started each move from
    // where the last was interrupted would miss it.
    EXPECT_EQ(Lock()->Setting()[2], 3);
    EXPECT_FLOAT_EQ(Obj(room + "CupboardPop/Scene/Plate/Pins/Pin2")->Layout().anchoredPosition.y, notches[3]);
}

TEST_F(Level5, AWrongItemOnEachTargetChangesNothingAndStaysInHand) {
    // One row: the item held, how to open the view, the target's path below the room, and what
    // must still be true afterwards. The functions take the fixture as an argument and look
    // objects up when called, so they see the level as reopened for that row.
    struct Case {
        const char* held;
        std::function<void(Level5&)> view;
        const char* target;
        std::function<bool(Level5&)> unchanged;
    };
    auto window = [](Level5& t) { t.OpenWindow(); };
    auto cupboard = [](Level5& t) { t.OpenCupboardUncovered(); };
    // Cannon 3 is the first in the firing order, so a shot wrongly accepted would leave "3" in the
    // entry. With another cannon the entry would be empty either way.
    auto cannon = [](Level5& t) { t.Tap(t.room + "Cannon3"); };
    auto lookout = [](Level5& t) { t.Tap(t.room + "Lookout"); t.Frames(2); };
    auto caskEmpty = [](Level5& t) { return !t.WindowView()->GunInCask() && t.Image("WindowView/Cask/Gun")->Alpha() == 0; };
    auto pinsAtRest = [](Level5& t) { return t.Lock()->Setting() == std::array<int, 4>{0, 0, 0, 0}; };
    auto notFired = [](Level5& t) { return t.Cannons()->Entry().empty() && t.Image("CannonPop/Scene/Flame")->Clickable(); };
    auto noFarView = [](Level5& t) { return !t.Active("FarView"); };
    const Case cases[] = {
        {"Needle", window, "WindowView/Cask", caskEmpty},      {"Fire", window, "WindowView/Cask", caskEmpty},
        {"Telescope", window, "WindowView/Cask", caskEmpty},   {"Fire", cupboard, "CupboardPop/Scene/Plate/Pins/Pin0", pinsAtRest},
        {"Gun", cupboard, "CupboardPop/Scene/Plate/Pins/Pin1", pinsAtRest},
        {"Telescope", cupboard, "CupboardPop/Scene/Plate/Pins/Pin3", pinsAtRest},
        {"Needle", cannon, "CannonPop/Scene/Flame", notFired}, {"Gun", cannon, "CannonPop/Scene/Flame", notFired},
        {"Telescope", cannon, "CannonPop/Scene/Flame", notFired}, {"Needle", lookout, "LookoutView/Bay", noFarView},
        {"Fire", lookout, "LookoutView/Bay", noFarView},       {"Gun", lookout, "LookoutView/Bay", noFarView},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.held) + " on " + c.target);
        Open();
        c.view(*this);
        Hold(c.held);
        Tap(room + c.target);
        // Longer than the second a shot takes to land, so a delayed effect of the wrong item would
        // have shown by now.
        Seconds(1.2f);
        EXPECT_TRUE(Obj(room + c.target)->ActiveInHierarchy()) << "the touch closed the view";
        EXPECT_TRUE(c.unchanged(*this));
        EXPECT_EQ(Selected(), c.held);
        EXPECT_TRUE(Has(c.held));
    }
}

TEST_F(Level5, TheCardsHeightsOpenTheCupboardOnTheGunAndUseUpTheNeedle) {
    OpenCupboardUncovered();
    Hold("Needle");
    // The code is 2413 and the pins start at 0, so the number of pushes equals the notch. These
    // calls leave 2 4 1 2, one push short, and the popup must still be open.
    PushPin(0, 2);
    PushPin(1, 4);
    PushPin(2, 1);
    PushPin(3, 2);
    EXPECT_TRUE(Active("CupboardPop"));
    PushPin(3);  // 2 4 1 3
    // The last push settles it at once: the lock is open and the needle gone before another frame
    // is asked for. Only the popup's closing is given two frames.
    EXPECT_TRUE(Lock()->Opened());
    EXPECT_FALSE(Has("Needle"));
    Frames(2);
    EXPECT_FALSE(Active("CupboardPop"));
    EXPECT_FALSE(Image("CupboardPop/Scene/Plate")->Clickable());
    Tap(room + "Cupboard");
    Seconds(1.05f);
    EXPECT_FLOAT_EQ(Image("CupboardPop/Scene/Open")->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(Image("CupboardOpen")->Alpha(), 1.0f);  // and so it stands in the room
    Tap(room + "CupboardPop/Scene/Gun");
    EXPECT_TRUE(Has("Gun"));
}

TEST_F(Level5, TouchingTheCaskDuringTheHaulCannotSkipTheTrade) {
    // Seconds after the pull at which the cask (and then the rope) is touched: the rope going
    // down, the cask on its way up, at the top, on its way down.
    for (float at : {0.2f, 0.7f, 1.0f, 1.3f, 1.8f}) {
        SCOPED_TRACE(at);
        // The trade happens once per level, so each moment of touching needs a level of its own.
        Open();
        HaulTheGun();
        Seconds(at);
        Get<Panel5_Window>(room + "WindowView")->Btn_CaskClick();  // even a call the cover would not stop
        Tap(room + "WindowView/Cask");
        Tap(room + "WindowView/Rope");
        // A haul is over within 2.2 seconds of the pull, so this wait outlasts it whatever the
        // value of at. For 0.2 the check comes 2.4 seconds after the pull.
        Seconds(2.2f);
        EXPECT_FALSE(WindowView()->Hauling());
        // Both came down: still in the cask, or already taken by a touch that met them on the way.
        for (const char* item : {"Compass", "Telescope"})
            EXPECT_TRUE(Image(std::string("WindowView/Cask/") + item)->Clickable() || Has(item)) << item;
        EXPECT_FLOAT_EQ(Image("WindowView/Cask/Gun")->Alpha(), 0.0f);
        EXPECT_TRUE(Image("WindowView/Cask")->Clickable());
        EXPECT_TRUE(Image("WindowView/Rope")->Clickable());
    }
}

TEST_F(Level5, TheTradeHappensOnceAndAnEmptyHaulOnlyMovesTheCask) {
    OpenWindow();
    // The resting height is read from the scene and serves as the reference for the movement, so
    // moving the cask in the layout does not break the test.
    const float rest = Obj(room + "WindowView/Cask")->Layout().anchoredPosition.y;
    Tap(room + "WindowView/Rope");  // no gun: up and down, nothing comes
    Seconds(1.5f);
    EXPECT_GT(Obj(room + "WindowView/Cask")->Layout().anchoredPosition.y, rest + 500);
    // 1.5 and 0.7 make 2.2 seconds, by which time the cask must be back exactly where it started.
    Seconds(0.7f);
    EXPECT_FLOAT_EQ(Obj(room + "WindowView/Cask")->Layout().anchoredPosition.y, rest);
    EXPECT_FALSE(Image("WindowView/Cask/Compass")->Clickable());
    Tap("UIRoot/Top/PanelClose");
    Frames(2);
    HaulTheGun();
    Tap("UIRoot/Top/PanelClose");  // closed mid-haul: the cask still brings the trade
    Seconds(2.2f);
    OpenWindow();
    Tap(room + "WindowView/Cask/Compass");
    Tap(room + "WindowView/Cask/Telescope");
    EXPECT_TRUE(Has("Compass"));
    EXPECT_TRUE(Has("Telescope"));
    // A pull after both items were taken must not bring them back: the compass stays invisible and
    // the telescope cannot be touched.
    Tap(room + "WindowView/Rope");
    Seconds(2.2f);
    EXPECT_FLOAT_EQ(Image("WindowView/Cask/Compass")->Alpha(), 0.0f);
    EXPECT_FALSE(Image("WindowView/Cask/Telescope")->Clickable());
}

TEST_F(Level5, TheCaskWobblesWhenTouchedWithoutTheGun) {
    OpenWindow();
    Hold("Needle");
    Tap(room + "WindowView/Cask");
    // The swing passes through zero, so a single reading could miss it. The largest tilt to either
    // side is kept over 120 frames.
    float most = 0;
    for (int f = 0; f < 120; ++f) {
        Frames(1);
        most = std::max(most, std::abs(Obj(room + "WindowView/Cask")->Layout().rotation));
    }
    EXPECT_GT(most, 5.0f);
    EXPECT_EQ(Selected(), "Needle");
    EXPECT_FALSE(WindowView()->GunInCask());
    // The wobble has to die away, not go on for ever, and must leave the cask upright.
    Seconds(5);
    EXPECT_NEAR(Obj(room + "WindowView/Cask")->Layout().rotation, 0.0f, 0.01f);
}

TEST_F(Level5, AWrongCannonDropsTheWholeEntryAndDoesNotStartANewOne) {
    // The shots fired in turn, the entry left after them, and whether the door then stands open.
    struct Case {
        std::vector<int> shots;
        std::string entry;
        bool doorOpen;
    };
    // The order is 31442. In 3 1 4 2 the last shot comes where a second 4 is due, so "314" is
    // dropped. In 3 3 the second 3 breaks the order and is not kept as a new beginning, so the
    // entry is empty. In 1 3 the 1 is dropped and the 3 starts normally.
    const Case cases[] = {
        {{3}, "3", false},           {{3, 1, 4}, "314", false},    {{3, 3}, "", false},
        {{3, 1, 4, 2}, "", false},   {{1, 3}, "3", false},         {{3, 1, 4, 4, 2}, "31442", true},
        {{2, 3, 1, 4, 4, 2}, "31442", true},
    };
    for (const Case& c : cases) {
        std::string trace;
        for (int s : c.shots) trace += std::to_string(s);
        SCOPED_TRACE(trace);
        Open();
        for (int s : c.shots) Fire(s);
        EXPECT_EQ(Cannons()->Entry(), c.entry);
        EXPECT_EQ(Image("DoorOpen")->Clickable(), c.doorOpen);
        // Solving the order takes the cannons out of use, so no further shot can disturb the
        // finished entry.
        EXPECT_EQ(Image("Cannon1")->Clickable(), !c.doorOpen);
    }
}

TEST_F(Level5, OddCannonsShowTheCloseUpMirroredAndEachClearsItsNeighboursSmoke) {
    for (int n : {1, 2, 3, 4}) {
        Tap(room + "Cannon" + std::to_string(n));
        // The cannons share one close-up, so the scale must be set at each opening. Going from 1
        // to 4 in turn shows it flipping both ways.
        EXPECT_FLOAT_EQ(Obj(room + "CannonPop")->Layout().scale.x, n % 2 ? -1.0f : 1.0f) << n;
        Tap("UIRoot/Top/PopClose");
    }
    Fire(3);
    Fire(1);
    EXPECT_TRUE(Active("SideOdd/Smoke1") || Obj(room + "SideOdd/Smoke1")->ActiveSelf());
    // Cannons 1 and 3 share the odd side and 2 and 4 the even one. A shot clears the smoke of the
    // other cannon on its side only.
    EXPECT_FALSE(Obj(room + "SideOdd/Smoke3")->ActiveSelf());
    Fire(2);
    Fire(4);
    EXPECT_TRUE(Obj(room + "SideEven/Smoke4")->ActiveSelf());
    EXPECT_FALSE(Obj(room + "SideEven/Smoke2")->ActiveSelf());
    EXPECT_TRUE(Obj(room + "SideOdd/Smoke1")->ActiveSelf());  // the other side keeps its smoke
}

TEST_F(Level5, EveryShotShowsItsFireAndAShotOutOfOrderPuffsGrey) {
    Fire(4);  // out of order: the order starts with 3
    EXPECT_LT(Image("SideEven/Smoke4")->GetColor().r, 0.6f);
    // The stray 4 left the entry empty, so 3, 1 and 4 now follow the order and their smoke is
    // white. The same smoke 4 that was grey must change its colour back.
    Fire(3);
    EXPECT_FLOAT_EQ(Image("SideOdd/Smoke3")->GetColor().r, 1.0f);
    Fire(1);
    // Fire would close the side view after its own wait, so the landing is timed here, to catch
    // the fire still bright and the puff not yet full size.
    Fire(4, false);
    Seconds(1.05f);  // the shot has just landed: the side view is open
    EXPECT_TRUE(Active("SideEven"));
    EXPECT_GT(Image("SideEven/Fire4")->Alpha(), 0.9f) << "a cannon fired twice shows its fire again";
    EXPECT_FLOAT_EQ(Image("SideEven/Smoke4")->GetColor().r, 1.0f);
    EXPECT_LT(Obj(room + "SideEven/Smoke4")->Layout().scale.x, 0.9f);  // a new puff swells again
}

TEST_F(Level5, EachOpeningOfTheCannonAllowsOneShot) {
    Hold("Fire");
    Tap(room + "Cannon3");
    Tap(room + "CannonPop/Scene/Flame");
    EXPECT_FALSE(Image("CannonPop/Scene/Flame")->Clickable());
    Cannons()->Btn_FireClick();  // even called again, the opening's shot is spent
    // The entry is written at the touch, not at the landing. A second shot counted from cannon 3
    // would break the order and empty the entry, so "3" proves that just one was counted.
    EXPECT_EQ(Cannons()->Entry(), "3");
    Hold("Needle");
    Tap("UIRoot/Top/PopClose");
    Tap(room + "Cannon1");
    Tap(room + "CannonPop/Scene/Flame");  // not the torch
    // A shot from cannon 1 would have made it "31". The flame stays touchable because a wrong item
    // does not use up the opening's shot.
    EXPECT_EQ(Cannons()->Entry(), "3");
    EXPECT_TRUE(Image("CannonPop/Scene/Flame")->Clickable());
}

TEST_F(Level5, AShotBelongsToItsCannonThoughTheCloseUpIsReopenedWithinTheSecond) {
    Hold("Fire");
    Tap(room + "Cannon3");
    Tap(room + "CannonPop/Scene/Flame");
    Seconds(0.3f);
    Tap("UIRoot/Top/PopClose");
    Seconds(0.2f);
    Tap(room + "Cannon2");  // reopened inside the second, on the other side
    ASSERT_TRUE(Active("CannonPop"));
    EXPECT_FLOAT_EQ(Image("CannonPop/Scene/Flame")->Alpha(), 0.0f);  // the last shot's flame is not shown here
    // The waits of 0.3, 0.2 and 0.6 add up to 1.1 seconds since the flame was touched, just past
    // the landing of cannon 3's shot.
    Seconds(0.6f);
    EXPECT_TRUE(Obj(room + "SideOdd/Smoke3")->ActiveSelf());  // cannon 3's shot, on its own side
    // Smoke here would mean that the landing read the cannon now on show instead of the one that
    // was fired.
    EXPECT_FALSE(Obj(room + "SideEven/Smoke2")->ActiveSelf());
    EXPECT_TRUE(Active("CannonPop")) << "the shot closed the close-up the player had just opened";
    EXPECT_FALSE(Active("SideOdd"));
    EXPECT_FALSE(Active("SideEven"));
    Tap(room + "CannonPop/Scene/Flame");  // this opening's own shot still fires
    Seconds(1.1f);
    EXPECT_TRUE(Active("SideEven"));
    EXPECT_EQ(Cannons()->Entry(), "");  // 3 then 2 breaks the order
}

TEST_F(Level5, AShotLandingNeverClosesAnotherCloseUpThePlayerOpened) {
    Hold("Fire");
    Tap(room + "Cannon3");
    Tap(room + "CannonPop/Scene/Flame");
    Tap("UIRoot/Top/PopClose");
    Tap(room + "Cupboard");
    Seconds(1.1f);
    EXPECT_TRUE(Active("CupboardPop"));
    // Just the cupboard's close action is left. The cannon's own went when it was closed, and the
    // landing shot must neither add nor remove one.
    EXPECT_EQ(OpenPops(), 1u);
    EXPECT_FALSE(Active("SideOdd"));
    Tap("UIRoot/Top/PopClose");
    Hold("Fire");
    Tap(room + "Cannon1");
    Tap(room + "CannonPop/Scene/Flame");
    Tap("UIRoot/Top/PopClose");  // closed, nothing else open: the side view opens over the room
    Seconds(1.1f);
    EXPECT_TRUE(Active("SideOdd"));
}

TEST_F(Level5, LeavingThroughTheDoorWhileTheLastShotIsStillOnItsWayIsSafe) {
    for (int n : {3, 1, 4, 4}) Fire(n);
    // Capturing starts after the first four shots, so the count covers only the last shot and the
    // way out.
    tr::LogCapture log;
    Fire(2, false);
    // The fifth touch completes the order and opens the door at once, a second before the shot
    // lands. That makes it possible to leave with the shot pending.
    EXPECT_TRUE(Image("DoorOpen")->Clickable());
    Tap("UIRoot/Top/PopClose");
    Seconds(0.3f);
    Tap(room + "DoorOpen");
    // Runs past the moment the shot would have landed, with the next mission already current. A
    // leftover landing that reached for the old room could log an error here.
    Seconds(1.5f);
    EXPECT_EQ(Settings().GetInt("Mission6", 0), 1);
    EXPECT_EQ(CurrentMissionName(), "Mission6");
    EXPECT_EQ(log.Count(tr::LogKind::Error), 0) << (log.Lines().empty() ? "" : log.Lines().front().message);
}

TEST_F(Level5, TheFarViewOpensOnlyThroughTheTelescopeAndKeepsIt) {
    Tap(room + "Lookout");
    Frames(2);
    Tap(room + "LookoutView/Bay");  // nothing in hand
    EXPECT_FALSE(Active("FarView"));
    Hold("Needle");
    Tap(room + "LookoutView/Bay");
    EXPECT_FALSE(Active("FarView"));
    Hold("Telescope");
    // The second round shows that looking through the telescope does not use it up.
    for (int i = 0; i < 2; ++i) {
        Tap(room + "LookoutView/Bay");
        Frames(2);
        EXPECT_TRUE(Active("FarView"));
        EXPECT_EQ(Selected(), "Telescope");
        Tap("UIRoot/Top/PanelClose");
        Frames(2);
        EXPECT_FALSE(Active("FarView"));
        // The far view lies over the lookout view, so each touch on the close button takes away
        // one layer: first the far view, then the lookout.
        EXPECT_TRUE(Active("LookoutView"));
    }
    Tap("UIRoot/Top/PanelClose");
    Frames(2);
    EXPECT_FALSE(Active("LookoutView"));
}

TEST_F(Level5, TheCompassTremblesAndSelectingItAgainKeepsOneCloseAction) {
    // Both items go straight into the bag, since they must be there before the first is selected.
    // The BagPop type makes selecting the compass open its popup, while the Normal telescope
    // leaves that popup alone.
    Bag()->GetItem(std::make_shared<ItemInfo>("Compass", ItemType::BagPop));
    Bag()->GetItem(std::make_shared<ItemInfo>("Telescope", ItemType::Normal));
    Seconds(0.5f);
    TapItem("Compass");
    ASSERT_TRUE(Active("CompassPop"));
    float most = 0;
    for (int f = 0; f < 90; ++f) {
        Frames(1);
        most = std::max(most, std::abs(Obj(room + "CompassPop/Needle")->Layout().rotation));
    }
    EXPECT_GT(most, 1.0f);
    TapItem("Telescope");  // another item, the popup stays
    TapItem("Compass");    // and the compass again
    // Selecting the compass with its popup already open must not stack a second close action, or
    // one would be left over after the single close below.
    EXPECT_EQ(OpenPops(), 1u);
    Tap("UIRoot/Top/PopClose");
    EXPECT_FALSE(Active("CompassPop"));
    EXPECT_EQ(OpenPops(), 0u);
}

TEST_F(Level5, TheBackButtonLeavesEveryViewAndAReloadStartsFromScratch) {
    for (const char* spot : {"Window", "Lookout"}) {
        Tap(room + spot);
        Frames(2);
        Back();
        Frames(2);
        EXPECT_FALSE(Active("WindowView"));
        EXPECT_FALSE(Active("LookoutView"));
    }
    for (const char* spot : {"Cupboard", "Cannon1"}) {
        Tap(room + spot);
        Back();
        // Back has to take the popup's close action off the stack as well as hide the popup.
        EXPECT_EQ(OpenPops(), 0u) << spot;
    }
    // Leaves traces to be wiped: the cover off, pin 0 on notch 3, "3" in the firing entry and
    // items in the bag.
    OpenCupboardUncovered();
    Hold("Needle");
    PushPin(0, 3);
    Tap("UIRoot/Top/PopClose");
    Fire(3);
    Open();  // the level again from the start window's card
    EXPECT_EQ(Lock()->Setting()[0], 0);
    EXPECT_EQ(Cannons()->Entry(), "");
    EXPECT_FLOAT_EQ(Image("CupboardPop/Scene/Cover")->Alpha(), 1.0f);
    EXPECT_TRUE(Image("Torch")->Clickable());
    // Either four empty slots or no slots at all count as an empty bag.
    EXPECT_TRUE(Column() == (std::vector<std::string>{"-", "-", "-", "-"}) || Column().empty());
}

TEST_F(Level5, DataThatWouldBreakTheLevelIsRefusedAndBadCallsChangeNothing) {
    // Each row damages one thing in a freshly opened level, asks the component concerned for its
    // fault, and looks for a piece of the message.
    struct Case {
        const char* what;
        std::function<void(Level5&)> damage;
        std::function<std::string(Level5&)> fault;
        const char* says;
    };
    auto cannons = [](Level5& t) { return t.Cannons()->DataFault(); };
    auto lock = [](Level5& t) { return t.Lock()->DataFault(); };
    auto mission = [](Level5& t) { return t.Get<Mission5>("UIRoot/Missions/Mission5")->DataFault(); };
    auto arg = [](Level5& t, const std::string& path, int value) {
        // Replaces the number that the button's first click action passes on. The object must have
        // a Button with at least one action.
        t.Obj(t.room + path)->GetComponent<tr::Button>()->m_OnClick[0].arg.i = value;
    };
    // The wrong digits keep the right length, so that the range check is what catches them: 31042
    // has five digits but a 0, and 2415 has four but names notch 5 where the notches run from 0 to
    // 4.
    const Case cases[] = {
        {"a short order", [](Level5& t) { t.Cannons()->m_CorrectKey = "3144"; }, cannons, "must name 5 cannons"},
        {"cannon 0 in the order", [](Level5& t) { t.Cannons()->m_CorrectKey = "31042"; }, cannons, "other than 1 to 4"},
        {"cannon 5 in the order", [](Level5& t) { t.Cannons()->m_CorrectKey = "31452"; }, cannons, "other than 1 to 4"},
        {"a smoke missing", [](Level5& t) { t.Cannons()->m_ArtillerySmokes.pop_back(); }, cannons, "one smoke"},
        {"no notches", [](Level5& t) { t.Lock()->m_Pos.clear(); }, lock, "m_Pos is empty"},
        {"a notch the pins lack", [](Level5& t) { t.Lock()->m_CorrectKey = "2415"; }, lock, "0 to 4"},
        {"a code for three pins", [](Level5& t) { t.Lock()->m_CorrectKey = "241"; }, lock, "must name 4 notches"},
        {"a pin pushing its neighbour", [arg](Level5& t) { arg(t, "CupboardPop/Scene/Plate/Pins/Pin2", 1); }, lock, "pushes pin 1"},
        {"a cannon numbered from 0", [arg](Level5& t) { arg(t, "Cannon1", 0); }, mission, "opens cannon 0"},
        {"two cannons with one number", [arg](Level5& t) { arg(t, "Cannon1", 2); }, mission, "two cannon touch areas open cannon 2"},
    };
    // The undamaged level must report nothing, otherwise a message found below would prove little.
    EXPECT_EQ(cannons(*this), "");
    EXPECT_EQ(lock(*this), "");
    EXPECT_EQ(mission(*this), "");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open();
        c.damage(*this);
        EXPECT_NE(c.fault(*this).find(c.says), std::string::npos) << c.fault(*this);
    }
    // At run time such data logs an error and changes nothing.
    Open();
    tr::LogCapture log;
    Cannons()->Open(0);
    EXPECT_FALSE(Active("CannonPop"));
    EXPECT_TRUE(log.Contains("there is no cannon 0", tr::LogKind::Error));
    OpenCupboardUncovered();
    Hold("Needle");
    // The pins are numbered 0 to 3, so 4 is the first number past the end. The needle is in hand,
    // so the call is not turned away for a wrong item.
    Lock()->Btn_ItemClick(4);
    EXPECT_TRUE(log.Contains("there is no pin 4", tr::LogKind::Error));
    // Without notches a push has nowhere to go. The setting must stay at 0 and the needle must not
    // be spent.
    Lock()->m_Pos.clear();
    PushPin(0);
    EXPECT_TRUE(log.Contains("m_Pos is empty", tr::LogKind::Error));
    EXPECT_EQ(Lock()->Setting()[0], 0);
    EXPECT_TRUE(Has("Needle"));
}

TEST(Level5Data, TheAssetCheckNamesTheLevelTheObjectAndTheFaultInItsData) {
    // The shipped assets with level 5's data damaged in one place, checked as --check-assets does.
    struct Case {
        const char* component;
        const char* field;
        nlohmann::json value;
        const char* fault;
    };
    // 3145 is one shot short, while 2419 has the right length but a notch that does not exist. The
    // expected text includes the object's path and the component, so a report that fails to say
    // where the fault is would not pass.
    const Case cases[] = {
        {"Pop5_Artillery", "m_CorrectKey", "3145", "object 'Room/CannonPop', Pop5_Artillery: the firing order '3145' must name 5 cannons"},
        {"Pop5_CupBoardLock", "m_CorrectKey", "2419", "object 'Room/CupboardPop', Pop5_CupBoardLock: the code '2419' names a notch"},
    };
    namespace fs = std::filesystem;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        // Declared inside the loop, so each case damages its own copy and the built assets stay
        // untouched.
        testing_support::TempFolder folder{"level5-check"};
        fs::copy(TR_BUILD_ASSETS, folder.Path(), fs::copy_options::recursive);
        fs::path file = folder.Path() / "Prefabs/Missions/Mission5.json";
        // The last two arguments make the parser throw on malformed text and skip comments in the
        // JSON.
        nlohmann::json root = nlohmann::json::parse(std::ifstream(file), nullptr, true, true);
        // A std::function, so that the lambda can call itself for the children. The contains tests
        // matter because operator[] on a changeable JSON object would add a missing key as null to
        // the file written back.
        std::function<void(nlohmann::json&)> visit = [&](nlohmann::json& node) {
            if (node.contains("components"))
                for (auto& comp : node["components"])
                    if (comp["type"] == c.component) comp[c.field] = c.value;
            if (node.contains("children"))
                for (auto& child : node["children"]) visit(child);
        };
        visit(root);
        // The temporary stream closes at the end of the statement, so the damaged file is complete
        // on disk before the engine is set up.
        std::ofstream(file) << root.dump(1);
        // The platform is given the codec's address, so the codec is declared first and destroyed
        // after it.
        tr::SdlImageCodec codec;
        tr::NullPlatform platform{&codec};
        tr::Engine engine(platform.Services(), tr::EngineConfig{folder.Path().string(), ""});
        // The game's classes must be in the registry before the check, which has to build their
        // components from the prefabs.
        game::RegisterGameClasses(engine.Registry());
        std::vector<std::string> faults = tr::CheckAssets(engine, game::CheckGameAssets);
        // Exactly one fault: the damage is found and nothing else in the assets is reported.
        // ASSERT ends the test here on an empty list, so faults[0] can be read below.
        ASSERT_EQ(faults.size(), 1u) << (faults.empty() ? "" : faults[0]);
        EXPECT_NE(faults[0].find("Mission5"), std::string::npos) << faults[0];
        EXPECT_NE(faults[0].find(c.fault), std::string::npos) << faults[0];
    }
}
