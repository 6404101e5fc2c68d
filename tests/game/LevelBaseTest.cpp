#include <functional>

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/framework/BagPopBase.h"
#include "game/framework/PanelBase.h"
#include "game/framework/PopBase.h"
#include "game/framework/UIWallEarser.h"
#include "engine/render/Texture.h"
#include "game/shell/Extension.h"
#include "game/shell/UIRoot.h"
#include "tests/support/RoomHarness.h"

using namespace game;

namespace {

struct LevelBase : ::testing::Test, testing_support::RoomHarness {
    void SetUp() override { OpenRoom(); }
    bool Shown(const std::string& path) { return Obj(path)->ActiveInHierarchy(); }
    tr::SceneObject* Ring() { return Obj("UIRoot/Top/TouchRing"); }
    void Press(const std::string& path, int frames) {
        tr::Vec2 screen;
        ASSERT_TRUE(tr::ObjectCentreOnScreen(*engine, path, screen));
        platform.input.SetPointer(true, screen);
        Frames(frames);
        platform.input.SetPointer(false, screen);
        Frames(1);
    }
};

}  // namespace

TEST_F(LevelBase, OpeningTheRoomShowsTheInventoryAndTheDialogue) {
    EXPECT_TRUE(Shown(kBag + "Column"));
    EXPECT_EQ(Room()->m_Bag, Bag());
    EXPECT_NE(Room()->m_Chat, nullptr);
    EXPECT_EQ(Room()->m_TipSprites.size(), 3u);
    EXPECT_EQ(Room()->m_CombiInfos.size(), 2u);
    EXPECT_EQ(Room()->m_BagPopInfos[0].m_BagPop.Get(), Get<BagPopBase>(kRoom + "MapPop"));
}

TEST_F(LevelBase, PanelsOpenAtOnceOrThroughTheDarkAndPopsStackOnThem) {
    Tap(kRoom + "OpenPlain");
    EXPECT_TRUE(Shown(kRoom + "Plain"));
    Tap("UIRoot/Top/PanelClose");
    EXPECT_FALSE(Shown(kRoom + "Plain"));

    Tap(kRoom + "OpenDark");
    EXPECT_FALSE(Shown(kRoom + "Dark"));
    Seconds(0.1f);
    EXPECT_TRUE(Shown(kRoom + "Dark"));
    Seconds(0.12f);
    EXPECT_FALSE(Get<tr::Image>("UIRoot/Top/DarkMask")->Clickable());
    Tap(kRoom + "Dark/OpenPopB");
    EXPECT_TRUE(Shown(kRoom + "PopB"));
    EXPECT_TRUE(Shown("UIRoot/Top/PopClose"));
    EXPECT_TRUE(Shown("UIRoot/Top/PanelClose"));
    Back();  // the pop first
    EXPECT_FALSE(Shown(kRoom + "PopB"));
    EXPECT_TRUE(Shown(kRoom + "Dark"));
    Back();  // then the panel, through the dark
    Seconds(0.25f);
    EXPECT_FALSE(Shown(kRoom + "Dark"));
}

TEST_F(LevelBase, APressAsksForTheTouchRingOnceHoweverLongItLasts) {
    Press(kRoom + "Empty", 1);
    EXPECT_NEAR(Ring()->Layout().Size().x, 64 - 64 * (2 / 60.0f) / 0.25f, 0.5f);  // shown, two frames into shrinking
    Seconds(0.5f);
    Press(kRoom + "Empty", 12);  // held 0.2 s: the ring shrinks all along, it is not shown again
    EXPECT_NEAR(Ring()->Layout().Size().x, 64 - 64 * (13 / 60.0f) / 0.25f, 0.5f);
    // A press on something clickable shows no ring.
    Seconds(0.5f);
    Press(kRoom + "OpenPopA", 1);
    EXPECT_FLOAT_EQ(Ring()->Layout().Size().x, 0.0f);
}

TEST_F(LevelBase, AnImageInBothTouchListsEndsUpNotCatchingTouches) {
    Take("Note");
    EXPECT_FALSE(Get<tr::Image>(kRoom + "Note")->Clickable());
}

TEST_F(LevelBase, WhatLiesUnderAFadedCoverCanBeTaken) {
    // A plain picture over the key swallows the touch until it fades away.
    tr::SceneObject* key = Obj(kRoom + "Key");
    tr::SceneObject* cover = key->Parent()->CreateChild("Cloth");
    cover->SetSiblingIndex(key->SiblingIndex() + 1);
    cover->Layout() = key->Layout();
    auto* picture = cover->AddComponent<tr::Image>();
    BagItem* item = nullptr;
    Take("Key");
    EXPECT_FALSE(Bag()->HasItem("Key", item));
    Extension::HideImage(picture);
    Seconds(1.1f);
    Take("Key");
    EXPECT_TRUE(Bag()->HasItem("Key", item));
}

TEST_F(LevelBase, AnOpenCloseUpTakesEveryTouchOutsideItAndATapThereGoesOneStepBack) {
    // What lies in the room around the close-up: a panel's button, a pickup, another pop's button.
    struct Case {
        const char* target;
        std::function<void(LevelBase&)> open;
        const char* pop;
    };
    auto popA = [](LevelBase& t) { t.Tap(t.kRoom + "OpenPopA"); };
    auto mapPop = [](LevelBase& t) {
        t.Take("Map");
        t.Seconds(0.6f);
        t.TapItem("Map");
    };
    const Case cases[] = {
        {"OpenPlain", popA, "PopA"}, {"Key", popA, "PopA"}, {"OpenPopA", popA, "PopA"},
        {"OpenPlain", mapPop, "MapPop"}, {"Key", mapPop, "MapPop"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pop) + " over " + c.target);
        OpenRoom();
        c.open(*this);
        ASSERT_TRUE(Shown(kRoom + c.pop));
        EXPECT_TRUE(Shown(kRoom + c.pop + "Backdrop"));
        Tap(kRoom + c.target);
        EXPECT_FALSE(Shown(kRoom + c.pop));
        EXPECT_FALSE(Shown(kRoom + c.pop + "Backdrop"));
        EXPECT_FALSE(Shown("UIRoot/Top/PopClose"));
        EXPECT_FALSE(Shown(kRoom + "Plain"));
        BagItem* key = nullptr;
        EXPECT_FALSE(Bag()->HasItem("Key", key));
        EXPECT_TRUE(UIRoot::Instance->m_PopCloseStacks.empty());
        EXPECT_EQ(Selected(), "");
    }
}

TEST_F(LevelBase, ATouchInsideTheCloseUpNeverClosesIt) {
    Tap(kRoom + "OpenPopA");
    Get<tr::Image>(kRoom + "PopA")->SetClickable(false);  // a close-up whose frame lets touches through
    Tap(kRoom + "PopA");
    EXPECT_TRUE(Shown(kRoom + "PopA"));
    EXPECT_TRUE(Shown(kRoom + "PopABackdrop"));
    Tap("UIRoot/Top/PopClose");
    EXPECT_FALSE(Shown(kRoom + "PopABackdrop"));
}

TEST_F(LevelBase, ACloseUpOverAPanelDimsThePanelAndLeavesItOpen) {
    Tap(kRoom + "OpenDark");
    Seconds(0.25f);
    Tap(kRoom + "Dark/OpenPopB");
    ASSERT_TRUE(Shown(kRoom + "PopB"));
    // Under the close-up, and over the panel it lies on.
    tr::SceneObject* dim = Obj(kRoom + "PopBBackdrop");
    EXPECT_EQ(dim->SiblingIndex() + 1, Obj(kRoom + "PopB")->SiblingIndex());
    EXPECT_GT(dim->SiblingIndex(), Obj(kRoom + "Dark")->SiblingIndex());
    Tap(kRoom + "OpenDark");  // beside the close-up
    EXPECT_FALSE(Shown(kRoom + "PopB"));
    EXPECT_TRUE(Shown(kRoom + "Dark"));
    Tap(kRoom + "Dark/OpenPopB");  // opened again: the same backdrop, shown again
    EXPECT_TRUE(Shown(kRoom + "PopBBackdrop"));
    Get<PanelBase>(kRoom + "Plain")->Open();  // a panel opened by a script closes every pop, and the dim goes with them
    EXPECT_FALSE(Shown(kRoom + "PopB"));
    EXPECT_FALSE(Shown(kRoom + "PopBBackdrop"));
}

TEST_F(LevelBase, ClosingTheLevelEmptiesTheInventory) {
    Take("Key");
    Take("Note");
    Seconds(0.6f);
    TapItem("Note");
    Tap("UIRoot/Top/Home");
    Seconds(1);
    Tap("UIRoot/Top/Dialog/Box/Buttons/Yes");
    Seconds(0.5f);
    EXPECT_EQ(Bag()->m_ItemCount, 0);
    EXPECT_FALSE(BigShown());
    EXPECT_FALSE(Obj(kBag.substr(0, kBag.size() - 1))->ActiveSelf());  // hidden at the start window
    EXPECT_TRUE(Shown("UIRoot/Windows/Window_Start"));
}

TEST_F(LevelBase, OnlyTheSelectedBrushRubsTheWallAndItIsUsedUpWhenClean) {
    auto* wall = Get<UIWallEarser>(kRoom + "Wall");
    float full = wall->Coverage();
    Tap(kRoom + "Wall");  // no brush in hand: nothing is drawn
    EXPECT_FLOAT_EQ(wall->Coverage(), full);
    Take("Brush");
    Take("Key");
    Seconds(0.6f);
    TapItem("Key");
    Tap(kRoom + "Wall");  // another item selected: still nothing
    EXPECT_FLOAT_EQ(wall->Coverage(), full);
    TapItem("Brush");
    Tap(kRoom + "Wall");  // one dab covers the whole picture; the release finds it clean
    EXPECT_FLOAT_EQ(wall->Coverage(), 0.0f);
    BagItem* brush = nullptr;
    EXPECT_FALSE(Bag()->HasItem("Brush", brush));
    EXPECT_EQ(Selected(), "");
    Tap(kRoom + "Wall");  // later touches find no brush and change nothing
    EXPECT_EQ(Bag()->m_ItemCount, 1);
}
