#pragma once
// The test room (level 5 of the test assets) opened from a launched game, with its dialogue read
// through, so tests tap pickups, slots and views as a player would.
#include <string>

#include "engine/ui/Image.h"
#include "game/framework/MissionBase.h"
#include "game/shell/MissionManager.h"
#include "game/windows/BagItem.h"
#include "game/windows/Window_Bag.h"
#include "game/windows/Window_Chat.h"
#include "tests/support/GameHarness.h"

namespace testing_support {

struct RoomHarness : GameHarness {
    static inline const std::string kRoom = "UIRoot/Missions/TestRoom/Room/";
    static inline const std::string kBag = "UIRoot/Windows/Window_Bag/";
    static inline const std::string kChat = "UIRoot/Windows/Window_Chat";

    /// Launches, opens a test room (the test room unless told) and taps through its opening dialogue.
    void OpenRoom(game::MissionName room = game::MissionName::Mission5) {
        Launch();
        game::GameManager::Instance->StartMission(room);
        ReadDialogue();
    }
    /// Taps the dialogue box until it closes (at most 20 taps).
    void ReadDialogue() {
        Frames(1);
        for (int i = 0; i < 20 && Obj(kChat)->ActiveInHierarchy(); ++i) Tap(kChat + "/Catcher");
    }
    game::Window_Bag* Bag() { return Get<game::Window_Bag>(kBag.substr(0, kBag.size() - 1)); }
    game::MissionBase* Room() { return game::MissionManager::Instance->m_MissionNow.Get(); }
    std::string CurrentMissionName() {
        game::MissionBase* m = game::MissionManager::Instance ? game::MissionManager::Instance->m_MissionNow.Get() : nullptr;
        return m ? game::ToString(m->m_MissionName) : "none";
    }
    /// Slot i in the order of making.
    game::BagItem* Slot(std::size_t i) { return i < Bag()->m_items.size() ? Bag()->m_items[i].Get() : nullptr; }
    /// Picks up the room object of that name.
    void Take(const std::string& name) { Tap(kRoom + name); }
    /// Taps the slot that holds the item (the earliest-made one).
    void TapItem(const std::string& name) {
        game::BagItem* item = nullptr;
        ASSERT_TRUE(Bag()->HasItem(name, item)) << name << " is not in the bag";
        Tap(&item->Owner());
    }
    /// Whether the bag holds an item of that name, and how many slots hold one.
    bool InBag(const std::string& name) {
        game::BagItem* item = nullptr;
        return Bag()->HasItem(name, item);
    }
    int CountInBag(const std::string& name) {
        int n = 0;
        for (auto& ref : Bag()->m_items)
            if (game::BagItem* s = ref.Get(); s && s->m_Info && s->m_Info->m_ItemName == name) ++n;
        return n;
    }
    std::string Selected() {
        game::BagItem* s = Bag()->m_SelectedItem.Get();
        return s && s->m_Info ? s->m_Info->m_ItemName : "";
    }
    /// Names in the slots as shown, top to bottom; "-" for an empty shown slot.
    std::vector<std::string> Column() {
        std::vector<std::string> out;
        tr::SceneObject* column = Obj(kBag + "Column/Slots/Content");
        for (std::size_t i = 0; i < column->ChildCount(); ++i) {
            tr::SceneObject* c = column->Child(i);
            if (!c->ActiveSelf()) continue;
            auto* slot = c->GetComponent<game::BagItem>();
            out.push_back(slot && slot->m_Info ? slot->m_Info->m_ItemName : "-");
        }
        return out;
    }
    /// Items whose slot shows the selected background.
    int Highlighted() {
        int n = 0;
        for (auto& ref : Bag()->m_items)
            if (game::BagItem* s = ref.Get(); s && s->m_Bg->GetSprite() == s->m_BgSprites[1]) ++n;
        return n;
    }
    bool BigShown() { return Obj(kBag + "Big")->ActiveSelf(); }
    std::string BigPicture() {
        auto* big = Get<tr::Image>(kBag + "Big/Picture");
        return big->GetSprite() ? big->GetSprite()->path : "";
    }
    void TapBig() { Tap(kBag + "Big/Picture"); }
};

}  // namespace testing_support
