/*
 * Moves an element with the pointer inside fixed limits. Both drag events pass through Ready,
 * which runs FirstRun once and checks the limits, so DragBegin and DragMove can rely on a parent
 * and on ordered limits. DragBegin sets m_offset, which the later moves add to the pointer's place
 * in the parent.
 */
#include "game/framework/DragBase.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "game/shell/UIRoot.h"

namespace game {

bool DragBase::FirstRun() {
    m_trans = &Owner();
    m_parent = Owner().Parent();
    m_camera = UIRoot::Instance ? UIRoot::Instance->m_Canvas.Get() : nullptr;
    if (!m_camera) m_camera = Owner().GetComponentInParent<tr::Canvas>();
    if (m_parent) return true;
    tr::Log::Error("DragBase \"" + Owner().Path() + "\": a dragged element needs a parent to move in");
    return false;
}

tr::Camera DragBase::GetCamera() const {
    tr::Canvas* canvas = m_camera.Get();
    return canvas ? canvas->GetCamera() : tr::Canvas::MainCamera();
}

bool DragBase::Ready() {
    if (m_firstRunDone) return m_ready;
    // Set before FirstRun, so a failed setup is logged once and not tried again at each drag
    // event.
    m_firstRunDone = true;
    m_ready = FirstRun();
    // Checked after first run, which may work the limits out itself.
    if (m_ready && !(m_Min.x <= m_Max.x && m_Min.y <= m_Max.y)) {
        tr::Log::Error("DragBase \"" + Owner().Path() + "\": m_Min lies above m_Max; nothing is dragged");
        m_ready = false;
    }
    return m_ready;
}

void DragBase::OnBeginDrag(const tr::PointerEvent& e) {
    if (Ready()) DragBegin(e);
}

void DragBase::OnDrag(const tr::PointerEvent& e) {
    if (Ready()) DragMove(e);
}

void DragBase::DragBegin(const tr::PointerEvent& e) {
    tr::Vec2 local;
    if (!tr::ScreenPointToLocalPoint(m_parent->Layout(), e.pressPosition, GetCamera(), local)) local = {0, 0};
    // An element at (100, 50) pressed at (90, 45) gets the offset (10, 5); a pointer at (200, 80)
    // then asks for (210, 85), and with m_Max.x at 150 it stops at x 150. Using the press position
    // keeps the travel made before the drag began.
    m_offset = m_trans->Layout().anchoredPosition - local;
}

void DragBase::DragMove(const tr::PointerEvent& e) {
    tr::Vec2 p;
    if (tr::ScreenPointToLocalPoint(m_parent->Layout(), e.position, GetCamera(), p))
        p += m_offset;
    else
        p = {0, 0};
    p.x = std::clamp(p.x, m_Min.x, m_Max.x);  // first run made sure min <= max
    p.y = std::clamp(p.y, m_Min.y, m_Max.y);
    m_trans->Layout().anchoredPosition = p;
}

}  // namespace game
