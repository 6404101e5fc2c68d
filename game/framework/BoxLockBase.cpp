/*
 * Turns touches on a lock's wheels into tries at its code. TouchWheel finds the wheel's index, and
 * Btn_PasswordItemClick turns that wheel, updates its text and compares m_myKey with m_CorrectKey.
 * On a match PasswordSuccess swaps the pictures and sets m_IsPasswordOver, without which
 * Btn_PasswordOver does nothing.
 */
#include "game/framework/BoxLockBase.h"

#include "engine/core/Log.h"
#include "engine/scene/IfAlive.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/Extension.h"
#include "game/shell/UIRoot.h"

namespace game {

void BoxLockBase::Btn_OpenPasswords() {
    tr::SceneObject* wheels = m_PasswordGo.Get();
    if (!wheels) return tr::Log::Error("BoxLockBase \"" + Owner().Name() + "\": the wheels are missing from the scene data");
    if (UIRoot::Instance) {
        if (wheels->ActiveSelf() && UIRoot::Instance->IsPopOpen(m_wheelsEntry)) return;  // already shown: one entry is enough
        tr::Ref<tr::SceneObject> ref = wheels;
        // The action holds a reference and looks it up when it runs, so it does nothing if the
        // wheels are gone by then.
        m_wheelsEntry = UIRoot::Instance->OpenPop([ref] {
            if (tr::SceneObject* w = ref.Get()) w->SetActive(false);
        });
    }
    wheels->SetActive(true);
}

bool BoxLockBase::DescribeWheel(const tr::SceneObject& strip, WheelState& out) const {
    return game::DescribeWheel(strip, m_ContentTrans, m_myKey, m_ChooseNum, m_NumCount, m_ItemSpace, out);
}

void BoxLockBase::TouchWheel(const tr::SceneObject& touched) {
    int index = TouchAreaIndex(m_ItemTriggers, touched);
    if (index < 0) return tr::Log::Error("BoxLockBase \"" + Owner().Name() + "\": a wheel was touched that is not among its touch areas");
    Btn_PasswordItemClick(index);
}

void BoxLockBase::Btn_PasswordItemClick(int index) {
    if (m_CorrectKey.empty()) return tr::Log::Error("BoxLockBase \"" + Owner().Name() + "\": no code is set");
    if (index >= static_cast<int>(m_BoxLockTexts.size()))
        return tr::Log::Error("BoxLockBase \"" + Owner().Name() + "\": no wheel " + std::to_string(index));
    tr::Tween slide = TurnWheel(m_myKey, m_ContentTrans, index, m_NumCount, m_ItemSpace, "BoxLockBase \"" + Owner().Name() + "\"");
    // An empty tween means TurnWheel refused, which also covers a negative index; past this point
    // index fits both m_myKey and m_BoxLockTexts.
    if (!slide) return;

    int position = m_myKey[index];
    if (tr::Text* label = m_BoxLockTexts[index].Get()) {
        if (position < static_cast<int>(m_ChooseNum.size()))
            label->SetText(m_ChooseNum[position]);
        else
            tr::Log::Error("BoxLockBase \"" + Owner().Name() + "\": no symbol for position " + std::to_string(position));
    }

    // The code is the positions, as many places as the lock has texts.
    std::string entry;
    // Positions are joined, not the symbols shown: wheels at 3, 0 and 7 give "307", whatever
    // m_ChooseNum draws for them.
    for (std::size_t i = 0; i < m_BoxLockTexts.size() && i < m_myKey.size(); ++i) entry += std::to_string(m_myKey[i]);
    if (entry != m_CorrectKey) return;

    // Frozen as soon as the code matches, not when the slide ends, so no further touch can turn a
    // wheel away from the code in between. Success waits for the slide, letting the player see the
    // last wheel settle.
    FreezeTouchAreas(m_ItemTriggers);
    slide.OnComplete(tr::IfAlive(this, [](BoxLockBase& lock) { lock.PasswordSuccess(); }));
}

void BoxLockBase::PasswordSuccess() {
    Extension::HideImage(m_BoxCloseImage.Get());
    Extension::ShowImage(m_BoxOpenImage.Get());
    Extension::HideImage(m_BoxLockImage.Get(), false);
    for (const auto& label : m_BoxLockTexts) Extension::HideText(label.Get());
    m_IsPasswordOver = true;
    // Only the wheels' own entry, and only if the player has not closed them during the last slide.
    if (UIRoot::Instance) UIRoot::Instance->ClosePop(m_wheelsEntry);
}

void BoxLockBase::Btn_PasswordOver() {
    if (m_IsPasswordOver) SetIsOver(true);
}

}  // namespace game
