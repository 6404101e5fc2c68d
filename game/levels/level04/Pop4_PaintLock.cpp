/*
 * Wheel touches pass through SPMBase before MirrorWheel copies the resulting symbol to the
 * painting panel's label. Success retires the lock, shows the torn canvas with its bullet, and
 * carries the change over to the room through the panel's mission.
 */
#include "game/levels/level04/Pop4_PaintLock.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/levels/level04/Mission4.h"
#include "game/levels/level04/Panel4_Paint.h"
#include "game/levels/level04/SymbolLockMirror.h"
#include "game/shell/Extension.h"

namespace game {

void Pop4_PaintLock::Btn_ItemClick(int index) {
    if (m_solved) return;
    SPMBase::Btn_ItemClick(index);
    if (Panel4_Paint* panel = m_PanelPaint.Get()) MirrorWheel(*this, panel->m_LockTexts, index);
}

std::string Pop4_PaintLock::DataFault() const {
    // The label count comes from the panel; without one, the lock's own wheel count is compared
    // with itself and can't fail.
    return SymbolLockFault(*this, m_PanelPaint ? m_PanelPaint->m_LockTexts.size() : m_myKey.size());
}

void Pop4_PaintLock::Success() {
    SetIsOver(true);
    Panel4_Paint* panel = m_PanelPaint.Get();
    if (!panel) return tr::Log::Error("Pop4_PaintLock: the painting's panel is missing (m_PanelPaint)");
    m_solved = true;
    // The plate's touch area goes dead so that it can't be touched again over the torn canvas.
    if (tr::Image* trigger = panel->m_LockTrigger.Get()) trigger->SetClickable(false);
    Extension::ShowImage(panel->m_BrokenImage.Get());
    Extension::ShowImage(panel->m_BulletImage.Get(), true);
    for (const auto& label : panel->m_LockTexts) Extension::HideText(label.Get());  // the plate tore away with the canvas
    if (Mission4* mission = panel->m_Mission.Get()) Extension::Visiable(mission->m_PaintBrokenImage.Get());
}

}  // namespace game
