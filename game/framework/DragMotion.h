#pragma once
// Follows one drag gesture in layout units. Pointer events carry screen pixels, which differ from
// layout units on any window that is not the reference size (and inside scaled parents); the
// press-to-drag threshold also swallows the first few pixels. Both are undone here, so a dragged
// piece stays under the finger at every window size.
#include "engine/core/Math.h"

namespace tr {
class SceneObject;
struct PointerEvent;
}  // namespace tr

namespace game {

class DragMotion {
public:
    /// A new gesture: its first move is measured from the press.
    void Begin() { m_fresh = true; }
    /// Where the pointer was before this event and where it is now, in the canvas (world) space;
    /// from the press on the first event of a gesture.
    void Step(const tr::SceneObject& node, const tr::PointerEvent& e, tr::Vec2& from, tr::Vec2& to);
    /// The same move in the local space of the node's parent, the units of its anchored position;
    /// false (nothing moved) when the parent collapses space.
    bool StepInParent(const tr::SceneObject& node, const tr::PointerEvent& e, tr::Vec2& delta);

private:
    bool m_fresh = true;
};

/// True when `object` is `piece` or lies inside it.
bool IsWithin(const tr::SceneObject* object, const tr::SceneObject* piece);

/// The turn in degrees (counter-clockwise positive, within -180..180) that carries `from` to `to`
/// about `centre`; 0 when either point lies on the centre.
float SweptAngle(tr::Vec2 centre, tr::Vec2 from, tr::Vec2 to);

}  // namespace game
