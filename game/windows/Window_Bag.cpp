/*
 * Keeps the player's items in a column of reusable slots and carries out what a touch on a slot or
 * on the big picture means. GetItem fills an empty slot, sorts and scrolls the column and starts
 * the icon's flight; RemoveItem lowers the count and hides surplus slots. SelectItem decides by
 * item type whether a popup or the big view opens, and Btn_BigIconClick then combines or splits by
 * the current mission's rules. These paths share m_SelectedItem, m_lastItemSelect and m_ItemCount.
 * IsSelect, GetItem and RenameSelected fill a tally that Update reads and resets to decide on the
 * shake.
 */
#include "game/windows/Window_Bag.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/runner/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/framework/BagPopBase.h"
#include "game/framework/LevelItems.h"
#include "game/framework/MissionBase.h"
#include "game/shell/MissionManager.h"
#include "game/shell/SoundManager.h"
#include "game/shell/UIRoot.h"
#include "game/windows/BagItem.h"

namespace game {

namespace {

constexpr float kScrollTime = 0.1f;
constexpr float kFlightTime = 0.4f;
constexpr float kFlightFade = 0.1f;
// The "that does not work here" shake of the selected icon.
constexpr float kShakePixels = 14;
constexpr float kShakeSeconds = 0.4f;
constexpr int kShakeVibrato = 6;

bool TouchInProgress() {
    tr::EventSystem* events = tr::EventSystem::Current();
    return events && events->Dispatching();
}

MissionBase* CurrentMission() { return MissionManager::Instance ? MissionManager::Instance->m_MissionNow.Get() : nullptr; }

// A name the open level's script never declared is a misspelling in code or data: say so, once a call.
void CheckDeclared(const std::string& name, const char* operation) {
    // Without a mission, an engine or a declared list nothing is checked; a bad name is logged but
    // does not stop the caller.
    MissionBase* mission = CurrentMission();
    tr::Engine* engine = tr::Engine::Current();
    const tr::ClassInfo* cls = mission && engine ? engine->Registry().ClassOf(*mission) : nullptr;
    const std::vector<std::string>* items = cls ? LevelItems::Find(cls->name) : nullptr;
    if (items && !LevelItems::Contains(*items, name))
        tr::Log::Error("Window_Bag." + std::string(operation) + ": item '" + name + "' is not one of " + cls->name +
                       "'s items (" + LevelItems::List(*items) + ")");
}

}  // namespace

void Window_Bag::Init(WindowManager* manager, WindowName name) {
    WindowBase::Init(manager, name);
    m_FloatingTrans = m_FloatingImage ? &m_FloatingImage->Owner() : nullptr;
    for (int i = 0; i < ItemCount; ++i) AddItem();
    tr::SceneObject* column = m_VerticalTrans.Get();
    m_VerticalLayout = column ? column->GetComponent<tr::VerticalLayoutGroup>() : nullptr;
    float spacing = m_VerticalLayout ? m_VerticalLayout->m_Spacing : 0;
    float height = m_BagItemTemplate ? m_BagItemTemplate->Layout().Size().y : 0;
    // Distance from one slot to the next, cut to a whole number: a height of 120.5 and a spacing
    // of 10 give 130.
    m_ItemSpacing = static_cast<int>(height + spacing);
    // One endless fade, made once and left paused; with auto-kill off, Open and Close can play and
    // pause the same tween again and again.
    if (tr::Image* light = m_LightImage.Get())
        m_light = tr::tween::FadeAlpha(*light, 0, 3)
                      .SetEase(tr::Ease::InOutBounce)
                      .SetLoops(-1, tr::LoopType::Yoyo)
                      .SetAutoKill(false)
                      .Pause();
}

void Window_Bag::Open() {
    if (MissionBase* mission = CurrentMission())
        if (tr::Text* label = m_LvText.Get()) label->SetText("Lv." + std::to_string(static_cast<int>(mission->m_MissionName) + 1));
    m_light.Play();
    WindowBase::Open();
}

void Window_Bag::Close() {
    Clear();
    m_light.Pause();
    WindowBase::Close();
}

BagItem* Window_Bag::AddItem() {
    tr::Engine* engine = tr::Engine::Current();
    tr::SceneObject* column = m_VerticalTrans.Get();
    tr::SceneObject* source = m_BagItemTemplate.Get();
    if (!engine || !column || !source) {
        tr::Log::Error("Window_Bag: the slot template or the slot column is missing from the scene data");
        return nullptr;
    }
    tr::SceneObject* copy = engine->Prefabs().Clone(*source, *column);
    BagItem* slot = copy ? copy->GetComponent<BagItem>() : nullptr;
    if (!slot) {
        tr::Log::Error("Window_Bag: the slot template has no BagItem");
        return nullptr;
    }
    copy->SetName("Slot" + std::to_string(m_items.size()));  // in the order of making, for replays and testers
    copy->SetActive(true);
    slot->Init(this);
    m_items.emplace_back(slot);
    return slot;
}

BagItem* Window_Bag::GetItem(std::shared_ptr<ItemInfo> info) {
    if (!info) {
        tr::Log::Error("Window_Bag.GetItem: no item");
        return nullptr;
    }
    if (TouchInProgress()) m_tally.took = true;  // a pickup is never a wrong move
    CheckDeclared(info->m_ItemName, "GetItem");
    if (SoundManager::Instance) SoundManager::Instance->PlayGetItem();
    ++m_ItemCount;

    // The first empty slot in view, else the first hidden empty one, else a new one.
    BagItem* slot = nullptr;
    // Hidden empty slots come from RemoveItem, which hides an emptied slot while four or more
    // items remain.
    for (const auto& ref : m_items)
        if (BagItem* s = ref.Get(); s && !s->m_Info && s->Owner().ActiveSelf()) {
            slot = s;
            break;
        }
    if (!slot)
        for (const auto& ref : m_items)
            if (BagItem* s = ref.Get(); s && !s->m_Info) {
                slot = s;
                break;
            }
    if (!slot) slot = AddItem();
    if (!slot) return nullptr;

    slot->Refresh(info);
    Sort();
    // From the fifth item on the slot may be a hidden one put back to use, so it has to be shown.
    if (m_ItemCount > ItemCount) {
        slot->Owner().SetActive(true);
        ScrollColumn();
    }
    FlyIcon(*info, slot);
    return slot;
}

// Moves the column one slot spacing for each item beyond four: a spacing of 130 and six items give
// 260, four items give 0. An earlier scroll is killed first, or two moves would pull at the same
// position.
void Window_Bag::ScrollColumn() {
    tr::SceneObject* column = m_VerticalTrans.Get();
    if (!column) return;
    tr::tween::KillAll(*column);
    tr::tween::MoveAnchoredY(*column, static_cast<float>(m_ItemSpacing * (m_ItemCount - ItemCount)), kScrollTime);
}

void Window_Bag::FlyIcon(const ItemInfo& info, BagItem* slot) {
    tr::SceneObject* flying = m_FloatingTrans.Get();
    tr::Image* icon = m_FloatingImage.Get();
    if (!flying || !icon) return;
    // An icon still on its way lands at once; its fade-out would hide this flight, so it goes too.
    tr::tween::CompleteAll(*flying);
    // Follows CompleteAll because completing the old flight is what starts that fade.
    tr::tween::KillAll(*icon);
    flying->Layout().anchoredPosition = {0, 0};
    icon->SetSprite(info.m_Sprite);
    icon->SetColor(tr::Color::White());

    // Heads for where the slot is on every frame, so a column that scrolls meanwhile is followed.
    tr::Ref<tr::SceneObject> target = &slot->Owner();
    tr::Ref<tr::SceneObject> self = flying;
    tr::Ref<tr::Image> iconRef = icon;
    // Read after the anchored position is reset, so the flight starts from the icon's resting
    // place and not from where the last one ended.
    tr::Vec2 start = flying->Layout().WorldPosition();
    auto progress = std::make_shared<float>(0.0f);
    tr::tween::To(
        *flying, [progress] { return *progress; },
        [progress, start, target, self](float t) {
            *progress = t;
            tr::SceneObject* f = self.Get();
            tr::SceneObject* s = target.Get();
            if (!f || !s) return;
            tr::Vec2 end = s->Layout().LocalToWorld().Apply(s->Layout().LocalRect().Center());
            f->Layout().SetWorldPosition(start + (end - start) * t);
        },
        1.0f, kFlightTime)
        .OnComplete([iconRef] {
            if (tr::Image* i = iconRef.Get()) tr::tween::FadeAlpha(*i, 0, kFlightFade);
        });
}

bool Window_Bag::Holds(const std::string& name) const {
    const BagItem* selected = m_SelectedItem.Get();
    return selected && selected->m_Info && selected->m_Info->m_ItemName == name;
}

bool Window_Bag::IsSelect(const std::string& name) const {
    CheckDeclared(name, "IsSelect");
    bool held = Holds(name);
    if (TouchInProgress()) {
        m_tally.tested = true;
        // One match is enough for the whole touch: a level that tests three names and matches the
        // second gives no shake.
        m_tally.matched = m_tally.matched || held;
    }
    return held;
}

// Copies and resets the tally each frame, so a test made in one frame cannot cause a shake in a
// later one.
void Window_Bag::Update(float) {
    TouchTally tally = m_tally;
    m_tally = {};
    if (tally.tested && !tally.matched && !tally.took) WrongItemCue();
}

void Window_Bag::WrongItemCue() {
    BagItem* selected = m_SelectedItem.Get();
    tr::Image* icon = selected ? selected->m_Icon.Get() : nullptr;
    if (!icon) return;
    if (tr::tween::IsTweening(icon->Owner())) return;  // one shake at a time: quick taps or a drag never pile up
    tr::tween::PunchLocalPosition(icon->Owner(), {kShakePixels, 0}, kShakeSeconds, kShakeVibrato, 0.5f);
}

void Window_Bag::Deselect() {
    if (BagItem* selected = m_SelectedItem.Get()) selected->UnSelect();
    m_SelectedItem = nullptr;
}

// The selection ends whether or not the item is destroyed. The local pointer outlives the cleared
// m_SelectedItem because RemoveItem empties the slot and does not destroy it.
void Window_Bag::UseItem(bool isDestroy) {
    BagItem* selected = m_SelectedItem.Get();
    if (!selected) return;
    selected->UnSelect();
    m_SelectedItem = nullptr;
    if (isDestroy) {
        RemoveItem(selected);
        Sort();
    }
}

void Window_Bag::RenameSelected(const std::string& newName, tr::SpritePtr icon) {
    CheckDeclared(newName, "RenameSelected");
    BagItem* selected = m_SelectedItem.Get();
    if (!selected || !selected->m_Info) return tr::Log::Error("Window_Bag.RenameSelected: no item is selected to become '" + newName + "'");
    if (TouchInProgress()) m_tally.took = true;  // the item changed: the touch did something
    // A copy, so a record shared elsewhere (a rule's result, a test's fixture) keeps its own name.
    auto renamed = std::make_shared<ItemInfo>(*selected->m_Info);
    renamed->m_ItemName = newName;
    renamed->m_Sprite = std::move(icon);
    selected->Refresh(std::move(renamed));
}

bool Window_Bag::HasItem(const std::string& name, BagItem*& item) const {
    item = nullptr;
    for (const auto& ref : m_items)
        if (BagItem* s = ref.Get(); s && s->m_Info && s->m_Info->m_ItemName == name) {
            item = s;
            return true;
        }
    return false;
}

void Window_Bag::DeleteItem(const std::string& name) {
    CheckDeclared(name, "DeleteItem");
    BagItem* item = nullptr;
    if (!HasItem(name, item)) return;
    // Comes before the slot is emptied, or m_SelectedItem would go on pointing at a slot without a
    // record.
    if (item == m_SelectedItem.Get()) Deselect();
    RemoveItem(item);
    Sort();
}

// Leaves the selection and the sorting to its callers. The count drops first and decides the rest:
// going from six to five hides the slot and scrolls back by one, while going from four to three
// leaves it visible as an empty place.
void Window_Bag::RemoveItem(BagItem* item) {
    if (!item) return;
    --m_ItemCount;
    item->Clear();
    if (m_ItemCount >= ItemCount) {
        item->Owner().SetActive(false);
        ScrollColumn();
    }
}

void Window_Bag::Sort() {
    // Sending the empty slots to the end one by one keeps the filled ones in order: A, empty, B
    // becomes A, B, empty. m_items itself is not reordered.
    for (const auto& ref : m_items)
        if (BagItem* s = ref.Get(); s && !s->m_Info) s->Owner().SetAsLastSibling();
}

void Window_Bag::Clear() {
    // Needed besides CloseBig, which does nothing when the big view is hidden.
    Deselect();
    CloseBig();
    for (const auto& ref : m_items)
        if (BagItem* s = ref.Get(); s && s->m_Info) s->Clear();
    m_ItemCount = 0;
}

bool Window_Bag::BigShown() const { return m_BigGo && m_BigGo->ActiveSelf(); }

void Window_Bag::SelectItem(BagItem* item) {
    if (!item || !item->m_Info) return;
    std::shared_ptr<ItemInfo> info = item->m_Info;  // kept: a popup may change the bag meanwhile
    BagItem* selected = m_SelectedItem.Get();

    if (selected == item) {  // case B: the same slot again ends the selection
        item->UnSelect();
        if (BigShown()) {
            CloseBig();
        } else if (info->m_ItemType == ItemType::BagPop) {
            if (const BagPopInfo* entry = GetBagPopInfo(info->m_ItemName); entry && entry->m_BagPop)
                entry->m_BagPop->SetIsOver(true);  // its own popup, not whatever is on top
        }
        m_SelectedItem = nullptr;
        return;
    }

    if (selected) selected->UnSelect();  // case C starts by dropping the old highlight
    switch (info->m_ItemType) {
        case ItemType::BagPop:
            OpenBagPop(*info);
            break;
        case ItemType::Tip:
            OpenBig(*info);
            break;
        case ItemType::Combi:
            // Without a big picture the open view and its first input stay as they are, so
            // selecting B while A's picture is open lets a click on that picture combine the two.
            if (info->m_BigSprite) {
                OpenBig(*info);
                // Must follow OpenBig, which resets m_lastItemSelect.
                m_lastItemSelect = item;
            }
            break;
        case ItemType::Split:
            if (info->m_BigSprite || selected) {  // with another item selected, even without a picture
                OpenBig(*info);
                // When another item was selected the first input stays null, and Btn_BigIconClick
                // then fills in the selected slot itself.
                if (!selected) m_lastItemSelect = item;
            }
            break;
        case ItemType::Normal:
        case ItemType::None:
            if (selected && BigShown()) CloseBig();
            break;
    }
    // Set after the switch because CloseBig ends the selection; set earlier, the new choice would
    // be lost with the old one.
    m_SelectedItem = item;
    item->Select();
}

void Window_Bag::OpenBig(const ItemInfo& info) {
    if (UIRoot::Instance) UIRoot::Instance->CloseAllPop();
    tr::Image* big = m_BigIcon.Get();
    if (big) {
        big->SetColor(tr::Color::White());
        big->SetSprite(info.m_BigSprite);
        big->SetNativeSize();
    }
    m_lastItemSelect = nullptr;
    if (tr::SceneObject* go = m_BigGo.Get()) go->SetActive(true);
}

void Window_Bag::CloseBig() {
    // Leaving early keeps a selection made without the big view; the lines below would otherwise
    // drop it.
    if (!BigShown()) return;
    Deselect();
    m_lastItemSelect = nullptr;
    if (tr::Image* big = m_BigIcon.Get()) big->SetSprite(nullptr);
    m_BigGo->SetActive(false);
}

void Window_Bag::Btn_CloseBig() {
    if (SoundManager::Instance) SoundManager::Instance->PlayButtonEffect();
    CloseBig();
}

void Window_Bag::BagPopClose(const std::string& itemName) {
    CheckDeclared(itemName, "BagPopClose");
    // Another item may be selected by the time a popup closes; the name check leaves that one
    // alone.
    if (Holds(itemName)) Deselect();
}

const BagPopInfo* Window_Bag::GetBagPopInfo(const std::string& name) const {
    if (MissionBase* mission = CurrentMission())
        for (const BagPopInfo& entry : mission->m_BagPopInfos)
            if (entry.m_ItemName == name) return &entry;
    return nullptr;
}

void Window_Bag::OpenBagPop(const ItemInfo& info) {
    const BagPopInfo* entry = GetBagPopInfo(info.m_ItemName);
    if (!entry) return tr::Log::Warning("不存在任务扩展预制体：" + info.m_ItemName);
    BagPopBase* pop = entry->m_BagPop.Get();
    if (!pop) return tr::Log::Error("Window_Bag: the bag popup of \"" + info.m_ItemName + "\" is missing from the level");
    pop->Open(CurrentMission(), info.m_ItemName);
}

// A combination rule matches in either order: with A as old name and B as part, it is found
// whether A or B was selected last. A split rule depends on the selected item alone, and other
// types find none.
const CSInfo* Window_Bag::GetCSInfo(const ItemInfo& selected, const ItemInfo& first) const {
    MissionBase* mission = CurrentMission();
    if (!mission) return nullptr;
    if (selected.m_ItemType == ItemType::Combi) {
        for (const CSInfo& rule : mission->m_CombiInfos)
            if ((rule.m_OldName == first.m_ItemName && rule.m_PartName == selected.m_ItemName) ||
                (rule.m_PartName == first.m_ItemName && rule.m_OldName == selected.m_ItemName))
                return &rule;
    } else if (selected.m_ItemType == ItemType::Split) {
        for (const CSInfo& rule : mission->m_SplitInfos)
            if (rule.m_OldName == selected.m_ItemName) return &rule;
    }
    return nullptr;
}

void Window_Bag::Btn_BigIconClick() {
    BagItem* selected = m_SelectedItem.Get();
    if (!selected || !selected->m_Info || selected->m_Info->m_ItemType == ItemType::Tip) return;
    // With no first input noted, the selected item stands for both. That suits a split; a
    // combination then needs a rule that names this item twice.
    if (!m_lastItemSelect) m_lastItemSelect = selected;
    BagItem* first = m_lastItemSelect.Get();
    if (!first || !first->m_Info) return;

    const CSInfo* rule = GetCSInfo(*selected->m_Info, *first->m_Info);
    // A missing rule returns before any slot is emptied, so the inputs stay in the bag.
    if (!rule) return tr::Log::Warning("不存在组合／拆解道具：" + selected->m_Info->m_ItemName);

    std::shared_ptr<ItemInfo> made = ItemInfo::From(*rule);
    if (tr::Image* big = m_BigIcon.Get()) {
        big->SetSprite(rule->m_BigSprite);
        big->SetNativeSize();
    }
    // When both are the same slot it is removed once: with five items, a split takes the count to
    // four and back to five, a combination to three and then four.
    if (first != selected) RemoveItem(first);
    RemoveItem(selected);
    BagItem* slot = GetItem(made);
    Sort();
    // The old selection must be gone before SelectItem runs: GetItem may have reused this very
    // slot, and SelectItem would take that for a second touch and end the selection.
    selected->UnSelect();
    m_lastItemSelect = nullptr;
    m_SelectedItem = nullptr;
    // With nothing selected, a Normal result does not reach CloseBig, so the view keeps showing
    // the picture set from the rule.
    if (slot) SelectItem(slot);
}

}  // namespace game
