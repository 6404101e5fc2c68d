/*
 * Inspects the running game and describes the first broken rule it meets in a sentence; an empty
 * string means the rule holds. GameInvariants hands the checks to the random player as a list of
 * functions. They reach the game through the shell's Instance pointers and the scene root, and a
 * missing instance counts as nothing to check, so they can also be called before the game is up.
 */
#include "game/GameInvariants.h"

#include <functional>

#include "engine/runner/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/framework/MissionBase.h"
#include "game/framework/PopBase.h"
#include "game/shell/MissionManager.h"
#include "game/shell/UIRoot.h"
#include "game/shell/WindowBase.h"
#include "game/shell/WindowManager.h"
#include "game/windows/BagItem.h"
#include "game/windows/Window_Bag.h"

namespace game {
namespace {

// Visits every component of that type under the object, hidden ones too.
template <class T>
void ForEachInTree(tr::SceneObject& object, const std::function<void(T&)>& visit) {
    // The cast also matches classes derived from T, so a search for PopBase finds the close-ups
    // built on it.
    for (std::size_t i = 0; i < object.ComponentCount(); ++i)
        if (auto* t = dynamic_cast<T*>(object.ComponentAt(i))) visit(*t);
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        if (tr::SceneObject* child = object.Child(i)) ForEachInTree<T>(*child, visit);
}

bool Shown(const WindowBase* window) { return window && window->Owner().ActiveInHierarchy(); }

// Looks a window up without creating it. Null means no manager, no entry under that name or an
// entry whose pointer is empty; callers take all three as not there.
WindowBase* CreatedWindow(WindowName name) {
    if (!WindowManager::Instance) return nullptr;
    auto& windows = WindowManager::Instance->m_windowDic;
    auto it = windows.find(name);
    return it == windows.end() ? nullptr : it->second.Get();
}

// Tolerance for a size or an alpha that has reached zero by tweening.
constexpr float kNone = 0.001f;

}  // namespace

std::string CheckExclusiveViews(tr::Engine&) {
    WindowManager* windows = WindowManager::Instance;
    if (!windows || !windows->m_Root) return {};
    std::vector<std::string> modal;
    for (std::size_t i = 0; i < windows->m_Root->ChildCount(); ++i)
        if (auto* w = windows->m_Root->Child(i)->GetComponent<WindowBase>(); w && w->IsModal()) modal.push_back(ToString(w->m_WindowName));
    // The message names the first two in child order, even when three are modal.
    if (modal.size() > 1) return "exclusive views: two windows hold the player at once (" + modal[0] + ", " + modal[1] + ")";
    // A start window that exists but is hidden is no fault while a level is up, so the test below
    // asks for one that is shown.
    MissionBase* level = MissionManager::Instance ? MissionManager::Instance->m_MissionNow.Get() : nullptr;
    if (level && Shown(CreatedWindow(WindowName::Window_Start)))
        return "exclusive views: the start window is shown over level " + ToString(level->m_MissionName);
    auto* bag = dynamic_cast<Window_Bag*>(CreatedWindow(WindowName::Window_Bag));
    // Asking for the whole hierarchy makes a big picture inside a hidden bag count as hidden.
    if (bag && bag->m_BigGo && bag->m_BigGo->ActiveInHierarchy() && UIRoot::Instance && !UIRoot::Instance->m_PopCloseStacks.empty())
        return "exclusive views: the bag's big picture is shown over an open close-up";
    return {};
}

std::string CheckPopStack(tr::Engine& engine) {
    UIRoot* ui = UIRoot::Instance;
    if (!ui) return {};
    std::string broken;
    ForEachInTree<PopBase>(engine.GetScene().Root(), [&](PopBase& pop) {
        // Keeps the first fault found. Objects being destroyed are passed over, because they can
        // still stand in the tree while their stack entry is already gone.
        if (!broken.empty() || pop.Owner().IsDestroying()) return;
        // The close-up's own flag is read, not the hierarchy's: one that is open under a hidden
        // parent still needs its entry.
        bool open = pop.Owner().ActiveSelf();
        if (open != ui->IsPopOpen(pop.PopEntry()))
            broken = "pop stack: close-up '" + pop.Owner().Name() + (open ? "' is shown but not on the stack" : "' is hidden but still on the stack");
    });
    if (!broken.empty()) return broken;
    // The two values are equal exactly in the faulty cases: button on with an empty stack, or
    // button off with entries on it.
    if (tr::SceneObject* button = ui->m_OtherCloseGo.Get(); button && button->ActiveSelf() == ui->m_PopCloseStacks.empty())
        return ui->m_PopCloseStacks.empty() ? "pop stack: the pop close button shows over an empty stack"
                                            : "pop stack: " + std::to_string(ui->m_PopCloseStacks.size()) + " entries but no pop close button";
    return {};
}

std::string CheckBagSlots(tr::Engine&) {
    auto* bag = dynamic_cast<Window_Bag*>(CreatedWindow(WindowName::Window_Bag));
    if (!bag) return {};
    int held = 0;
    // Starts true when nothing is selected, so the test after the loop fails only for a selection
    // that matched no slot.
    bool selectedFound = !bag->m_SelectedItem;
    for (std::size_t i = 0; i < bag->m_items.size(); ++i) {
        BagItem* slot = bag->m_items[i].Get();
        std::string where = "bag slots: slot " + std::to_string(i);
        if (!slot) return where + " is gone";
        if (slot == bag->m_SelectedItem.Get()) selectedFound = true;
        tr::Image* icon = slot->m_Icon.Get();
        // An empty slot may have no icon or a hidden one; the continue keeps it out of the count.
        if (!slot->m_Info) {
            if (icon && icon->Owner().ActiveSelf()) return where + " is empty but shows an icon";
            continue;
        }
        ++held;
        if (slot->m_Info->m_ItemName.empty()) return where + " holds an item without a name";
        if (!icon || !icon->Owner().ActiveSelf() || icon->GetSprite() != slot->m_Info->m_Sprite)
            return where + " holds '" + slot->m_Info->m_ItemName + "' but does not show its icon";
    }
    // Reached once each slot has passed by itself. Three filled slots with m_ItemCount at 2 are
    // reported as 3 against 2.
    if (held != bag->m_ItemCount)
        return "bag slots: " + std::to_string(held) + " slots hold items but the count says " + std::to_string(bag->m_ItemCount);
    if (!selectedFound) return "bag slots: the selected slot is not in the bag";
    if (BagItem* selected = bag->m_SelectedItem.Get(); selected && !selected->m_Info) return "bag slots: the selected slot is empty";
    return {};
}

std::string CheckTouchRing(tr::Engine&) {
    UIRoot* ui = UIRoot::Instance;
    tr::SceneObject* ring = ui ? ui->m_ClickEffectTrans.Get() : nullptr;
    if (!ring || !ring->ActiveInHierarchy()) return {};
    tr::Vec2 size = ring->Layout().Size();
    // One side above 0.001 is enough for the ring to count as visible, which is allowed while its
    // shrinking runs.
    if ((size.x > kNone || size.y > kNone) && !ui->TouchRingShrinking())
        return "touch ring: stuck on the screen at " + std::to_string(size.x) + " x " + std::to_string(size.y);
    return {};
}

std::string CheckBlackMask(tr::Engine& engine) {
    UIRoot* ui = UIRoot::Instance;
    tr::Image* mask = ui ? ui->m_DarkMaskImage.Get() : nullptr;
    // During a tween the alpha may be anywhere on its way, so the mask is judged only at rest.
    if (!mask || !mask->Owner().ActiveInHierarchy() || engine.Tweens().IsTweening(*mask)) return {};
    // A resting mask at alpha 0.4 is reported here; one at 0.0005 counts as clear and goes on to
    // the touch test.
    if (mask->Alpha() > kNone) return "black mask: left up at alpha " + std::to_string(mask->Alpha());
    if (mask->Clickable()) return "black mask: clear but still swallowing touches";
    return {};
}

std::vector<tr::Monkey::Invariant> GameInvariants() {
    // A new check has to be added to this list to be among those handed out.
    return {CheckExclusiveViews, CheckPopStack, CheckBagSlots, CheckTouchRing, CheckBlackMask};
}

}  // namespace game
