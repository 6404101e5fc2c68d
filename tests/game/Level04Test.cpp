#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/runner/AssetCheck.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameAssetCheck.h"
#include "game/levels/level04/Level04Items.h"
#include "game/levels/level04/Mission4.h"
#include "game/levels/level04/Panel4_Door.h"
#include "game/levels/level04/Panel4_GunBox.h"
#include "game/levels/level04/Panel4_Paint.h"
#include "game/levels/level04/Pop4_Guitar.h"
#include "game/levels/level04/Pop4_GuitarString.h"
#include "game/levels/level04/Pop4_GunBoxLock.h"
#include "game/levels/level04/Pop4_PaintLock.h"
#include "game/shell/UIRoot.h"
#include "tests/support/RoomHarness.h"

using namespace game;
namespace items = game::level04;

namespace {

const std::string kSaloon = "UIRoot/Missions/Mission4/Room/";

// The shipped level 4, its story read, its views and items at hand.
struct Level4 : ::testing::Test, testing_support::RoomHarness {
    void SetUp() override {
        levelAssets[MissionName::Mission4] = "Prefabs/Missions/Mission4";
        OpenRoom(MissionName::Mission4);
        ASSERT_EQ(CurrentMissionName(), "Mission4");
    }
    tr::Image* Image(const std::string& path) { return Get<tr::Image>(kSaloon + path); }
    bool Shown(const std::string& path) { return Obj(kSaloon + path)->ActiveInHierarchy(); }
    float Alpha(const std::string& path) { return Image(path)->Alpha(); }
    bool Clickable(const std::string& path) { return Image(path)->Clickable(); }
    Mission4* Script() { return Get<Mission4>("UIRoot/Missions/Mission4"); }
    Panel4_Door* Door() { return Get<Panel4_Door>(kSaloon + "Door"); }
    Pop4_GuitarString* Strings() { return Get<Pop4_GuitarString>(kSaloon + "StringsPop"); }
    tr::RectTransform& Layout(const std::string& path) { return Obj(kSaloon + path)->Layout(); }

    // Hands an item to the bag as the level would make it (pictures from the level's data) and selects it.
    void Give(const std::string& name) {
        auto info = std::make_shared<ItemInfo>(name, ItemType::Combi);
        if (name == items::kGunCottonBullet) info->m_ItemType = ItemType::Normal;
        Bag()->GetItem(info);
        Seconds(0.5f);
    }
    // Hands over an item the level's combine rules make, with the rule's pictures and type.
    void GiveMade(const std::string& name) {
        for (const CSInfo& rule : Room()->m_CombiInfos)
            if (rule.m_NewName == name) {
                Bag()->GetItem(ItemInfo::From(rule));
                Seconds(0.5f);
                return;
            }
        FAIL() << "no rule makes " << name;
    }
    bool Has(const std::string& name) {
        BagItem* slot = nullptr;
        return Bag()->HasItem(name, slot);
    }
    void Hold(const std::string& name) {
        Give(name);
        TapItem(name);
        ASSERT_EQ(Selected(), name);
    }
    void OpenView(const std::string& spot, const std::string& view) {
        Tap(kSaloon + spot);
        Seconds(1.2f);  // the door's dark mask, if any, has lifted
        ASSERT_TRUE(Shown(view)) << view;
    }
    // Opens a lock's wheels from its panel and turns each wheel `turns[i]` times.
    void TurnWheels(const std::string& panel, const std::vector<int>& turns) {
        if (!Shown(panel + "/Lock")) Tap(kSaloon + panel + "/Plate");
        ASSERT_TRUE(Shown(panel + "/Lock"));
        for (std::size_t w = 0; w < turns.size(); ++w)
            for (int i = 0; i < turns[w]; ++i) Tap(kSaloon + panel + "/Lock/Scene/Wheels/W" + std::to_string(w) + "/Touch");
        Seconds(0.2f);
    }
    void SolveGunBox() {
        OpenView("GunBoxSpot", "GunBox");
        TurnWheels("GunBox", {2, 0, 3, 1});  // diamond, spade, club, heart
        Seconds(1.1f);
    }
    void Pluck(int string) { Tap(kSaloon + "StringsPop/Scene/Touch" + std::to_string(string)); }
    void OpenStrings() {
        Tap(kSaloon + "GuitarSpot");
        Tap(kSaloon + "GuitarPop/Scene/Strings");
        ASSERT_TRUE(Shown("StringsPop"));
    }
    // Plays a tune, waiting out each shiver as a player would.
    void Play(const std::string& tune) {
        for (char c : tune) {
            Pluck(c - '0');
            Seconds(0.25f);
        }
    }
    float StringWidth(int i) { return Layout("StringsPop/Scene/String" + std::to_string(i)).scale.x; }
    // The loaded gun in the door view, against the lock.
    void SetGun() {
        OpenView("DoorSpot", "Door");
        Hold(items::kGunCottonBullet);
        Tap(kSaloon + "Door/Lock");
        Seconds(1.1f);
        ASSERT_TRUE(Door()->GunInPlace());
    }
    void Shoot() {
        Tap(kSaloon + "Door/Lock");
        Seconds(0.6f);
    }
    std::vector<std::string> Items() {
        std::vector<std::string> names = Column();
        names.erase(std::remove(names.begin(), names.end(), "-"), names.end());
        return names;
    }
};

TEST_F(Level4, ALampSwingsOnceWhenTouchedAndEveryLampCanSwingAtOnce) {
    Tap(kSaloon + "Lamp0");  // two frames
    Frames(18);
    EXPECT_NE(Layout("Lamp0").rotation, 0.0f);
    Tap(kSaloon + "Lamp0");  // still swinging: no restart
    Tap(kSaloon + "Lamp2");
    float most = 0;
    for (int f = 0; f < 160; ++f) {
        Frames(1);
        most = std::max(most, std::abs(Layout("Lamp0").rotation));
    }
    // 3.07 s after the first touch: its one swing of 3 s is over, the later lamp's is not.
    EXPECT_FLOAT_EQ(Layout("Lamp0").rotation, 0.0f);
    EXPECT_NE(Layout("Lamp2").rotation, 0.0f);
    EXPECT_LE(most, 5.01f);  // a punch of 5 degrees at most
    EXPECT_FLOAT_EQ(Layout("Lamp1").rotation, 0.0f);
    EXPECT_FALSE(Shown("Door"));  // a lamp opens nothing
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(Layout("Lamp2").rotation, 0.0f);

    // Once it rests, a touch swings it again.
    Tap(kSaloon + "Lamp0");
    Seconds(0.3f);
    EXPECT_NE(Layout("Lamp0").rotation, 0.0f);
}

TEST_F(Level4, TheChainsSwayByThemselvesAboutTheirOwnRestAngles) {
    // Chain 1 hangs at -2 degrees, chain 0 straight; each sways 2 degrees past its rest and back.
    float most[2] = {-1e9f, -1e9f}, least[2] = {1e9f, 1e9f};
    for (int frame = 0; frame < 360; ++frame) {
        Frames(1);
        for (int i = 0; i < 2; ++i) {
            float r = Layout("Chain" + std::to_string(i)).rotation;
            most[i] = std::max(most[i], r);
            least[i] = std::min(least[i], r);
        }
    }
    EXPECT_NEAR(least[0], 0, 0.05f);
    EXPECT_NEAR(most[0], 2, 0.05f);
    EXPECT_NEAR(least[1], -2, 0.05f);
    EXPECT_NEAR(most[1], 0, 0.05f);
}

TEST_F(Level4, ALampIndexTheLevelDoesNotHaveIsLoggedAndChangesNothing) {
    tr::LogCapture log;
    for (int index : {-1, 3, 99}) Script()->Btn_RotateClick(index);
    EXPECT_EQ(log.Count(tr::LogKind::Error), 3);
    EXPECT_TRUE(log.Contains("there is no lamp 3"));
    Seconds(0.2f);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(Layout("Lamp" + std::to_string(i)).rotation, 0.0f);
}

// Both symbol locks: each turn shows on the panel's own labels; the right code opens what it guards.
struct LockCase {
    const char* panel;
    std::vector<int> code;            // turns per wheel from the start
    std::vector<std::string> labels;  // what the panel's plate shows then
    const char* opened;               // the picture that fades in
    const char* prize;                // what becomes a pickup
    const char* room;                 // how the room shows it opened
};

TEST_F(Level4, EachSymbolLockMirrorsItsWheelsOnThePanelAndOpensOnItsCode) {
    const LockCase cases[] = {
        {"GunBox", {2, 0, 3, 1}, {"\u2666", "\u2660", "\u2663", "\u2665"}, "GunBox/BoxOpen", "GunBox/Gun", "GunBoxOpen"},
        {"Paint", {5, 4, 6, 0}, {"R", "O", "S", "A"}, "Paint/Broken", "Paint/Bullet", "PaintBroken"},
    };
    for (const LockCase& c : cases) {
        SCOPED_TRACE(c.panel);
        const std::string panel = c.panel;
        OpenView(panel == "GunBox" ? "GunBoxSpot" : "PaintingSpot", panel);
        auto label = [&](int i) { return Get<tr::Text>(kSaloon + panel + "/Labels/T" + std::to_string(i))->GetText(); };
        EXPECT_FALSE(Clickable(c.prize));
        EXPECT_FLOAT_EQ(Alpha(c.room), 0.0f);

        // One turn of the first wheel shows on the plate at once.
        Tap(kSaloon + panel + "/Plate");
        Tap(kSaloon + panel + "/Lock/Scene/Wheels/W0/Touch");
        EXPECT_NE(label(0), label(1));
        // All but the last turn: the lock stays shut, the plate follows every wheel.
        std::vector<int> rest = c.code;
        rest[0] -= 1;
        int last = -1;
        for (int w = 3; w >= 0; --w)
            if (rest[w] > 0) {
                last = w;
                break;
            }
        ASSERT_GE(last, 0);
        rest[last] -= 1;
        TurnWheels(panel, rest);
        EXPECT_TRUE(Shown(panel + "/Lock"));
        EXPECT_FLOAT_EQ(Alpha(c.opened), 0.0f);
        Tap(kSaloon + panel + "/Lock/Scene/Wheels/W" + std::to_string(last) + "/Touch");
        for (int i = 0; i < 4; ++i) EXPECT_EQ(label(i), c.labels[static_cast<std::size_t>(i)]) << "label " << i;
        EXPECT_FALSE(Shown(panel + "/Lock"));  // closed at once
        Seconds(1.3f);
        EXPECT_FLOAT_EQ(Alpha(c.opened), 1.0f);
        EXPECT_TRUE(Clickable(c.prize));
        EXPECT_FALSE(Clickable(panel + "/Plate"));
        EXPECT_FLOAT_EQ(Alpha(c.room), 1.0f);
        EXPECT_FLOAT_EQ(Get<tr::Text>(kSaloon + panel + "/Labels/T0")->Alpha(), 0.0f);

        // A solved lock stays solved: its wheels take no more turns.
        SPMBase* lock = Get<SPMBase>(kSaloon + panel + "/Lock");
        const std::vector<int> solved = lock->m_myKey;
        lock->Btn_ItemClick(0);
        EXPECT_EQ(lock->m_myKey, solved);

        Tap(kSaloon + c.prize);
        Seconds(1.1f);
        EXPECT_FLOAT_EQ(Alpha(c.prize), 0.0f);
        EXPECT_FALSE(Clickable(c.prize));
        Tap("UIRoot/Top/PanelClose");
        Seconds(0.3f);
    }
    EXPECT_EQ(Items(), (std::vector<std::string>{items::kGun, items::kBullet}));
}

TEST_F(Level4, TheRoomShowsTheGunOnlyWhileItLiesInTheOpenBox) {
    EXPECT_FLOAT_EQ(Image("GunBoxOpen")->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(Image("Gun")->Alpha(), 0.0f);  // the closed box hides it
    SolveGunBox();
    EXPECT_FLOAT_EQ(Image("GunBoxOpen")->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(Image("Gun")->Alpha(), 1.0f);
    Tap(kSaloon + "GunBox/Gun");
    EXPECT_FLOAT_EQ(Image("Gun")->Alpha(), 0.0f);
    Tap(kSaloon + "GunBox/Gun");  // gone: a second touch takes nothing
    Seconds(1.1f);
    EXPECT_EQ(Items(), std::vector<std::string>{items::kGun});
    BagItem* gun = nullptr;
    ASSERT_TRUE(Bag()->HasItem(items::kGun, gun));
    EXPECT_EQ(gun->m_Info->m_ItemType, ItemType::Combi);
    EXPECT_NE(gun->m_Info->m_BigSprite, nullptr);  // the others are combined on its big picture
}

TEST_F(Level4, TheRightTuneBreaksTheGuitarAndTheCottonCanBeTaken) {
    OpenStrings();
    Play("2130");
    EXPECT_FALSE(Shown("StringsPop"));
    EXPECT_TRUE(Shown("GuitarPop"));
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(Alpha("GuitarPop/Scene/Broken"), 1.0f);
    EXPECT_FALSE(Clickable("GuitarPop/Scene/Broken"));
    EXPECT_TRUE(Clickable("GuitarPop/Scene/Cotton"));
    EXPECT_FALSE(Clickable("GuitarPop/Scene/Strings"));  // the broken strings open nothing more
    EXPECT_FLOAT_EQ(Alpha("GuitarBroken"), 1.0f);           // and the room's guitar is cracked too
    Tap(kSaloon + "GuitarPop/Scene/Cotton");
    Tap(kSaloon + "GuitarPop/Scene/Cotton");
    Seconds(1.1f);
    EXPECT_EQ(Items(), std::vector<std::string>{items::kCotton});
    EXPECT_FALSE(Clickable("GuitarPop/Scene/Cotton"));
}

TEST_F(Level4, AWrongTuneShiversEveryStringBlocksThemBrieflyAndStartsOver) {
    OpenStrings();
    const std::string wrong[] = {"0123", "2103", "2131", "3120"};
    for (const std::string& tune : wrong) {
        SCOPED_TRACE(tune);
        for (std::size_t n = 0; n < 3; ++n) {
            Pluck(tune[n] - '0');
            Seconds(0.25f);
        }
        EXPECT_EQ(Strings()->Entry(), tune.substr(0, 3));
        Pluck(tune[3] - '0');
        // The fourth note is noticed: every string shivers and none takes a touch for 0.2 s.
        EXPECT_EQ(Strings()->Entry(), "");
        for (int s = 0; s < 4; ++s) {
            EXPECT_FALSE(Clickable("StringsPop/Scene/Touch" + std::to_string(s))) << "string " << s;
            EXPECT_GT(StringWidth(s), 0.25f) << "string " << s;
        }
        Seconds(0.25f);
        for (int s = 0; s < 4; ++s) {
            EXPECT_TRUE(Clickable("StringsPop/Scene/Touch" + std::to_string(s))) << "string " << s;
            EXPECT_FLOAT_EQ(StringWidth(s), 0.25f) << "string " << s;
        }
        EXPECT_FLOAT_EQ(Alpha("GuitarPop/Scene/Broken"), 0.0f);
    }
    // After any number of wrong tunes, the right one still works from the first note.
    Play("2130");
    EXPECT_TRUE(Strings()->Solved());
}

TEST_F(Level4, AShiveringStringTakesNoTouchWhileTheOthersDo) {
    OpenStrings();
    Pluck(2);
    EXPECT_FALSE(Clickable("StringsPop/Scene/Touch2"));
    for (int s : {0, 1, 3}) EXPECT_TRUE(Clickable("StringsPop/Scene/Touch" + std::to_string(s)));
    Pluck(2);  // lands on a string that takes no touch: no note
    EXPECT_EQ(Strings()->Entry(), "2");
    Pluck(1);  // another string plays at once
    EXPECT_EQ(Strings()->Entry(), "21");
    Seconds(0.25f);
    EXPECT_TRUE(Clickable("StringsPop/Scene/Touch2"));
}

TEST_F(Level4, AStringPluckedAgainMidShiverReturnsToItsRestWidth) {
    OpenStrings();
    Strings()->Btn_PlayGuitar(0);
    Seconds(0.05f);
    Strings()->Btn_PlayGuitar(0);  // as a second finger would, past the blocked touch area
    Seconds(0.05f);
    Strings()->Btn_PlayGuitar(0);
    float widest = 0;
    for (int f = 0; f < 30; ++f) {
        Frames(1);
        widest = std::max(widest, StringWidth(0));
    }
    EXPECT_LE(widest, 1.0f);
    EXPECT_FLOAT_EQ(StringWidth(0), 0.25f);
    EXPECT_TRUE(Clickable("StringsPop/Scene/Touch0"));
}

TEST_F(Level4, AfterTheRightTuneNoPendingNoteMakesAStringPlayableAgain) {
    OpenStrings();
    // The last three notes quickly: the third note's string is still blocked when the tune is right.
    Pluck(2);
    Seconds(0.25f);
    Pluck(1);
    Pluck(3);
    Pluck(0);
    EXPECT_TRUE(Strings()->Solved());
    Seconds(0.5f);
    for (int s = 0; s < 4; ++s) EXPECT_FALSE(Clickable("StringsPop/Scene/Touch" + std::to_string(s))) << "string " << s;
    // The solved pop opened again by hand takes no more notes.
    Strings()->Open();
    Strings()->Btn_PlayGuitar(2);
    EXPECT_EQ(Strings()->Entry(), "");
    EXPECT_FLOAT_EQ(StringWidth(2), 0.25f);
}

TEST_F(Level4, ClosingTheStringsAbandonsATuneBegun) {
    OpenStrings();
    Play("21");
    Tap("UIRoot/Top/PopClose");
    EXPECT_FALSE(Shown("StringsPop"));
    EXPECT_TRUE(Shown("GuitarPop"));
    Tap(kSaloon + "GuitarPop/Scene/Strings");
    EXPECT_EQ(Strings()->Entry(), "");
    Play("30");  // would finish "2130" had the first notes been kept
    EXPECT_FALSE(Strings()->Solved());
    EXPECT_EQ(Strings()->Entry(), "30");
    Play("21");  // four notes, wrong: the entry starts over
    Play("2130");
    EXPECT_TRUE(Strings()->Solved());
}

TEST_F(Level4, ClosingTheStringsMidShiverLeavesThemPlayableWhenReopened) {
    OpenStrings();
    Play("012");
    Pluck(3);  // wrong: everything shivers
    Tap("UIRoot/Top/PopClose");
    Seconds(0.3f);
    Tap(kSaloon + "GuitarPop/Scene/Strings");
    for (int s = 0; s < 4; ++s) {
        EXPECT_TRUE(Clickable("StringsPop/Scene/Touch" + std::to_string(s))) << "string " << s;
        EXPECT_FLOAT_EQ(StringWidth(s), 0.25f) << "string " << s;
    }
    Play("2130");
    EXPECT_TRUE(Strings()->Solved());
}

TEST_F(Level4, AMissingGuitarReferenceIsLoggedAndTheTuneDoesNothing) {
    struct Case {
        const char* name;
        std::function<void(Pop4_GuitarString&)> damage;
        const char* line;
    };
    const Case cases[] = {
        {"no guitar close-up", [](Pop4_GuitarString& s) { s.m_PopGuitar = nullptr; }, "PNULL"},
        {"no broken guitar", [](Pop4_GuitarString& s) { s.m_PopGuitar->m_BrokenImage = nullptr; }, "BNULL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenRoom(MissionName::Mission4);
        OpenStrings();
        c.damage(*Strings());
        tr::LogCapture log;
        Play("2130");
        EXPECT_TRUE(log.Contains(c.line, tr::LogKind::Error));
        EXPECT_FALSE(Strings()->Solved());
        EXPECT_TRUE(Shown("StringsPop"));  // nothing happens, and nothing is stuck
        EXPECT_EQ(Strings()->Entry(), "");
        for (int s = 0; s < 4; ++s) EXPECT_TRUE(Clickable("StringsPop/Scene/Touch" + std::to_string(s)));
    }
}

// Gun, cotton and bullet make the loaded gun whatever the order, as long as the gun's picture is
// open: the first item touched after it goes on it, then the third on the middle item's picture.
TEST_F(Level4, GunCottonAndBulletCombineInEveryOrder) {
    struct Order {
        std::vector<std::string> taps;  // slots touched, each followed by a touch on the big picture when marked
        const char* middle;
    };
    const Order orders[] = {
        {{items::kGun, items::kCotton, "big", items::kBullet, "big"}, "GunCotton"},
        {{items::kGun, items::kBullet, "big", items::kCotton, "big"}, "GunBullet"},
        // The cotton touched first opens nothing; the gun then opens its picture and takes it.
        {{items::kCotton, items::kGun, items::kBullet, "big", items::kCotton, "big"}, "GunBullet"},
        {{items::kBullet, items::kGun, items::kCotton, "big", items::kBullet, "big"}, "GunCotton"},
    };
    for (const Order& order : orders) {
        SCOPED_TRACE(order.middle);
        OpenRoom(MissionName::Mission4);
        SolveGunBox();
        Tap(kSaloon + "GunBox/Gun");
        Seconds(1);
        Give(items::kCotton);
        Give(items::kBullet);
        bool sawMiddle = false;
        for (const std::string& tap : order.taps) {
            if (tap == "big") {
                TapBig();
                sawMiddle = sawMiddle || Selected() == order.middle;
            } else {
                TapItem(tap);
            }
        }
        EXPECT_TRUE(sawMiddle);
        EXPECT_EQ(Items(), std::vector<std::string>{items::kGunCottonBullet});
        EXPECT_EQ(Selected(), items::kGunCottonBullet);
        EXPECT_TRUE(BigShown());
        EXPECT_EQ(BigPicture(), "Sprites/Level04/big_gun_loaded");
    }
}

TEST_F(Level4, TheMiddleItemsHaveBigPicturesAndEveryRuleWorksBothWays) {
    for (const CSInfo& rule : Room()->m_CombiInfos) {
        SCOPED_TRACE(rule.m_NewName);
        EXPECT_NE(rule.m_Sprite, nullptr);
        EXPECT_NE(rule.m_BigSprite, nullptr);
        if (rule.m_NewName != items::kGunCottonBullet) {
            EXPECT_EQ(rule.m_NewItemType, ItemType::Combi);  // combinable in turn
        }
    }
    // The middle item opens its own picture; the third goes on it, whichever middle item it is.
    const std::pair<std::string, std::string> pairs[] = {{items::kGunCotton, items::kBullet}, {items::kGunBullet, items::kCotton}};
    for (const auto& [middle, third] : pairs) {
        SCOPED_TRACE(middle);
        OpenRoom(MissionName::Mission4);
        GiveMade(middle);
        Give(third);
        TapItem(middle);
        ASSERT_TRUE(BigShown());
        TapItem(third);
        TapBig();
        EXPECT_EQ(Items(), std::vector<std::string>{items::kGunCottonBullet});
    }
}

TEST_F(Level4, TheLoadedGunIsSetByTheFirstTouchAndThreeShotsOpenTheDoor) {
    SetGun();
    EXPECT_EQ(Items(), std::vector<std::string>{});  // used up
    EXPECT_FLOAT_EQ(Alpha("Door/Gun"), 1.0f);
    EXPECT_EQ(Door()->Shots(), 0);
    const float damage[] = {0.33f, 0.66f, 0.99f};
    for (int shot = 0; shot < 3; ++shot) {
        EXPECT_FALSE(Clickable("Door/DoorOpen"));
        Shoot();
        EXPECT_EQ(Door()->Shots(), shot + 1);
        EXPECT_NEAR(Alpha("Door/LockDamage"), damage[shot], 1e-4f);
    }
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(Alpha("Door/Gun"), 0.0f);
    EXPECT_FLOAT_EQ(Alpha("Door/DoorOpen"), 1.0f);
    EXPECT_FALSE(Clickable("Door/Lock"));
    EXPECT_FLOAT_EQ(Image("DoorOpen")->Alpha(), 1.0f);  // the room's door stands open too
    Door()->Btn_LockClick();  // no fourth shot
    EXPECT_EQ(Door()->Shots(), 3);
    Tap(kSaloon + "Door/DoorOpen");
    Frames(2);
    EXPECT_EQ(Settings().GetInt("Mission5", 0), 1);
}

TEST_F(Level4, AShotDuringTheRecoilFinishesItSoTheGunAlwaysReturnsToRest) {
    SetGun();
    const tr::Vec2 rest = Layout("Door/Gun").anchoredPosition;
    const float restTurn = Layout("Door/Gun").rotation;
    Tap(kSaloon + "Door/Lock");
    Seconds(0.15f);
    Tap(kSaloon + "Door/Lock");  // mid-recoil
    float most = restTurn;
    for (int f = 0; f < 40; ++f) {
        Frames(1);
        most = std::max(most, Layout("Door/Gun").rotation);
    }
    EXPECT_LE(most, restTurn + 15.01f);
    EXPECT_FLOAT_EQ(Layout("Door/Gun").rotation, restTurn);
    EXPECT_FLOAT_EQ(Layout("Door/Gun").anchoredPosition.x, rest.x);
    EXPECT_FLOAT_EQ(Layout("Door/Gun").anchoredPosition.y, rest.y);
    EXPECT_EQ(Door()->Shots(), 2);
}

TEST_F(Level4, ViewsClosedMidAnimationKeepWhatWasDone) {
    // The strings closed during the right tune's last shiver: the guitar still breaks.
    OpenStrings();
    Play("213");
    Pluck(0);
    Tap("UIRoot/Top/PopClose");
    EXPECT_FALSE(Shown("StringsPop"));
    Seconds(1.3f);
    EXPECT_FLOAT_EQ(Alpha("GuitarPop/Scene/Broken"), 1.0f);
    EXPECT_TRUE(Clickable("GuitarPop/Scene/Cotton"));
    Tap("UIRoot/Top/PopClose");

    // The door closed mid-recoil: opened again, the gun rests where it did and the count goes on.
    SetGun();
    const tr::Vec2 rest = Layout("Door/Gun").anchoredPosition;
    Tap(kSaloon + "Door/Lock");
    Seconds(0.1f);
    Tap("UIRoot/Top/PanelClose");
    Seconds(1.5f);
    EXPECT_FALSE(Shown("Door"));
    OpenView("DoorSpot", "Door");
    EXPECT_FLOAT_EQ(Layout("Door/Gun").rotation, 0.0f);
    EXPECT_FLOAT_EQ(Layout("Door/Gun").anchoredPosition.x, rest.x);
    EXPECT_EQ(Door()->Shots(), 1);
    Shoot();
    Shoot();
    EXPECT_TRUE(Clickable("Door/DoorOpen"));
}

TEST_F(Level4, TheLoadedGunUsedWithItsBigPictureOpenClosesThePicture) {
    OpenView("DoorSpot", "Door");
    // As the last combination leaves it: the loaded gun selected, its big picture shown.
    GiveMade(items::kGunCotton);
    Give(items::kBullet);
    TapItem(items::kGunCotton);
    TapItem(items::kBullet);
    TapBig();
    ASSERT_EQ(Selected(), items::kGunCottonBullet);
    ASSERT_TRUE(BigShown());
    ASSERT_TRUE(Reaches(kSaloon + "Door/Lock"));  // the lock lies beside the picture
    Tap(kSaloon + "Door/Lock");
    EXPECT_FALSE(BigShown());
    EXPECT_TRUE(Door()->GunInPlace());
    EXPECT_EQ(Items(), std::vector<std::string>{});
}

TEST_F(Level4, WrongItemsOnTheLockAndTheLoadedGunElsewhereChangeNothing) {
    OpenView("DoorSpot", "Door");
    for (const std::string& name : {items::kGun, items::kBullet, items::kCotton, items::kGunCotton, items::kGunBullet}) {
        SCOPED_TRACE(name);
        Hold(name);
        Tap(kSaloon + "Door/Lock");
        Seconds(1.1f);
        EXPECT_FALSE(Door()->GunInPlace());
        EXPECT_FLOAT_EQ(Alpha("Door/Gun"), 0.0f);
        EXPECT_TRUE(Has(name));
        EXPECT_EQ(Selected(), name);
        Bag()->UseItem(false);
    }
    // Touches on the lock with nothing in place fire nothing.
    for (int i = 0; i < 4; ++i) Tap(kSaloon + "Door/Lock");
    EXPECT_EQ(Door()->Shots(), 0);
    EXPECT_FLOAT_EQ(Alpha("Door/LockDamage"), 0.0f);
    Tap("UIRoot/Top/PanelClose");
    Seconds(1.2f);

    // The loaded gun on every other target of the room stays in the bag, selected.
    Hold(items::kGunCottonBullet);
    for (const char* spot : {"Lamp1", "GunBoxSpot", "PaintingSpot", "GuitarSpot"}) {
        SCOPED_TRACE(spot);
        Tap(kSaloon + spot);
        Seconds(1.2f);
        EXPECT_TRUE(Has(items::kGunCottonBullet));
        if (Shown("GuitarPop")) Tap("UIRoot/Top/PopClose");
        if (Shown("GunBox") || Shown("Paint")) Tap("UIRoot/Top/PanelClose");
        Seconds(0.4f);
        if (Selected().empty()) TapItem(items::kGunCottonBullet);
    }
}

TEST_F(Level4, TheBackActionClosesTheTopMostViewEverywhere) {
    struct Case {
        std::vector<std::string> open;  // touched in turn
        std::vector<std::string> views;  // shown afterwards, top-most last
    };
    const Case cases[] = {
        {{"DoorSpot"}, {"Door"}},
        {{"GunBoxSpot", "GunBox/Plate"}, {"GunBox", "GunBox/Lock"}},
        {{"PaintingSpot", "Paint/Plate"}, {"Paint", "Paint/Lock"}},
        {{"GuitarSpot", "GuitarPop/Scene/Strings"}, {"GuitarPop", "StringsPop"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.open.front());
        for (const std::string& spot : c.open) {
            Tap(kSaloon + spot);
            Seconds(1.2f);
        }
        for (auto view = c.views.rbegin(); view != c.views.rend(); ++view) {
            ASSERT_TRUE(Shown(*view)) << *view;
            Back();
            Seconds(1.2f);
            EXPECT_FALSE(Shown(*view)) << *view;
        }
        EXPECT_TRUE(Reaches(kSaloon + "DoorSpot"));
    }
}

TEST_F(Level4, AReloadedLevelStartsFromScratch) {
    SolveGunBox();
    Tap(kSaloon + "GunBox/Gun");
    Seconds(1.1f);
    OpenRoom(MissionName::Mission4);  // a new launch into the level
    EXPECT_EQ(Items(), std::vector<std::string>{});
    EXPECT_FLOAT_EQ(Image("GunBoxOpen")->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(Image("Gun")->Alpha(), 0.0f);
    OpenView("GunBoxSpot", "GunBox");
    EXPECT_TRUE(Clickable("GunBox/Plate"));
    EXPECT_EQ(Get<tr::Text>(kSaloon + "GunBox/Labels/T0")->GetText(), "\u2660");
    EXPECT_FALSE(Clickable("GunBox/Gun"));
}

// Puzzle data a designer can get wrong, named by the asset check.
TEST_F(Level4, DamagedPuzzleDataIsNamedAndSoundDataIsNot) {
    struct Case {
        const char* name;
        std::function<void(Level4&)> damage;
        std::function<std::string(Level4&)> fault;
        const char* expected;  // empty: no fault
    };
    auto strings = [](Level4& t) { return t.Strings()->DataFault(); };
    auto gunLock = [](Level4& t) { return t.Get<Pop4_GunBoxLock>(kSaloon + "GunBox/Lock")->DataFault(); };
    auto paintLock = [](Level4& t) { return t.Get<Pop4_PaintLock>(kSaloon + "Paint/Lock")->DataFault(); };
    const Case cases[] = {
        {"shipped tune", [](Level4&) {}, strings, ""},
        {"shipped gun box", [](Level4&) {}, gunLock, ""},
        {"shipped painting", [](Level4&) {}, paintLock, ""},
        {"a string twice running", [](Level4& t) { t.Strings()->m_CorrectKey = "2213"; }, strings, "plays one string twice in a row"},
        {"a string it lacks", [](Level4& t) { t.Strings()->m_CorrectKey = "2194"; }, strings, "names a string it does not have"},
        {"no tune", [](Level4& t) { t.Strings()->m_CorrectKey.clear(); }, strings, "no tune is set"},
        {"sounds short", [](Level4& t) { t.Strings()->m_StringSounds.pop_back(); }, strings, "3 string sounds for 4 strings"},
        {"a symbol not on the wheels", [](Level4& t) { t.Get<SPMBase>(kSaloon + "GunBox/Lock")->m_CorrectKey = "\u2666\u2660\u2663\u2661"; },
         gunLock, "is not one symbol of its alphabet per wheel"},
        {"wrong case", [](Level4& t) { t.Get<SPMBase>(kSaloon + "Paint/Lock")->m_CorrectKey = "RoSA"; }, paintLock,
         "is not one symbol of its alphabet per wheel"},
        {"code one short", [](Level4& t) { t.Get<SPMBase>(kSaloon + "Paint/Lock")->m_CorrectKey = "ROS"; }, paintLock,
         "is not one symbol of its alphabet per wheel"},
        {"a label missing", [](Level4& t) { t.Get<Panel4_Paint>(kSaloon + "Paint")->m_LockTexts.pop_back(); }, paintLock,
         "its panel shows 3 labels for 4 wheels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenRoom(MissionName::Mission4);
        c.damage(*this);
        std::string fault = c.fault(*this);
        if (std::string(c.expected).empty()) {
            EXPECT_EQ(fault, "");
        } else {
            EXPECT_NE(fault.find(c.expected), std::string::npos) << fault;
        }
    }
}

TEST(Level4Data, TheAssetCheckNamesATuneThatPlaysAStringTwiceRunning) {
    namespace fs = std::filesystem;
    testing_support::TempFolder folder{"level04-check"};
    fs::copy(TR_BUILD_ASSETS, folder.Path(), fs::copy_options::recursive);
    const fs::path file = folder.Path() / "Prefabs/Missions/Mission4.json";
    std::string text;
    {
        std::ifstream in(file);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::string tune = "\"m_CorrectKey\": \"2130\"";
    ASSERT_NE(text.find(tune), std::string::npos);
    text.replace(text.find(tune), tune.size(), "\"m_CorrectKey\": \"2113\"");
    std::ofstream(file) << text;

    tr::SdlImageCodec codec;
    tr::NullPlatform platform{&codec};
    tr::Engine engine(platform.Services(), tr::EngineConfig{folder.Path().string(), ""});
    game::RegisterGameClasses(engine.Registry());
    std::vector<std::string> faults = tr::CheckAssets(engine, game::CheckGameAssets);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("Pop4_GuitarString"), std::string::npos) << faults[0];
    EXPECT_NE(faults[0].find("plays one string twice in a row"), std::string::npos) << faults[0];
}

}  // namespace
