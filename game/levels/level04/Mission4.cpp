/*
 * Moves the saloon's lamps and chains. Start builds one paused swing per lamp and sets the chains
 * going; a button then replays a swing by its index, and OnDestroy kills the swings.
 */
#include "game/levels/level04/Mission4.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace game {

namespace {

constexpr float kLampSwing = 5;     // degrees of a lamp's punch
constexpr float kLampSeconds = 3;
constexpr float kChainSway = 2;     // degrees past each chain's rest angle
constexpr float kChainSeconds = 2;

}  // namespace

void Mission4::Start() {
    m_swings.clear();
    for (const auto& ref : m_RotateTrans) {
        tr::SceneObject* lamp = ref.Get();
        // A missing lamp keeps its slot (an empty tween) so the indices of the buttons still match.
        m_swings.push_back(lamp ? tr::tween::PunchRotation(*lamp, kLampSwing, kLampSeconds, 1, 1).SetAutoKill(false).Pause()
                                : tr::Tween{});
    }
    // Each chain starts one second after the one before it and sways without end between its rest
    // angle and two degrees past it: a chain resting at 10 goes to 12 and back.
    for (std::size_t i = 0; i < m_ChaineTrans.size(); ++i)
        if (tr::SceneObject* chain = m_ChaineTrans[i].Get())
            tr::tween::RotateTo(*chain, chain->Layout().rotation + kChainSway, kChainSeconds)
                .SetEase(tr::Ease::Linear)
                .SetLoops(-1, tr::LoopType::Yoyo)
                .SetDelay(static_cast<float>(i));
}

void Mission4::Btn_RotateClick(int index) {
    if (index < 0 || index >= static_cast<int>(m_swings.size()))
        return tr::Log::Error("Mission4.Btn_RotateClick: there is no lamp " + std::to_string(index));
    const tr::Tween& swing = m_swings[static_cast<std::size_t>(index)];
    // An inactive tween is the empty slot Start left for a missing lamp.
    if (!swing.IsActive()) return tr::Log::Error("Mission4.Btn_RotateClick: lamp " + std::to_string(index) + " is missing");
    if (!swing.IsPlaying()) swing.Restart();
}

void Mission4::OnDestroy() {
    // These tweens outlive their own end because auto-kill is off, so they have to be killed by
    // hand.
    for (const tr::Tween& swing : m_swings) swing.Kill();
    m_swings.clear();
}

}  // namespace game
