/*
 * Collects bell touches as a string of digits and compares it with m_key once it is as long as the
 * key. Start prepares one paused shake per bell, touches restart them, and OnDestroy kills them. A
 * match latches m_done and ends the pop; a mismatch empties the string for a fresh try.
 */
#include "game/levels/level09/Pop9_Bells.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/levels/level09/Panel9_Mast.h"
#include "game/shell/SoundManager.h"

namespace game {

std::string Pop9_Bells::DataFault() const {
    if (m_BellsImages.empty() || m_BellsImages.size() > 10) return "needs 1 to 10 bells";
    if (m_key.size() != 8) return "m_key must be 8 rings long";
    // With 4 bells the digits 0 to 3 pass, while '4' gives 4 >= 4 and is reported.
    for (char c : m_key)
        if (c < '0' || static_cast<std::size_t>(c - '0') >= m_BellsImages.size())
            return std::string("m_key rings a bell that is not there: ") + c;
    return {};
}

void Pop9_Bells::Start() {
    for (const auto& bell : m_BellsImages) {
        tr::SceneObject* o = bell.Get() ? &bell.Get()->Owner() : nullptr;
        // A missing bell still takes a slot in both lists, so list index and bell number stay
        // equal.
        m_BellsTrans.push_back(o);
        m_shakes.push_back(o ? tr::tween::PunchRotation(*o, 5, 0.5f, 10, 1).SetAutoKill(false).Pause() : tr::Tween{});
    }
}

void Pop9_Bells::OnDestroy() {
    // Made without autokill, the shakes outlive each run and have to be ended here.
    for (const tr::Tween& t : m_shakes) t.Kill();
}

void Pop9_Bells::Shake(std::size_t index) {
    if (index < m_shakes.size()) m_shakes[index].Restart();
}

void Pop9_Bells::Btn_BellsClick(int index) {
    if (m_done) return;
    if (index < 0 || static_cast<std::size_t>(index) >= m_BellsTrans.size())
        return tr::Log::Error("Pop9_Bells: no bell " + std::to_string(index));
    m_myKey += std::to_string(index);
    Shake(static_cast<std::size_t>(index));
    if (SoundManager::Instance && static_cast<std::size_t>(index) < m_BellSounds.size())
        SoundManager::Instance->PlayEffect(m_BellSounds[index]);
    if (m_myKey.size() < m_key.size()) return;
    if (m_myKey == m_key) {
        m_done = true;
        if (Panel9_Mast* mast = m_PanelMast.Get()) mast->LowerRope();
        SetIsOver(true);
        return;
    }
    for (std::size_t i = 0; i < m_shakes.size(); ++i) Shake(i);
    m_myKey.clear();
}

}  // namespace game
