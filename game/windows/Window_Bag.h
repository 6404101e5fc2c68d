#pragma once
// The inventory beside the room: a column of slots (four in view), the level label, a pulsing
// light, the big view of an item and the icon that flies into a slot whenever an item is taken.
// Selecting, combining, splitting and bag popups follow the current level's tables.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "game/shell/BigItemView.h"
#include "game/shell/WindowBase.h"
#include "game/windows/ItemInfo.h"

namespace tr {
class Image;
class Text;
class ScrollView;
class SceneObject;
class VerticalLayoutGroup;
}  // namespace tr

namespace game {

class BagItem;

class Window_Bag : public WindowBase, public IBigItemView {
public:
    static constexpr int ItemCount = 4;

    void Init(WindowManager* manager, WindowName name) override;
    /// Shows the level's number and starts the light, then shows the window.
    void Open() override;
    /// Empties the bag, pauses the light and hides the window.
    void Close() override;

    /// Puts the item into a slot, with the pickup sound and the flying icon; returns the slot.
    BagItem* GetItem(std::shared_ptr<ItemInfo> info);
    /// True when the selected slot holds an item of exactly this name. Asked during a touch, it
    /// also notes the test: a touch whose tests all fail shakes the selected item (WrongItemCue).
    bool IsSelect(const std::string& name) const;
    /// Ends the selection; with isDestroy the selected item leaves the bag.
    void UseItem(bool isDestroy);
    /// The selected item becomes another item in the same slot: its record takes the new name and
    /// icon and its slot shows the icon; it stays selected. Nothing (logged) when none is selected.
    void RenameSelected(const std::string& newName, tr::SpritePtr icon);
    /// The earliest-made slot holding an item of that name.
    bool HasItem(const std::string& name, BagItem*& item) const;
    /// Takes the item out of the bag (deselecting it first if it is selected); nothing if absent.
    void DeleteItem(const std::string& name);
    /// Moves every empty slot after the items, which keep the order they came in.
    void Sort();
    /// Empties every slot, ends the selection and closes the big view; no slot is removed.
    void Clear();
    /// What touching a slot does, by the item's type and what is selected already.
    void SelectItem(BagItem* item);
    /// Closes the big view, ending the selection and forgetting the first input.
    void CloseBig() override;
    /// A bag popup closed: the item it belongs to is deselected if it is still selected.
    void BagPopClose(const std::string& itemName);

    void Btn_BigIconClick();
    void Btn_CloseBig();

    // Scene data.
    tr::Ref<tr::Image> m_BigIcon, m_LightImage, m_FloatingImage;
    tr::Ref<tr::Text> m_LvText;
    tr::Ref<tr::ScrollView> m_ScroolRect;
    tr::Ref<tr::SceneObject> m_VerticalTrans, m_BigGo, m_BagItemTemplate;

    // Derived at Init, and runtime.
    tr::Ref<tr::SceneObject> m_FloatingTrans;
    tr::Ref<tr::VerticalLayoutGroup> m_VerticalLayout;
    tr::Ref<BagItem> m_SelectedItem;
    int m_ItemCount = 0;
    std::vector<tr::Ref<BagItem>> m_items;
    int m_ItemSpacing = 0;
    tr::Ref<BagItem> m_lastItemSelect;

private:
    BagItem* AddItem();
    void RemoveItem(BagItem* item);
    void OpenBig(const ItemInfo& info);
    void OpenBagPop(const ItemInfo& info);
    const BagPopInfo* GetBagPopInfo(const std::string& name) const;
    const CSInfo* GetCSInfo(const ItemInfo& selected, const ItemInfo& first) const;
    // The column heads for the place that keeps the newest item in view.
    void ScrollColumn();
    void FlyIcon(const ItemInfo& info, BagItem* slot);
    // Ends the selection, removing the highlight.
    void Deselect();
    bool BigShown() const;
    bool Holds(const std::string& name) const;
    // After each frame's touches: if the level tested the selected item and nothing matched (and
    // nothing was taken), the selected icon gives a short shake. It changes no state.
    void WrongItemCue();
    tr::Tween m_light;
    // What the touches of this frame asked of the bag.
    struct TouchTally {
        bool tested = false, matched = false, took = false;
    };
    mutable TouchTally m_tally;

protected:
    void Update(float dt) override;
};

}  // namespace game
