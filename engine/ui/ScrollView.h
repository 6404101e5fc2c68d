#pragma once
// Lets the player drag a content node around inside a viewport. Sits on the viewport object;
// a drag that starts on any graphic of the viewport or of its content moves the content with the
// finger, kept so that the content never leaves the viewport (content smaller than the viewport
// rests at its start: top, left). A tap on a button inside the content stays a click. Clipping is
// the job of a Mask on the viewport. No inertia: the content stops when the finger lifts.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/PointerEvents.h"

namespace tr {

class SceneObject;

class ScrollView : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    /// The node that moves; normally a child of the viewport.
    Ref<SceneObject> m_Content;
    /// Axes the content moves along; the other axis is left as it is.
    bool m_Horizontal = false;
    bool m_Vertical = true;

    /// Moves the content by a vector in the viewport's local units, then keeps it in bounds.
    /// Only the axes the view scrolls along move.
    void ScrollBy(Vec2 delta);
    /// Puts the content back in bounds (the layout phase calls it after layout groups ran).
    void Clamp();
    /// Scroll position per axis: 0 shows the start (top, left), 1 the end (bottom, right);
    /// 0 on an axis where the content fits.
    Vec2 Normalized() const;
    /// Scrolls to a position in Normalized's terms (clamped to 0..1), on the axes the view scrolls along.
    void SetNormalizedPosition(Vec2 position);
    /// Scrolls as little as possible to bring the item's rectangle into view (an item larger than
    /// the viewport shows its start); logs an error and does nothing for an item outside the content.
    void ScrollTo(const SceneObject& item);
    /// True between the start and the end of a drag on the view.
    bool IsDragging() const { return m_dragging; }

    /// A drag moves the content by the finger's movement, converted to canvas units.
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;

protected:
    void OnDisable() override { m_dragging = false; }

private:
    // The content object when it is usable, logging once when the reference is bad.
    SceneObject* Content() const;
    // Content bounds in the viewport's local space.
    bool ContentBounds(const SceneObject& content, Rect& out) const;
    // Moves the content by a viewport-local vector, without clamping.
    void Shift(SceneObject& content, Vec2 delta);

    bool m_dragging = false;
    mutable const char* m_reported = nullptr;  // the content fault logged last, so each is logged once
};

}  // namespace tr
