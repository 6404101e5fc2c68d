/*
 * Points the gauge's needles at the angle for the number of lit candles and keeps them trembling,
 * with the last valid count stored for Start to apply.
 */
#include "game/levels/level10/Panel10_Bar.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace game {

namespace {

constexpr std::size_t kAngles = 5;  // none to all four candles lit

void Wobble(tr::SceneObject& needle) {
    // The loop count -1 repeats without end, so a wobble runs until it is killed.
    tr::tween::PunchRotation(needle, 5, 1, 10, 1).SetLoops(-1, tr::LoopType::Yoyo);
}

}  // namespace

std::string Panel10_Bar::DataFault() const {
    if (m_Rotation.size() != kAngles)
        return "it has " + std::to_string(m_Rotation.size()) + " needle angles (m_Rotation), not one for each of 0 to 4 lit candles";
    return {};
}

void Panel10_Bar::Start() { SetPointer(m_count); }  // a count set while the bar was never shown stands

void Panel10_Bar::SetPointer(int count) {
    if (count < 0 || count >= static_cast<int>(m_Rotation.size()))
        return tr::Log::Error("Panel10_Bar.SetPointer: no needle angle for " + std::to_string(count) + " candles");
    m_count = count;
    for (const auto& ref : m_PointerTrans) {
        tr::SceneObject* needle = ref.Get();
        if (!needle) continue;
        // The old endless wobble has to go first, or it would keep turning the needle away from
        // the angle set below, with one more added at each count.
        tr::tween::KillAll(*needle);
        needle->Layout().rotation = m_Rotation[count];
        Wobble(*needle);
    }
}

}  // namespace game
