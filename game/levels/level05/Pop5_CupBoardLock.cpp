/*
 * Runs a pin lock that opens a cupboard. Each accepted push with the needle moves one pin a notch
 * on, then joins the four notch numbers into a string and compares it with m_CorrectKey. A match
 * spends the needle, shows the open pictures and marks the popup over. DataFault checks the data
 * this relies on.
 */
#include "game/levels/level05/Pop5_CupBoardLock.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/framework/SceneData.h"
#include "game/levels/level05/Level05Items.h"
#include "game/levels/level05/Mission5.h"
#include "game/shell/Extension.h"
#include "game/windows/Window_Bag.h"

namespace game {

namespace {

constexpr float kPinMove = 0.1f;

}  // namespace

void Pop5_CupBoardLock::Btn_CoverClick() { Extension::HideImage(m_CoverImage.Get(), false); }

void Pop5_CupBoardLock::Btn_ItemClick(int index) {
    Mission5* mission = m_Mission.Get();
    if (m_opened || !mission || !mission->m_Bag || !mission->m_Bag->IsSelect(level05::kNeedle)) return;
    if (index < 0 || index >= kPins) return tr::Log::Error("Pop5_CupBoardLock.Btn_ItemClick: there is no pin " + std::to_string(index));
    if (m_Pos.empty()) return tr::Log::Error("Pop5_CupBoardLock.Btn_ItemClick: the pins have no notches (m_Pos is empty)");
    // Steps one notch and wraps: with 5 notches, 3 becomes 4 and 4 becomes 0. The empty check
    // above keeps the modulo from dividing by zero.
    m_MyKey[index] = (m_MyKey[index] + 1) % static_cast<int>(m_Pos.size());
    if (tr::SceneObject* pin = m_LockTrans[index].Get()) {
        // Finishes a move still running, so quick pushes do not leave two moves pulling on one
        // pin.
        tr::tween::CompleteAll(*pin);
        tr::tween::MoveAnchoredY(*pin, m_Pos[m_MyKey[index]], kPinMove);
    }
    std::string entry;
    // One digit per pin, left to right: notches 2, 0, 3, 1 give "2031".
    for (int notch : m_MyKey) entry += std::to_string(notch);
    if (entry == m_CorrectKey) Open_Lock();
}

void Pop5_CupBoardLock::Open_Lock() {
    Mission5* mission = m_Mission.Get();
    // Tested before anything changes, so missing pictures leave the needle unspent and the lock
    // shut. The mission needs no test, as Btn_ItemClick has made it.
    if (!HasSceneData(*this, "Btn_ItemClick", {{"m_OpenImage", bool(m_OpenImage)}, {"m_GunImage", bool(m_GunImage)}})) return;
    m_opened = true;
    mission->m_Bag->UseItem(true);
    Extension::ShowImage(m_OpenImage.Get());
    Extension::ShowImage(m_GunImage.Get(), true);
    Extension::ShowImage(m_RoomOpenImage.Get());  // the room's cupboard opens too
    if (tr::Image* lock = m_LockTrigger.Get()) lock->SetClickable(false);
    SetIsOver(true);
}

std::string Pop5_CupBoardLock::DataFault() const {
    if (m_Pos.empty()) return "the pins have no notches: m_Pos is empty";
    if (m_Pos.size() > 10) return "a pin has more than 10 notches; the code names each by one digit";
    if (m_CorrectKey.size() != kPins) return "the code '" + m_CorrectKey + "' must name 4 notches, one per pin";
    // With 4 notches '3' passes and '4' is refused.
    for (char c : m_CorrectKey)
        if (c < '0' || c - '0' >= static_cast<int>(m_Pos.size()))
            return "the code '" + m_CorrectKey + "' names a notch the pins do not have (0 to " + std::to_string(m_Pos.size() - 1) + ")";
    for (int i = 0; i < kPins; ++i) {
        const tr::SceneObject* pin = m_LockTrans[i].Get();
        const tr::Button* button = pin ? pin->GetComponent<tr::Button>() : nullptr;
        if (!button) return "pin " + std::to_string(i) + " has no button";
        // Bindings to other handlers or other targets are ignored.
        for (const tr::HandlerBinding& b : button->m_OnClick)
            if (b.handlerName == "Btn_ItemClick" && b.target.Get() == this && b.arg.i != i)
                return "pin " + std::to_string(i) + "'s button pushes pin " + std::to_string(b.arg.i);
    }
    return {};
}

}  // namespace game
