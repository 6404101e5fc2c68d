#include "game/framework/SPMBase.h"

#include "engine/core/Log.h"
#include "engine/scene/IfAlive.h"
#include "engine/scene/SceneObject.h"

namespace game {

bool SPMBase::DescribeWheel(const tr::SceneObject& strip, WheelState& out) const {
    return game::DescribeWheel(strip, m_ContentTrans, m_myKey, m_ChooseNum, static_cast<int>(m_ChooseNum.size()), m_ItemSpace, out);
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
    if (!slide) return;

    std::string entry;
    for (int position : m_myKey) {
        if (position < 0 || position >= static_cast<int>(m_ChooseNum.size()))
            return tr::Log::Error(name + ": a wheel stands at position " + std::to_string(position) + ", beyond its alphabet");
        entry += m_ChooseNum[position];
    }
    if (entry != m_CorrectKey) return;

    FreezeTouchAreas(m_ItemTriggers);
    slide.OnComplete(tr::IfAlive(this, [](SPMBase& lock) { lock.Success(); }));
    SetIsOver(true);  // closes the popup at once; Success follows when the slide ends
}

}  // namespace game
