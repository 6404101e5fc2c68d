#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/framework/UIWallEarser.h"
#include "game/levels/level01/Mission1.h"
#include "game/levels/level01/Panel1_Railing.h"
#include "game/levels/level01/Pop1_Box.h"
#include "game/levels/level01/Pop1_Line.h"
#include "game/shell/UIRoot.h"
#include "tests/support/RoomHarness.h"

using namespace game;

namespace {

// The shipped level 1 (level 7 of the test assets), with its story read and its pieces at hand.
struct Level1 : ::testing::Test, testing_support::RoomHarness {
    const std::string room = "UIRoot/Missions/Mission1/Room/";
    void SetUp() override { OpenRoom(MissionName::Mission7); }
    tr::Image* Image(const std::string& path) { return Get<tr::Image>(room + path); }
    // Hands an item to the bag and selects it, as if picked up and touched.
    void Hold(const std::string& name) {
        Bag()->GetItem(std::make_shared<ItemInfo>(name, ItemType::Normal));
        Seconds(0.5f);
        TapItem(name);
        ASSERT_EQ(Selected(), name);
    }
    void OpenRailing() {
        Tap(room + "Stairs");
        Seconds(0.3f);
        ASSERT_TRUE(Obj(room + "Railing")->ActiveInHierarchy());
    }
    Panel1_Railing* Railing() { return Get<Panel1_Railing>(room + "Railing"); }
    // A tap at a point of the object, given from its centre in its own units.
    void TapAt(const std::string& path, tr::Vec2 fromCentre) {
        tr::SceneObject* o = Obj(path);
        ASSERT_NE(o, nullptr) << path;
        tr::Vec2 screen = engine->MainCamera().WorldToScreen(o->Layout().LocalToWorld().Apply(o->Layout().LocalRect().Center() + fromCentre));
        platform.input.SetPointer(true, screen);
        Frames(1);
        platform.input.SetPointer(false, screen);
        Frames(1);
    }
    // A finger drawn across the object from one point to another (given from its centre), in
    // steps short enough for the brush to leave no gaps, then lifted.
    void Rub(const std::string& path, tr::Vec2 from, tr::Vec2 to) {
        tr::SceneObject* o = Obj(path);
        ASSERT_NE(o, nullptr) << path;
        auto screen = [&](tr::Vec2 p) {
            return engine->MainCamera().WorldToScreen(o->Layout().LocalToWorld().Apply(o->Layout().LocalRect().Center() + p));
        };
        const int steps = 12;
        for (int i = 0; i <= steps; ++i) {
            platform.input.SetPointer(true, screen(from + (to - from) * (static_cast<float>(i) / steps)));
            Frames(1);
        }
        platform.input.SetPointer(false, screen(to));
        Frames(1);
    }
    // Opens the chest close-up and sets 5 2 8 on its wheels: the chest opens on the whistle.
    void SolveChest() {
        Tap(room + "Chest");
        Get<Pop1_Box>(room + "BoxPop")->m_myKey = {5, 2, 7};
        Tap(room + "BoxPop/Scene/Padlock");
        ASSERT_TRUE(Obj(room + "BoxPop/Scene/Wheels")->ActiveSelf());
        Tap(room + "BoxPop/Scene/Wheels/W2/Touch");
        Seconds(1.2f);
        ASSERT_TRUE(Image("BoxPop/Scene/Whistle")->Clickable());
    }
};

}  // namespace

TEST_F(Level1, TheChainsSwingAndTheWallShowsItsGrimeAtOnce) {
    auto* mission = Get<Mission1>("UIRoot/Missions/Mission1");
    ASSERT_NE(mission->m_WallEarser.Get(), nullptr);
    EXPECT_GT(mission->m_WallEarser->MaxAlpha(), 0.0f);
    EXPECT_NE(mission->m_WallEarser->NowTex(), nullptr);
    // Each chain swings between 0 and its own angle.
    float most[5] = {}, least[5] = {1e9f, 1e9f, 1e9f, 1e9f, 1e9f};
    for (int frame = 0; frame < 300; ++frame) {
        Frames(1);
        for (int i = 0; i < 5; ++i) {
            float r = Obj(room + "Chain" + std::to_string(i))->Layout().rotation;
            most[i] = std::max(most[i], r);
            least[i] = std::min(least[i], r);
        }
    }
    const float angles[5] = {2, 4, 3, 5, 1};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(most[i], angles[i], 0.05f) << "chain " << i;
        EXPECT_NEAR(least[i], 0, 0.05f) << "chain " << i;
    }
}

TEST_F(Level1, WrongItemsDoNothingAndStaySelected) {
    OpenRailing();
    Hold("Skeleton");  // the bone before the whistle was blown
    Tap(room + "Railing/Corner");
    Seconds(2.5f);
    EXPECT_FLOAT_EQ(Image("Railing/DogDark")->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(Image("Railing/BoneOffered")->Alpha(), 0.0f);
    EXPECT_EQ(Selected(), "Skeleton");
    EXPECT_FALSE(Image("Railing/DoorClosed")->Clickable());  // no key yet: the door takes no touch
    Tap("UIRoot/Top/PanelClose");
    Seconds(0.3f);

    Tap(room + "Window");
    Tap(room + "LinePop/Scene/CordWhole");  // the bone is no knife
    Seconds(2.5f);
    EXPECT_FLOAT_EQ(Image("LinePop/Scene/CordWhole")->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(Image("LinePop/Scene/Knife")->Alpha(), 0.0f);
    EXPECT_EQ(Selected(), "Skeleton");
}

TEST_F(Level1, CuttingTheCordDarkensTheCloseUpAndTheRoomShowsTheCutCord) {
    Hold("Knife");
    Tap(room + "Window");
    Tap(room + "LinePop/Scene/CordWhole");
    BagItem* knife = nullptr;
    EXPECT_FALSE(Bag()->HasItem("Knife", knife));  // used up at once
    Seconds(1.9f);
    EXPECT_FALSE(Image("LinePop/Scene/Bone")->Clickable());  // the knife still saws
    Seconds(0.2f);
    EXPECT_TRUE(Image("LinePop/Scene/Bone")->Clickable());
    EXPECT_FLOAT_EQ(Image("LinePop/Scene/Bone")->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(Image("LinePop/Scene/WindowClosed")->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(Image("LinePop/Scene/MoonBeam")->Alpha(), 0.0f);
    EXPECT_FALSE(Image("LinePop/Scene/CordWhole")->Clickable());
    Seconds(1.05f);
    EXPECT_FLOAT_EQ(Image("CordCut")->Alpha(), 1.0f);  // the room's mirror
    EXPECT_FLOAT_EQ(Image("CordWhole")->Alpha(), 0.0f);
    Tap(room + "LinePop/Scene/Bone");
    BagItem* bone = nullptr;
    EXPECT_TRUE(Bag()->HasItem("Skeleton", bone));
}

TEST_F(Level1, TheDogComesOutForTheWhistleAndBringsTheKeyForTheBone) {
    OpenRailing();
    Hold("Whistle");
    Tap(room + "Railing/Corner");
    Seconds(2.9f);
    EXPECT_FLOAT_EQ(Image("Railing/DogDark")->Alpha(), 0.0f);  // the call is still rising
    Seconds(1.2f);
    EXPECT_FLOAT_EQ(Image("Railing/DogDark")->Alpha(), 1.0f);
    Hold("Whistle");  // a second whistle does nothing: the dog is already out
    Tap(room + "Railing/Corner");
    EXPECT_EQ(Selected(), "Whistle");
    Bag()->UseItem(true);
    Hold("Skeleton");
    Tap(room + "Railing/Corner");
    Seconds(2.05f);
    EXPECT_TRUE(Image("Railing/DogKey")->Clickable());
    EXPECT_FALSE(Image("Railing/Corner")->Clickable());
    Seconds(1.05f);
    EXPECT_FLOAT_EQ(Image("Railing/DogLight")->Alpha(), 1.0f);
    Tap(room + "Railing/DogKey");
    EXPECT_TRUE(Image("Railing/DoorClosed")->Clickable());
    BagItem* key = nullptr;
    EXPECT_TRUE(Bag()->HasItem("Key", key));
}

TEST_F(Level1, ABoneGivenWhileTheCallRingsKeepsTheDarkDogAwayForGood) {
    // Seconds after the whistle at which the bone is held out: during the call, as it ends, as
    // the dark dog fades in.
    for (float at : {0.1f, 2.6f, 3.4f}) {
        SCOPED_TRACE(at);
        OpenRoom(MissionName::Mission7);
        OpenRailing();
        Hold("Whistle");
        Tap(room + "Railing/Corner");
        Bag()->GetItem(std::make_shared<ItemInfo>("Skeleton", ItemType::Normal));
        Seconds(at);
        TapItem("Skeleton");
        Tap(room + "Railing/Corner");
        Seconds(5);
        EXPECT_FLOAT_EQ(Image("Railing/DogDark")->Alpha(), 0.0f);
        EXPECT_FLOAT_EQ(Image("Railing/DogLight")->Alpha(), 1.0f);
        Tap(room + "Railing/DogKey");
        Seconds(5);  // the dog has gone with the key, and nothing looks out of the dark
        EXPECT_FLOAT_EQ(Image("Railing/DogDark")->Alpha(), 0.0f);
        EXPECT_FLOAT_EQ(Image("Railing/DogLight")->Alpha(), 0.0f);
    }
}

TEST_F(Level1, WithACloseUpOpenTheRoomAroundItTakesNoTouch) {
    for (const char* target : {"Stairs", "Window", "Knife"}) {
        for (const char* closeUp : {"Chest", "Window"}) {
            SCOPED_TRACE(std::string(closeUp) + " open, " + target + " touched");
            OpenRoom(MissionName::Mission7);
            Tap(room + closeUp);
            Tap(room + target);  // only closes the close-up, as its close button would
            Seconds(0.3f);
            EXPECT_FALSE(Obj(room + "BoxPop")->ActiveSelf());
            EXPECT_FALSE(Obj(room + "LinePop")->ActiveSelf());
            EXPECT_FALSE(Obj(room + "Railing")->ActiveSelf());
            BagItem* knife = nullptr;
            EXPECT_FALSE(Bag()->HasItem("Knife", knife));
        }
    }
}

TEST_F(Level1, AWrongItemShakesTheSelectedIconAndChangesNothing) {
    struct Case {
        const char* what;
        const char* held;  // "" for nothing selected
        std::function<void(Level1&)> view;
        const char* target;
        bool shakes;
    };
    auto railing = [](Level1& t) { t.OpenRailing(); };
    auto line = [](Level1& t) { t.Tap(t.room + "Window"); };
    auto inRoom = [](Level1&) {};
    const Case cases[] = {
        {"the bone before the whistle", "Skeleton", railing, "Railing/Corner", true},
        {"a brush on the cord", "Brush", line, "LinePop/Scene/CordWhole", true},
        {"a knife on the wall", "Knife", inRoom, "Wall", true},
        {"the whistle on the corner", "Whistle", railing, "Railing/Corner", false},
        {"the knife on the cord", "Knife", line, "LinePop/Scene/CordWhole", false},
        {"the brush on the wall", "Brush", inRoom, "Wall", false},
        {"nothing on the corner", "", railing, "Railing/Corner", false},
        {"taking the brush with the knife held", "Knife", inRoom, "Brush", false},
        {"the stairs with the knife held", "Knife", inRoom, "Stairs", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenRoom(MissionName::Mission7);
        Bag()->GetItem(std::make_shared<ItemInfo>("Whistle", ItemType::Normal));  // an item that stays unselected
        if (*c.held) Hold(c.held);
        c.view(*this);
        Seconds(0.3f);
        std::vector<tr::Vec2> rest;
        for (auto& slot : Bag()->m_items) rest.push_back(slot->m_Icon->Owner().Layout().anchoredPosition);
        std::string selected = Selected();
        float most = 0;
        Tap(room + c.target);
        for (int frame = 0; frame < 30; ++frame) {
            Frames(1);
            for (std::size_t i = 0; i < rest.size(); ++i)
                most = std::max(most, (Bag()->m_items[i]->m_Icon->Owner().Layout().anchoredPosition - rest[i]).Length());
        }
        EXPECT_EQ(most > 1, c.shakes) << "moved " << most;
        Seconds(0.5f);
        for (std::size_t i = 0; i < rest.size(); ++i) EXPECT_EQ(Bag()->m_items[i]->m_Icon->Owner().Layout().anchoredPosition, rest[i]);
        if (c.shakes) {
            EXPECT_EQ(Selected(), selected);  // the cue keeps the item in hand
        }
    }
}

TEST_F(Level1, QuickWrongTouchesEndTheShakeWhereItBegan) {
    Hold("Skeleton");
    OpenRailing();
    tr::SceneObject* icon = &Bag()->m_SelectedItem->m_Icon->Owner();
    tr::Vec2 rest = icon->Layout().anchoredPosition;
    for (int i = 0; i < 5; ++i) {
        Tap(room + "Railing/Corner");
        Frames(3);
    }
    Seconds(0.5f);
    EXPECT_EQ(icon->Layout().anchoredPosition, rest);
    EXPECT_EQ(Selected(), "Skeleton");
}

TEST_F(Level1, TheDoorOpensASecondAfterTheKeyAndTheNextTouchLeaves) {
    OpenRailing();
    Image("Railing/DoorClosed")->SetClickable(true);  // as after taking the key
    Hold("Coin");
    Tap(room + "Railing/DoorClosed");  // any other item: nothing
    EXPECT_FLOAT_EQ(Image("Railing/KeyInLock")->Alpha(), 0.0f);
    Bag()->UseItem(true);
    Hold("Key");
    Tap(room + "Railing/DoorClosed");
    Seconds(0.5f);
    Tap(room + "Railing/DoorClosed");  // inside the key's second, with no key left: nothing
    EXPECT_EQ(CurrentMissionName(), "Mission7");
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(Image("DoorClosed")->Alpha(), 0.0f);  // the room's door is open at once
    Seconds(1);
    EXPECT_FLOAT_EQ(Image("Railing/DoorClosed")->Alpha(), 0.0f);
    EXPECT_TRUE(Image("Railing/DoorClosed")->Clickable());
    Tap(room + "Railing/DoorClosed");  // whatever is selected, the open door leads out
    EXPECT_EQ(Settings().GetInt("Mission8", 0), 1);
}

TEST_F(Level1, TakingTheWhistleLetsTheOpenChestCloseThePop) {
    auto* box = Get<Pop1_Box>(room + "BoxPop");
    Tap(room + "Chest");
    box->Btn_PasswordOver();  // not solved: the chest does not close the close-up
    EXPECT_TRUE(Obj(room + "BoxPop")->ActiveSelf());
    box->m_myKey = {5, 2, 7};
    Tap(room + "BoxPop/Scene/Padlock");
    ASSERT_TRUE(Obj(room + "BoxPop/Scene/Wheels")->ActiveSelf());
    Tap(room + "BoxPop/Scene/Wheels/W2/Touch");  // 5 2 8
    EXPECT_EQ(box->m_myKey, (std::vector<int>{5, 2, 8}));
    Seconds(1.2f);
    EXPECT_TRUE(box->m_IsPasswordOver);
    EXPECT_FLOAT_EQ(Image("BoxPop/Scene/Lining")->Alpha(), 1.0f);
    box->m_IsPasswordOver = false;  // taking the whistle sets it again
    Tap(room + "BoxPop/Scene/Whistle");
    EXPECT_TRUE(box->m_IsPasswordOver);
    Tap(room + "BoxPop/Scene/Open");
    EXPECT_FALSE(Obj(room + "BoxPop")->ActiveSelf());
}

TEST_F(Level1, AHandlerMissingItsPicturesKeepsTheItemAndSaysWhatIsMissing) {
    // Damaged scene data must never eat an item: the handler stops before it uses it up.
    struct Case {
        const char* item;
        std::function<void(Level1&)> damage;
        std::function<void(Level1&)> use;
        const char* field;
    };
    const Case cases[] = {
        {"Whistle", [](Level1& t) { t.Railing()->m_WhistleEffect = nullptr; },
         [](Level1& t) { t.OpenRailing(); t.Tap(t.room + "Railing/Corner"); }, "m_WhistleEffect"},
        {"Whistle", [](Level1& t) { t.Railing()->m_DogDarkImage = nullptr; },
         [](Level1& t) { t.OpenRailing(); t.Tap(t.room + "Railing/Corner"); }, "m_DogDarkImage"},
        {"Knife", [](Level1& t) { t.Get<Pop1_Line>(t.room + "LinePop")->m_KnifeImage = nullptr; },
         [](Level1& t) { t.Tap(t.room + "Window"); t.Tap(t.room + "LinePop/Scene/CordWhole"); }, "m_KnifeImage"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        OpenRoom(MissionName::Mission7);
        c.damage(*this);
        Hold(c.item);
        tr::LogCapture log;
        c.use(*this);
        Seconds(3.5f);
        EXPECT_TRUE(log.Contains(c.field, tr::LogKind::Error));
        BagItem* slot = nullptr;
        EXPECT_TRUE(Bag()->HasItem(c.item, slot)) << c.item << " was used up";
    }
}

TEST_F(Level1, ANameTheLevelNeverDeclaredIsAnErrorWhereverTheBagIsAsked) {
    tr::LogCapture log;
    EXPECT_FALSE(Bag()->IsSelect("Knive"));
    EXPECT_TRUE(log.Contains("Window_Bag.IsSelect: item 'Knive' is not one of Mission1's items", tr::LogKind::Error));
    Bag()->GetItem(std::make_shared<ItemInfo>("Wistle", ItemType::Normal));
    EXPECT_TRUE(log.Contains("Window_Bag.GetItem: item 'Wistle' is not one of Mission1's items", tr::LogKind::Error));
    auto errors = [&] {
        return std::count_if(log.Lines().begin(), log.Lines().end(), [](const auto& l) { return l.kind == tr::LogKind::Error; });
    };
    auto before = errors();
    Hold("Knife");  // a declared name is asked for quietly
    EXPECT_EQ(errors(), before);
}

TEST_F(Level1, TheOpenChestClosesTheCloseUpOnlyOnceTheWhistleIsTaken) {
    SolveChest();
    // Beside the whistle, inside the open chest's picture: a near miss must not lose the view.
    for (tr::Vec2 beside : {tr::Vec2{-220, -150}, tr::Vec2{220, -150}, tr::Vec2{-200, 150}}) {
        TapAt(room + "BoxPop/Scene/Open", beside);
        EXPECT_TRUE(Obj(room + "BoxPop")->ActiveSelf()) << beside.x << ", " << beside.y;
    }
    Tap(room + "BoxPop/Scene/Whistle");
    BagItem* whistle = nullptr;
    EXPECT_TRUE(Bag()->HasItem("Whistle", whistle));
    TapAt(room + "BoxPop/Scene/Open", {-220, -150});
    EXPECT_FALSE(Obj(room + "BoxPop")->ActiveSelf());
}

TEST_F(Level1, RubbingTheVisibleGrimeCleansTheWallThoughItsCornersAreLeftAlone) {
    // The strokes stay 30 px clear of each corner of the 400 x 300 picture, where the bricks show
    // round the grime; the grime itself is rubbed everywhere.
    const std::string wall = room + "Wall";
    const tr::Vec2 strokes[][2] = {
        {{-120, 100}, {120, 100}}, {{-120, 0}, {120, 0}}, {{-120, -100}, {120, -100}},  // rows
        {{-150, 70}, {-150, -70}}, {{150, 70}, {150, -70}},                                // the sides
    };
    Hold("Brush");
    for (int i = 0; i < 4; ++i) {
        BagItem* brush = nullptr;
        ASSERT_TRUE(Bag()->HasItem("Brush", brush)) << "the wall took the brush after stroke " << i;
        Rub(wall, strokes[i][0], strokes[i][1]);
    }
    Rub(wall, strokes[4][0], strokes[4][1]);
    auto* earser = Get<UIWallEarser>(wall);
    for (auto [x, y] : {std::pair{0, 0}, {399, 0}, {0, 299}, {399, 299}})
        EXPECT_EQ(earser->NowTex()->GetPixel(x, y).a, earser->RegionTex()->GetPixel(x, y).a) << "corner " << x << ", " << y << " was rubbed";
    BagItem* brush = nullptr;
    EXPECT_FALSE(Bag()->HasItem("Brush", brush)) << "the wall looks clean but kept the brush; coverage " << earser->Coverage();
}

TEST_F(Level1, EveryViewThatShowsTheWindowOrTheChestShowsWhatThePlayerChanged) {
    // Each change the player makes, and the pictures that show it in the room and the other views.
    struct Shown {
        const char* picture;
        float before, after;
    };
    auto expectAll = [&](std::initializer_list<Shown> pictures, bool after) {
        for (const Shown& p : pictures)
            EXPECT_FLOAT_EQ(Image(p.picture)->Alpha(), after ? p.after : p.before) << p.picture << (after ? " after" : " before");
    };
    const auto cord = {Shown{"CordWhole", 1, 0},         Shown{"CordCut", 0, 1},
                       Shown{"WindowClosed", 0, 1},      Shown{"MoonBeam", 1, 0},
                       Shown{"Railing/WindowClosed", 0, 1}, Shown{"Railing/MoonBeam", 1, 0}};
    expectAll(cord, false);
    Hold("Knife");
    Tap(room + "Window");
    Tap(room + "LinePop/Scene/CordWhole");
    Seconds(3.1f);  // the knife saws for 2 s, the views fade over 1 s
    expectAll(cord, true);
    Tap("UIRoot/Top/PopClose");
    Seconds(0.3f);

    const auto chest = {Shown{"Chest", 1, 1}, Shown{"ChestOpen", 0, 1}, Shown{"ChestWhistle", 0, 1}};
    expectAll(chest, false);
    SolveChest();
    Seconds(1);
    expectAll(chest, true);
    Tap(room + "BoxPop/Scene/Whistle");
    Seconds(1.05f);
    EXPECT_FLOAT_EQ(Image("ChestWhistle")->Alpha(), 0.0f) << "the room still shows the whistle that was taken";
    EXPECT_FLOAT_EQ(Image("ChestOpen")->Alpha(), 1.0f);
    // The open chest in the room lets the touch through to the chest, which opens the close-up again.
    Tap(room + "BoxPop/Scene/Open");
    ASSERT_FALSE(Obj(room + "BoxPop")->ActiveSelf());
    Tap(room + "ChestOpen");
    EXPECT_TRUE(Obj(room + "BoxPop")->ActiveSelf());
}

TEST_F(Level1, TheWheelPlateHidesThePadlockAndItsDigitsShowOnlyOnTheWheels) {
    Tap(room + "Chest");
    Tap(room + "BoxPop/Scene/Padlock");
    ASSERT_TRUE(Obj(room + "BoxPop/Scene/Wheels")->ActiveInHierarchy());
    auto worldRect = [&](const std::string& path) {
        tr::SceneObject* o = Obj(path);
        tr::Rect r = o->Layout().LocalRect();
        tr::Vec2 a = o->Layout().LocalToWorld().Apply(r.Min()), b = o->Layout().LocalToWorld().Apply(r.Max());
        return tr::Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    };
    tr::Rect plate = worldRect(room + "BoxPop/Scene/Wheels"), padlock = worldRect(room + "BoxPop/Scene/Padlock");
    EXPECT_TRUE(plate.Contains(padlock.Min()) && plate.Contains(padlock.Max())) << "the padlock peeks out from under the wheels";
    // The wheels show their own digits; the lock's record of them is not drawn a second time.
    for (const char* label : {"T0", "T1", "T2"}) EXPECT_FALSE(Obj(room + "BoxPop/Scene/Wheels/" + label)->ActiveInHierarchy()) << label;
}
