/*
 * Animates the climb by moving mast and rope past the player for one second. Open starts both
 * moves, and the rope's end calls Arrived, which closes the climb and, going up, opens the
 * lookout. m_over is false while a climb is under way, which tells Close whether it has to tidy up
 * a broken-off one.
 */
#include "game/levels/level09/Panel9_Up.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/shell/SoundManager.h"
#include "game/shell/UIRoot.h"

namespace game {

namespace {
constexpr float kPillarBottom = 230, kPillarTop = -230;
// Going up, the scenery sinks: the rope by 807 units and the mast by 460 in the same second.
constexpr float kRopeBottom = 377, kRopeTop = -430;
}  // namespace

std::string Panel9_Up::DataFault() const {
    if (m_IsDrakOpenClose[0] || !m_IsDrakOpenClose[1])
        return "m_IsDrakOpenClose must be [false, true]: the climb shows at once and leaves through the mask";
    if (const PanelBase* up = m_PanelShipUp.Get(); up && (up->m_IsDrakOpenClose[0] || up->m_IsDrakOpenClose[1]))
        return "the lookout's m_IsDrakOpenClose must be [false, false]: it opens and closes during the climb's mask";
    return {};
}

void Panel9_Up::Open(bool IsUp) {
    m_up = IsUp;
    m_over = false;
    tr::SceneObject* pillar = m_PillarTrans.Get();
    tr::SceneObject* rope = m_RopeTrans.Get();
    if (pillar) {
        tr::tween::CompleteAll(*pillar);
        m_pillarMove = tr::tween::MoveAnchoredY(*pillar, IsUp ? kPillarTop : kPillarBottom, 1);
    }
    if (rope) {
        tr::tween::CompleteAll(*rope);
        // Only the rope carries the callback, so a climb arrives once, not once per move.
        m_ropeMove = tr::tween::MoveAnchoredY(*rope, IsUp ? kRopeTop : kRopeBottom, 1)
                         .OnComplete([this] { Arrived(); });
    } else {
        Arrived();
    }
    if (SoundManager::Instance) SoundManager::Instance->PlayEffect("level09_climb");
    PanelBase::Open();
}

void Panel9_Up::Arrived() {
    UIRoot* ui = UIRoot::Instance;
    // Closed already (the close button in the climb's last moments): nothing else may close or open.
    if (!ui || ui->m_PanelCloseStacks.empty() || ui->m_PanelCloseStacks.back().Get() != this) return;
    ui->ClosePanel();
    if (m_up)
        if (PanelBase* lookout = m_PanelShipUp.Get()) lookout->Open();
    m_over = true;
}

void Panel9_Up::Close() {
    PanelBase::Close();
    if (m_over) return;
    m_over = true;
    if (m_up) {
        for (tr::Tween* t : {&m_pillarMove, &m_ropeMove}) {
            // Puts the scenery back where this climb began; the kill then keeps Arrived from
            // opening the lookout.
            t->Rewind();
            t->Kill();
        }
        return;
    }
    m_pillarMove.Complete();
    // Killed rather than completed, because completing would run Arrived; its final height is
    // therefore set by hand below.
    m_ropeMove.Kill();
    if (tr::SceneObject* rope = m_RopeTrans.Get()) rope->Layout().anchoredPosition.y = kRopeBottom;
}

}  // namespace game
