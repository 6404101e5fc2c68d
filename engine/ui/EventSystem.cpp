/*
 * Turns one pointer sample per call into handler calls. Process detects the press and release
 * edges and runs at most one of Press, Move or Release. Press looks up the handlers and keeps them
 * for the whole gesture; Move and Release use those same references. Handlers can change the
 * scene, so most dispatches check again that the component is still live.
 */
#include "engine/ui/EventSystem.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiTraversal.h"

namespace tr {
namespace {

EventSystem* g_current = nullptr;

// First live component taking the event, from the object upwards.
template <class I>
Component* FindHandler(SceneObject* from) {
    // The nearest object wins, and within it the first matching component. An inactive or disabled
    // handler is passed over, so the search goes on to its ancestors.
    for (SceneObject* o = from; o; o = o->Parent())
        for (std::size_t i = 0; i < o->ComponentCount(); ++i) {
            Component* c = o->ComponentAt(i);
            if (c->IsActiveAndEnabled() && !c->IsDestroying() && dynamic_cast<I*>(c)) return c;
        }
    return nullptr;
}

// Checks again at the time of the call, since the component may have been disabled or destroyed
// after it was stored.
template <class I>
I* Live(const Ref<Component>& ref) {
    Component* c = ref.Get();
    return c && c->IsActiveAndEnabled() && !c->IsDestroying() ? dynamic_cast<I*>(c) : nullptr;
}

}  // namespace

EventSystem* EventSystem::Current() { return g_current; }
void EventSystem::SetCurrent(EventSystem* system) { g_current = system; }

// The walk meets graphics in drawing order, where later ones lie on top, so the result is reversed
// to put the top-most first.
std::vector<Graphic*> EventSystem::RaycastAll(Scene& scene, Vec2 screen, const Camera& camera) const {
    // Collects hits in drawing order; a mask the point lies outside of hides its whole subtree.
    struct HitWalker : UiWalker {
        Vec2 world;
        std::vector<Graphic*> hits;
        void VisitGraphic(Graphic& g) override {
            if (g.Clickable() && !g.IsDestroying() && g.HitTest(world)) hits.push_back(&g);
        }
        bool EnterMask(Mask& mask) override { return mask.Contains(world); }
    } walker;
    walker.world = camera.ScreenToWorld(screen);
    WalkInDrawOrder(scene.Root(), walker);
    return {walker.hits.rbegin(), walker.hits.rend()};
}

Graphic* EventSystem::RaycastTop(Scene& scene, Vec2 screen, const Camera& camera) const {
    auto hits = RaycastAll(scene, screen, camera);
    return hits.empty() ? nullptr : hits.front();
}

// Tests the same three interfaces that Press looks up.
bool EventSystem::HasTouchHandler(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->Parent())
        for (std::size_t i = 0; i < o->ComponentCount(); ++i) {
            Component* c = o->ComponentAt(i);
            if (c->Enabled() && !c->IsDestroying() &&
                (dynamic_cast<IPointerDownHandler*>(c) || dynamic_cast<IPointerClickHandler*>(c) || dynamic_cast<IDragHandler*>(c)))
                return true;
        }
    return false;
}

void EventSystem::Process(Scene& scene, const PointerSample& pointer, const Camera& camera) {
    // The old state must be saved before the new sample replaces it; the press and release tests
    // compare the two.
    m_wasDown = m_pointer.down;
    m_pointer = pointer;
    m_dispatching = true;
    if (PressedThisFrame()) {
        Press(scene, camera);
    } else if (m_pointer.down && m_pressActive) {
        Move();
    } else if (ReleasedThisFrame() && m_pressActive) {
        m_pointer.position = pointer.position;
        Release(scene, camera);
    }
    m_dispatching = false;
}

// A press that hits nothing still starts a gesture, with empty handlers. All gesture state is
// stored before OnPointerDown runs, so that handler sees it complete.
void EventSystem::Press(Scene& scene, const Camera& camera) {
    m_pressActive = true;
    m_dragging = false;
    m_clickEligible = true;
    m_pressPos = m_lastPos = m_pointer.position;
    Graphic* hit = RaycastTop(scene, m_pointer.position, camera);
    SceneObject* target = hit ? &hit->Owner() : nullptr;
    m_pressTarget = target;
    m_downHandler = FindHandler<IPointerDownHandler>(target);
    m_clickHandler = FindHandler<IPointerClickHandler>(target);
    m_dragHandler = FindHandler<IDragHandler>(target);
    PointerEvent e{m_pointer.position, m_pressPos, {}, m_pressTarget};
    if (auto* h = Live<IPointerDownHandler>(m_downHandler)) h->OnPointerDown(e);
}

void EventSystem::Move() {
    Vec2 pos = m_pointer.position;
    // Distance is measured from the press, not the last frame: with a threshold of 10, going from
    // (100, 100) to (106, 108) is exactly 10 and starts a drag. Without a drag handler the press
    // stays a possible click however far it moves.
    if (!m_dragging && m_dragHandler && (pos - m_pressPos).Length() >= m_DragThreshold) {
        m_dragging = true;
        m_clickEligible = false;
        PointerEvent begin{pos, m_pressPos, pos - m_lastPos, m_pressTarget};
        Component* dragObj = m_dragHandler.Get();
        // Begin-drag goes to the drag handler's object chain (the same object in practice).
        if (dragObj)
            if (auto* b = dynamic_cast<IBeginDragHandler*>(dragObj); b && dragObj->IsActiveAndEnabled()) b->OnBeginDrag(begin);
    }
    // The frame that begins a drag also sends its first OnDrag. The delta covers only the movement
    // since the last frame, and a pointer at rest sends nothing.
    if (m_dragging && pos != m_lastPos) {
        PointerEvent e{pos, m_pressPos, pos - m_lastPos, m_pressTarget};
        if (auto* h = Live<IDragHandler>(m_dragHandler)) h->OnDrag(e);
    }
    m_lastPos = pos;
}

void EventSystem::Release(Scene& scene, const Camera& camera) {
    Vec2 pos = m_pointer.position;
    // Process does not call Move on the release frame, so the last stretch of a drag is delivered
    // here. This sample can extend a drag but not begin one.
    if (m_dragging && pos != m_lastPos) {
        PointerEvent e{pos, m_pressPos, pos - m_lastPos, m_pressTarget};
        if (auto* h = Live<IDragHandler>(m_dragHandler)) h->OnDrag(e);
    }
    PointerEvent e{pos, m_pressPos, pos - m_lastPos, m_pressTarget};
    m_pressActive = false;
    // The release goes to the component that took the press, and only if it also implements
    // IPointerUpHandler.
    if (auto* h = Live<IPointerUpHandler>(m_downHandler)) h->OnPointerUp(e);
    if (m_clickEligible) {
        // Casts again because the pointer or the scene may have moved. Handlers are compared, not
        // graphics: pressing one child of a button and releasing on another still clicks, as both
        // lead up to the same component.
        Graphic* hit = RaycastTop(scene, pos, camera);
        Component* clickNow = FindHandler<IPointerClickHandler>(hit ? &hit->Owner() : nullptr);
        if (clickNow && clickNow == m_clickHandler.Get()) {
            // Every component of that object that takes clicks hears it (a button and its click
            // sound); gathered first, since a handler may disable or destroy the others.
            std::vector<Ref<Component>> takers;
            SceneObject& target = clickNow->Owner();
            for (std::size_t i = 0; i < target.ComponentCount(); ++i)
                if (dynamic_cast<IPointerClickHandler*>(target.ComponentAt(i))) takers.emplace_back(target.ComponentAt(i));
            for (const Ref<Component>& taker : takers)
                if (auto* h = Live<IPointerClickHandler>(taker)) h->OnPointerClick(e);
        }
    }
    if (m_dragging) {
        // Cleared before the call, so IsDragging is already false inside OnEndDrag.
        m_dragging = false;
        Component* dragObj = m_dragHandler.Get();
        if (dragObj)
            if (auto* end = dynamic_cast<IEndDragHandler*>(dragObj); end && dragObj->IsActiveAndEnabled()) end->OnEndDrag(e);
    }
    // Drops the gesture's references so that none carries over into the next press.
    m_downHandler = m_clickHandler = m_dragHandler = nullptr;
    m_pressTarget = nullptr;
}

}  // namespace tr
