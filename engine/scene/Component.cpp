/*
 * Passes layout and scene lookups to the owning object, and has it refresh its components' live
 * state when the enabled flag really changes.
 */
#include "engine/scene/Component.h"

#include "engine/scene/SceneObject.h"

namespace tr {

RectTransform& Component::Layout() const { return m_owner->Layout(); }
Scene* Component::GetScene() const { return m_owner ? m_owner->GetScene() : nullptr; }

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    // Without an owner only the flag changes.
    if (m_owner) m_owner->UpdateComponentsLive();
}

}  // namespace tr
