#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"
#include "game/framework/BagPopBase.h"
#include "game/shell/UIRoot.h"
#include "tests/support/RoomHarness.h"

using namespace game;

namespace {

struct Inventory : ::testing::Test, testing_support::RoomHarness {
    void SetUp() override { OpenRoom(); }
    int Count(const std::string& event) {
        auto& e = platform.audio.events;
        return static_cast<int>(std::count(e.begin(), e.end(), event));
    }
    tr::Image* RoomImage(const std::string& name) { return Get<tr::Image>(kRoom + name); }
};

// A room piece whose touch asks for an item it does not get, then gives one anyway (a shelf that
// hands over what lies on it whatever is held).
struct GenerousShelf : tr::Component, tr::IPointerClickHandler {
    Window_Bag* bag = nullptr;
    void OnPointerClick(const tr::PointerEvent&) override {
        if (!bag->IsSelect("Rope")) bag->GetItem(std::make_shared<ItemInfo>("Coins", ItemType::Normal));
    }
};

}  // namespace

TEST_F(Inventory, APickupFliesIntoTheFirstSlotAndChangesItsPictures) {
    EXPECT_EQ(Get<tr::Text>(kBag + "Column/Plate/Text")->GetText(), "Lv.5");
    platform.audio.ClearEvents();
    Take("Key");
    EXPECT_EQ(Count("one-shot 3_pickup"), 1);
    EXPECT_EQ(Column(), (std::vector<std::string>{"Key", "-", "-", "-"}));
    EXPECT_EQ(Slot(0)->m_Info->m_ItemName, "Key");
    // The lists: the key fades and stops catching touches, its mark fades in and catches them.
    EXPECT_FALSE(RoomImage("Key")->Clickable());
    EXPECT_TRUE(RoomImage("KeyMark")->Clickable());
    Seconds(1.05f);
    EXPECT_FLOAT_EQ(RoomImage("Key")->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(RoomImage("KeyMark")->Alpha(), 1.0f);
    // The flying icon landed on its slot and faded away.
    tr::SceneObject* icon = Obj(kBag + "FlightStart/Icon");
    tr::Vec2 slot = Slot(0)->Owner().Layout().LocalToWorld().Apply(Slot(0)->Owner().Layout().LocalRect().Center());
    EXPECT_NEAR(icon->Layout().WorldPosition().x, slot.x, 1);
    EXPECT_NEAR(icon->Layout().WorldPosition().y, slot.y, 1);
    EXPECT_FLOAT_EQ(Get<tr::Image>(kBag + "FlightStart/Icon")->Alpha(), 0.0f);
    Take("Key");  // no longer catches touches
    EXPECT_EQ(Bag()->m_ItemCount, 1);
}

TEST_F(Inventory, AnEmptiedBagHoldsNoPictureOfTheItemsItHeld) {
    Take("Key");
    Take("Coins");
    for (std::size_t i = 0; i < 2; ++i) ASSERT_NE(Slot(i)->m_Icon->GetSprite(), nullptr) << i;
    Bag()->Clear();  // as the level closes
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(Slot(i)->m_Icon->GetSprite(), nullptr) << i;
        EXPECT_FALSE(Slot(i)->m_Icon->Owner().ActiveSelf()) << i;
    }
}

TEST_F(Inventory, APickupThatStaysTouchableGivesTheSameRecordAgain) {
    Take("Coins");
    Take("Coins");
    ASSERT_EQ(Bag()->m_ItemCount, 2);
    EXPECT_EQ(Slot(0)->m_Info, Slot(1)->m_Info);  // the record itself, not a copy
}

TEST_F(Inventory, SelectingWithNothingSelectedDependsOnTheType) {
    struct Case {
        const char* item;
        bool big;
        const char* picture;
        bool firstInput;
        const char* popup;
    };
    const Case cases[] = {
        {"Key", false, "", false, nullptr},
        {"Note", true, "Sprites/Demo/panel", false, nullptr},
        {"Rope", true, "Sprites/Demo/lamp", true, nullptr},
        {"Hook", false, "", false, nullptr},  // a partner: nothing until a first input is on show
        {"Box", true, "Sprites/Demo/slot", true, nullptr},
        {"Map", false, "", false, "MapPop"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        OpenRoom();
        Take(c.item);
        Seconds(0.6f);
        TapItem(c.item);
        EXPECT_EQ(Selected(), c.item);
        EXPECT_EQ(Highlighted(), 1);
        EXPECT_EQ(BigShown(), c.big);
        EXPECT_EQ(BigPicture(), c.picture);
        EXPECT_EQ(Bag()->m_lastItemSelect.Get() == Slot(0), c.firstInput);
        if (c.popup) {
            EXPECT_TRUE(Obj(kRoom + c.popup)->ActiveSelf());
        }
    }
}

TEST_F(Inventory, TouchingTheSelectedItemAgainDeselectsIt) {
    for (const char* item : {"Key", "Note", "Map"}) {
        SCOPED_TRACE(item);
        OpenRoom();
        Take(item);
        Seconds(0.6f);
        TapItem(item);
        TapItem(item);
        EXPECT_EQ(Selected(), "");
        EXPECT_EQ(Highlighted(), 0);
        EXPECT_FALSE(BigShown());
    }
    EXPECT_FALSE(Obj(kRoom + "MapPop")->ActiveSelf());  // the popup closed with it
    EXPECT_TRUE(UIRoot::Instance->m_PopCloseStacks.empty());
}

TEST_F(Inventory, SelectingAnotherItemDependsOnTheTouchedType) {
    Take("Key");
    Take("Note");
    Take("Rope");
    Take("Box");
    Seconds(0.6f);
    TapItem("Key");
    TapItem("Note");  // a tip shows its picture and only it is highlighted
    EXPECT_EQ(Selected(), "Note");
    EXPECT_EQ(Highlighted(), 1);
    EXPECT_EQ(BigPicture(), "Sprites/Demo/panel");
    TapItem("Rope");  // a combinable one with a picture becomes the first input
    EXPECT_EQ(BigPicture(), "Sprites/Demo/lamp");
    EXPECT_EQ(Bag()->m_lastItemSelect->m_Info->m_ItemName, "Rope");
    TapItem("Key");  // an ordinary item closes the big view and forgets the first input
    EXPECT_FALSE(BigShown());
    EXPECT_EQ(Bag()->m_lastItemSelect.Get(), nullptr);
    EXPECT_EQ(Selected(), "Key");
    TapItem("Box");  // a split item shows its picture
    EXPECT_EQ(BigPicture(), "Sprites/Demo/slot");
    EXPECT_EQ(Highlighted(), 1);
}

TEST_F(Inventory, TwoItemsCombineWhicheverOneIsShownFirst) {
    for (auto [first, partner, result] : {std::tuple{"Rope", "Hook", "Grapple"}, std::tuple{"Thread", "Needle", "Stitch"}}) {
        SCOPED_TRACE(result);
        OpenRoom();
        Take("Key");
        Take(first);
        Take(partner);
        Seconds(0.6f);
        TapItem(first);
        TapItem(partner);  // highlighted, the first input stays on show
        EXPECT_EQ(Selected(), partner);
        EXPECT_TRUE(BigShown());
        TapBig();
        EXPECT_EQ(Column(), (std::vector<std::string>{"Key", result, "-", "-"}));
        EXPECT_EQ(Bag()->m_ItemCount, 2);
        EXPECT_EQ(Selected(), result);
        EXPECT_EQ(Highlighted(), 1);
    }
    // A combinable result with a picture is on show as the next first input.
    EXPECT_EQ(BigPicture(), "Sprites/Demo/door");
    EXPECT_EQ(Bag()->m_lastItemSelect->m_Info->m_ItemName, "Stitch");
}

TEST_F(Inventory, ANormalResultStaysSelectedUnderTheRulesPicture) {
    Take("Rope");
    Take("Hook");
    Seconds(0.6f);
    TapItem("Rope");
    TapItem("Hook");
    TapBig();
    EXPECT_EQ(Selected(), "Grapple");
    EXPECT_TRUE(BigShown());
    EXPECT_EQ(BigPicture(), "Sprites/Demo/panel");
    tr::LogCapture log;
    TapBig();  // no rule for a Normal item
    EXPECT_TRUE(log.Contains("不存在组合／拆解道具：Grapple", tr::LogKind::Warning));
    EXPECT_EQ(Selected(), "Grapple");
}

TEST_F(Inventory, TheBigPictureWithoutAPartnerOnlyWarns) {
    Take("Rope");
    Seconds(0.6f);
    TapItem("Rope");
    tr::LogCapture log;
    TapBig();
    EXPECT_TRUE(log.Contains("不存在组合／拆解道具：Rope", tr::LogKind::Warning));
    EXPECT_EQ(Column(), (std::vector<std::string>{"Rope", "-", "-", "-"}));
    EXPECT_EQ(Selected(), "Rope");
    EXPECT_TRUE(BigShown());
    // A tip's picture does nothing at all.
    Take("Note");
    Seconds(0.6f);
    TapItem("Note");
    log.Clear();
    TapBig();
    EXPECT_EQ(log.Lines().size(), 0u);
    EXPECT_EQ(Selected(), "Note");
}

TEST_F(Inventory, SplittingReplacesTheItemByItsResult) {
    Take("Key");
    Take("Box");
    Take("Coins");
    Seconds(0.6f);
    TapItem("Box");
    TapBig();
    // The result takes the emptied slot, so it shows where the box was.
    EXPECT_EQ(Column(), (std::vector<std::string>{"Key", "Coin", "Coins", "-"}));
    EXPECT_EQ(Bag()->m_ItemCount, 3);
    EXPECT_EQ(Selected(), "Coin");
    EXPECT_EQ(BigPicture(), "Sprites/Demo/door");
}

TEST_F(Inventory, AFifthItemScrollsTheColumnAndHiddenSlotsAreReused) {
    for (const char* item : {"Key", "Note", "Rope", "Hook"}) Take(item);
    EXPECT_EQ(Bag()->m_items.size(), 4u);
    tr::SceneObject* column = Obj(kBag + "Column/Slots/Content");
    Take("Box");
    EXPECT_EQ(Bag()->m_items.size(), 5u);
    int step = Bag()->m_ItemSpacing;
    EXPECT_EQ(step, 216);  // a 200 px slot and 16 px between slots
    Seconds(0.15f);
    EXPECT_FLOAT_EQ(column->Layout().anchoredPosition.y, static_cast<float>(step));
    // Using one of five hides the emptied slot and brings the column back.
    Seconds(0.5f);
    TapItem("Hook");  // the key has scrolled out of view; the hook is in it
    Bag()->UseItem(true);
    Seconds(0.15f);
    EXPECT_FLOAT_EQ(column->Layout().anchoredPosition.y, 0.0f);
    EXPECT_EQ(Column(), (std::vector<std::string>{"Key", "Note", "Rope", "Box"}));
    // The next item fills the hidden slot instead of making a sixth, shown after the others.
    Take("Map");
    EXPECT_EQ(Bag()->m_items.size(), 5u);
    EXPECT_EQ(Column(), (std::vector<std::string>{"Key", "Note", "Rope", "Box", "Map"}));
    Seconds(0.15f);
    EXPECT_FLOAT_EQ(column->Layout().anchoredPosition.y, static_cast<float>(step));
}

TEST_F(Inventory, HasAndDeleteActOnTheEarliestMadeSlotOfAName) {
    Take("Coins");
    Take("Key");
    Take("Coins");
    Seconds(0.6f);
    // Make the later Coins slot show first: empty the first slot, refill it last.
    BagItem* first = nullptr;
    ASSERT_TRUE(Bag()->HasItem("Coins", first));
    EXPECT_EQ(first, Slot(0));
    TapItem("Coins");
    Bag()->DeleteItem("Coins");
    EXPECT_EQ(Selected(), "");  // the selected one went: the selection ends with it
    EXPECT_EQ(Highlighted(), 0);
    EXPECT_EQ(Column(), (std::vector<std::string>{"Key", "Coins", "-", "-"}));
    BagItem* second = nullptr;
    ASSERT_TRUE(Bag()->HasItem("Coins", second));
    EXPECT_EQ(second, Slot(2));
    Bag()->DeleteItem("Lamp");  // not in the bag: nothing
    EXPECT_EQ(Bag()->m_ItemCount, 2);
}

TEST_F(Inventory, IsSelectComparesExactlyAndUseItemEndsTheSelection) {
    Take("Key");
    Seconds(0.6f);
    EXPECT_FALSE(Bag()->IsSelect("Key"));
    TapItem("Key");
    EXPECT_TRUE(Bag()->IsSelect("Key"));
    EXPECT_FALSE(Bag()->IsSelect("key"));
    Bag()->UseItem(false);
    EXPECT_EQ(Selected(), "");
    EXPECT_EQ(Highlighted(), 0);
    EXPECT_EQ(Bag()->m_ItemCount, 1);
    Bag()->UseItem(true);  // nothing selected: nothing happens
    EXPECT_EQ(Bag()->m_ItemCount, 1);
}

TEST_F(Inventory, ABagPopupGivesItsItemBackOrUsesItUp) {
    Take("Map");
    Take("Letter");
    Seconds(0.6f);
    TapItem("Map");
    ASSERT_TRUE(Obj(kRoom + "MapPop")->ActiveSelf());
    EXPECT_EQ(Get<BagPopBase>(kRoom + "MapPop")->m_BagItemName, "Map");
    Tap("UIRoot/Top/PopClose");
    EXPECT_FALSE(Obj(kRoom + "MapPop")->ActiveSelf());
    EXPECT_EQ(Selected(), "");  // only deselected
    EXPECT_EQ(Bag()->m_ItemCount, 2);

    TapItem("Letter");
    ASSERT_TRUE(Obj(kRoom + "LetterPop")->ActiveSelf());
    Tap("UIRoot/Top/PopClose");
    EXPECT_FALSE(Obj(kRoom + "LetterPop")->ActiveSelf());
    EXPECT_EQ(Column(), (std::vector<std::string>{"Map", "-", "-", "-"}));  // used up inside the popup
    EXPECT_EQ(Selected(), "");
}

TEST_F(Inventory, ABagPopupOfAnotherItemStaysOpenBeneath) {
    Take("Map");
    Take("Letter");
    Seconds(0.6f);
    TapItem("Map");
    TapItem("Letter");
    EXPECT_TRUE(Obj(kRoom + "MapPop")->ActiveSelf());
    EXPECT_TRUE(Obj(kRoom + "LetterPop")->ActiveSelf());
    EXPECT_EQ(UIRoot::Instance->m_PopCloseStacks.size(), 2u);
    EXPECT_EQ(Selected(), "Letter");
}

TEST_F(Inventory, DeselectingABagPopupItemClosesItsOwnPopupEvenUnderAnother) {
    Take("Map");
    Seconds(0.6f);
    TapItem("Map");
    ASSERT_TRUE(Obj(kRoom + "MapPop")->ActiveSelf());
    Get<PopBase>(kRoom + "PopA")->Open();  // a close-up the level opened over it
    TapItem("Map");
    EXPECT_FALSE(Obj(kRoom + "MapPop")->ActiveSelf());
    EXPECT_TRUE(Obj(kRoom + "PopA")->ActiveSelf());
    EXPECT_EQ(UIRoot::Instance->m_PopCloseStacks.size(), 1u);
    EXPECT_EQ(Selected(), "");
}

TEST_F(Inventory, ATouchThatGivesAnItemIsNoWrongMoveEvenIfItsTestFailed) {
    Take("Key");
    Seconds(0.6f);
    TapItem("Key");
    tr::SceneObject* shelf = Obj(kRoom + "Empty");
    shelf->AddComponent<tr::Image>();
    shelf->AddComponent<GenerousShelf>()->bag = Bag();
    tr::SceneObject* icon = &Bag()->m_SelectedItem->m_Icon->Owner();
    tr::Vec2 rest = icon->Layout().anchoredPosition;
    Tap(kRoom + "Empty");
    Frames(6);
    EXPECT_EQ(icon->Layout().anchoredPosition, rest);
    BagItem* coins = nullptr;
    EXPECT_TRUE(Bag()->HasItem("Coins", coins));
}

TEST_F(Inventory, AnyPopClosesTheBigViewAndItsSelection) {
    Take("Note");
    Take("Key");
    Seconds(0.6f);
    TapItem("Note");
    ASSERT_TRUE(BigShown());
    Tap(kRoom + "OpenPopA");
    EXPECT_TRUE(Obj(kRoom + "PopA")->ActiveSelf());
    EXPECT_FALSE(BigShown());
    EXPECT_EQ(Selected(), "");
    Tap("UIRoot/Top/PopClose");
    // With the big view closed the selection survives a pop.
    TapItem("Key");
    Tap(kRoom + "OpenPopA");
    EXPECT_EQ(Selected(), "Key");
}

TEST_F(Inventory, TheCloseButtonOfTheBigViewEndsTheSelection) {
    Take("Note");
    Seconds(0.6f);
    TapItem("Note");
    Tap(kBag + "Big/Close");
    EXPECT_FALSE(BigShown());
    EXPECT_EQ(Selected(), "");
    EXPECT_EQ(BigPicture(), "");
}

TEST_F(Inventory, TheNextLevelStartsWithTheSameSlotsEmpty) {
    for (const char* item : {"Key", "Note", "Rope", "Hook", "Box", "Map"}) Take(item);
    Seconds(0.6f);
    TapItem("Note");
    tr::SceneObject* column = Obj(kBag + "Column/Slots/Content");
    float y = column->Layout().anchoredPosition.y;
    Game()->GoNext();  // on to the lock room, with the bag emptied
    EXPECT_EQ(Bag()->m_ItemCount, 0);
    EXPECT_EQ(Column(), (std::vector<std::string>(6, "-")));
    EXPECT_FALSE(BigShown());
    EXPECT_EQ(Selected(), "");
    EXPECT_FLOAT_EQ(column->Layout().anchoredPosition.y, y);
}

TEST_F(Inventory, ASecondPickupDuringAFlightStartsFromTheRoom) {
    Take("Key");
    Frames(6);  // 0.1 s into the first flight
    Take("Coins");
    tr::SceneObject* icon = Obj(kBag + "FlightStart/Icon");
    EXPECT_EQ(Get<tr::Image>(kBag + "FlightStart/Icon")->GetSprite()->path, "Sprites/Demo/spark");
    EXPECT_FLOAT_EQ(Get<tr::Image>(kBag + "FlightStart/Icon")->Alpha(), 1.0f);
    Seconds(0.5f);
    tr::Vec2 slot = Slot(1)->Owner().Layout().LocalToWorld().Apply(Slot(1)->Owner().Layout().LocalRect().Center());
    EXPECT_NEAR(icon->Layout().WorldPosition().x, slot.x, 1);
    EXPECT_NEAR(icon->Layout().WorldPosition().y, slot.y, 1);
}

TEST_F(Inventory, RenamingTheSelectedItemKeepsItsSlotAndSelection) {
    Take("Coins");
    Take("Key");
    Seconds(0.6f);
    tr::SpritePtr lamp = Slot(0)->m_BgSprites[1];  // any picture the items do not use
    ASSERT_NE(lamp, nullptr);
    TapItem("Coins");
    Bag()->RenameSelected("Lamp", lamp);
    EXPECT_EQ(Selected(), "Lamp");  // still selected, in the same slot
    EXPECT_EQ(Highlighted(), 1);
    EXPECT_EQ(Column(), (std::vector<std::string>{"Lamp", "Key", "-", "-"}));
    EXPECT_EQ(Slot(0)->m_Icon->GetSprite(), lamp);
    EXPECT_EQ(Slot(0)->m_Info->m_Sprite, lamp);  // the record agrees, so a refreshed slot shows the same
    EXPECT_EQ(Bag()->m_ItemCount, 2);
    // The pickup hands out one record each time: the next Coins is still Coins.
    Take("Coins");
    EXPECT_EQ(Column(), (std::vector<std::string>{"Lamp", "Key", "Coins", "-"}));
    EXPECT_NE(Slot(2)->m_Info->m_Sprite, lamp);
}

TEST_F(Inventory, RenamingWithNothingSelectedOnlyLogs) {
    Take("Key");
    Seconds(0.6f);
    tr::LogCapture log;
    Bag()->RenameSelected("Lamp", nullptr);
    EXPECT_TRUE(log.Contains("no item is selected", tr::LogKind::Error));
    EXPECT_EQ(Column(), (std::vector<std::string>{"Key", "-", "-", "-"}));
    EXPECT_EQ(Selected(), "");
}
