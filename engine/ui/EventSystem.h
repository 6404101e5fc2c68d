#pragma once
// Turns the primary pointer into press, release, click and drag events on the top-most clickable
// graphic under it. A click is a press and a release on the same click handler with no drag in
// between; a drag begins once the pointer moved past a small threshold from the press.
#include <vector>

#include "engine/scene/Object.h"
#include "engine/ui/Camera.h"
#include "engine/ui/PointerEvents.h"
#include "platform/Platform.h"

namespace tr {

class Scene;
class SceneObject;
class Graphic;
class Component;

class EventSystem {
public:
    /// Screen pixels the pointer must travel from the press before a drag begins.
    float m_DragThreshold = 10;

    /// Delivers this frame's pointer events.
    void Process(Scene& scene, const PointerSample& pointer, const Camera& camera);

    /// Clickable graphics under a screen point, top-most first.
    std::vector<Graphic*> RaycastAll(Scene& scene, Vec2 screen, const Camera& camera) const;
    /// The top-most clickable graphic under a screen point, or null.
    Graphic* RaycastTop(Scene& scene, Vec2 screen, const Camera& camera) const;

    /// The primary pointer as sampled this frame.
    const PointerSample& Pointer() const { return m_pointer; }
    bool PressedThisFrame() const { return m_pointer.down && !m_wasDown; }
    bool ReleasedThisFrame() const { return !m_pointer.down && m_wasDown; }
    bool IsDragging() const { return m_dragging; }
    /// True while press, drag, release or click handlers are being called.
    bool Dispatching() const { return m_dispatching; }

    /// True when an enabled component on the object or one of its ancestors takes presses, clicks
    /// or drags, whether or not the object is active right now.
    static bool HasTouchHandler(const SceneObject& object);

    /// The event system of the running frame loop (set by the engine).
    static EventSystem* Current();
    static void SetCurrent(EventSystem* system);

private:
    void Press(Scene& scene, const Camera& camera);
    void Move();
    void Release(Scene& scene, const Camera& camera);

    PointerSample m_pointer;
    bool m_wasDown = false;
    bool m_pressActive = false;
    bool m_dragging = false;
    bool m_clickEligible = false;
    bool m_dispatching = false;
    Vec2 m_pressPos, m_lastPos;
    Ref<SceneObject> m_pressTarget;
    Ref<Component> m_downHandler, m_clickHandler, m_dragHandler;
};

}  // namespace tr
