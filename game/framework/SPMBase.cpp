/*
 * Turns a touch into one wheel step and tests the symbols then shown against the code. TouchWheel
 * maps the touched area to an index for Btn_ItemClick, which turns the wheel, joins the symbols at
 * m_myKey's positions and, on a match, freezes input, hooks Success to the slide's end and closes
 * the popup. MirrorSymbol and MirrorFault serve labels that repeat the wheels, and like the entry
 * they read m_ChooseNum through m_myKey.
 */
#include "game/framework/SPMBase.h"

#include "engine/core/Log.h"
#include "engine/scene/IfAlive.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

bool SPMBase::DescribeWheel(const tr::SceneObject& strip, WheelState& out) const {
    return game::DescribeWheel(strip, m_ContentTrans, m_myKey, m_ChooseNum, static_cast<int>(m_ChooseNum.size()), m_ItemSpace, out);
}

std::string SPMBase::MirrorFault(const std::vector<tr::Ref<tr::Text>>& labels, const std::string& field) const {
    if (labels.size() != m_myKey.size())
        return field + " has " + std::to_string(labels.size()) + " labels for " + std::to_string(m_myKey.size()) + " wheels";
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const tr::Text* label = labels[i].Get();
        if (!label) return "label " + std::to_string(i) + " of " + field + " is missing";
        const int position = m_myKey[i];
        // Must come before the comparison below, which indexes m_ChooseNum. With symbols A, B, C
        // and a wheel at position 2, the label has to read C.
        if (position < 0 || position >= static_cast<int>(m_ChooseNum.size()))
            return "wheel " + std::to_string(i) + " starts at position " + std::to_string(position) + ", beyond its alphabet";
        if (label->GetText() != m_ChooseNum[position])
            return "label " + std::to_string(i) + " of " + field + " starts as \"" + label->GetText() + "\" but its wheel shows \"" +
                   m_ChooseNum[position] + "\"";
    }
    return {};
}

void SPMBase::MirrorSymbol(const std::vector<tr::Ref<tr::Text>>& labels, int index) const {
    // A bad index becomes position -1 and a null label, so the single test below stops it before
    // any vector is read out of range.
    const bool wheel = index >= 0 && index < static_cast<int>(m_myKey.size());
    const int position = wheel ? m_myKey[index] : -1;
    tr::Text* label = wheel && index < static_cast<int>(labels.size()) ? labels[index].Get() : nullptr;
    if (!label || position < 0 || position >= static_cast<int>(m_ChooseNum.size()))
        return tr::Log::Error("SPMBase \"" + Owner().Name() + "\": wheel " + std::to_string(index) + " has no label to show its symbol on");
    label->SetText(m_ChooseNum[position]);
}

void SPMBase::TouchWheel(const tr::SceneObject& touched) {
    int index = TouchAreaIndex(m_ItemTriggers, touched);
    if (index < 0) return tr::Log::Error("SPMBase \"" + Owner().Name() + "\": a wheel was touched that is not among its touch areas");
    Btn_ItemClick(index);
}

void SPMBase::Btn_ItemClick(int index) {
    const std::string name = "SPMBase \"" + Owner().Name() + "\"";
    if (m_CorrectKey.empty()) return tr::Log::Error(name + ": no code is set");
    tr::Tween slide = TurnWheel(m_myKey, m_ContentTrans, index, static_cast<int>(m_ChooseNum.size()), m_ItemSpace, name);
    // An empty tween ends the touch here, before the code is tested.
    if (!slide) return;

    // Symbols are joined without a separator: positions 2 and 0 over A, B, C give "CA".
    std::string entry;
    for (int position : m_myKey) {
        if (position < 0 || position >= static_cast<int>(m_ChooseNum.size()))
            return tr::Log::Error(name + ": a wheel stands at position " + std::to_string(position) + ", beyond its alphabet");
        entry += m_ChooseNum[position];
    }
    if (entry != m_CorrectKey) return;

    // Frozen while the slide still runs, so a further touch cannot turn a wheel off the matched
    // code.
    FreezeTouchAreas(m_ItemTriggers);
    if (tr::Image* opener = m_OpenTrigger.Get()) opener->SetClickable(false);
    slide.OnComplete(tr::IfAlive(this, [](SPMBase& lock) { lock.Success(); }));
    SetIsOver(true);  // closes the popup at once; Success follows when the slide ends
}

}  // namespace game
