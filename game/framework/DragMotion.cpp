/*
 * Turns pointer events into movement for dragged pieces. Step gives the world points a drag event
 * moved between, and StepInParent expresses that movement in the parent's units. IsWithin tests
 * whether an object belongs to a piece, and SweptAngle turns two points into a rotation about a
 * centre.
 */
#include "game/framework/DragMotion.h"

#include <cmath>
#include <numbers>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEvents.h"

namespace game {

namespace {

tr::Camera CameraOf(const tr::SceneObject& node) {
    const tr::Canvas* canvas = node.GetComponentInParent<tr::Canvas>();
    return canvas ? canvas->GetCamera() : tr::Canvas::MainCamera();
}

}  // namespace

void DragMotion::Step(const tr::SceneObject& node, const tr::PointerEvent& e, tr::Vec2& from, tr::Vec2& to) {
    tr::Camera camera = CameraOf(node);
    // While m_fresh is set the step starts at the press, so movement made before the first drag
    // event is not lost; later steps cover only that event's delta.
    tr::Vec2 start = m_fresh ? e.pressPosition : e.position - e.delta;
    m_fresh = false;
    from = camera.ScreenToWorld(start);
    to = camera.ScreenToWorld(e.position);
}

bool DragMotion::StepInParent(const tr::SceneObject& node, const tr::PointerEvent& e, tr::Vec2& delta) {
    tr::Vec2 from, to;
    Step(node, e, from, to);
    delta = {};
    const tr::SceneObject* parent = node.Parent();
    if (!parent) {
        delta = to - from;
        return true;
    }
    tr::Vec2 a, b;
    if (!parent->Layout().WorldToLocal(from, a) || !parent->Layout().WorldToLocal(to, b)) return false;
    delta = b - a;
    return true;
}

bool IsWithin(const tr::SceneObject* object, const tr::SceneObject* piece) {
    if (!piece) return false;
    for (const tr::SceneObject* o = object; o; o = o->Parent())
        if (o == piece) return true;
    return false;
}

float SweptAngle(tr::Vec2 centre, tr::Vec2 from, tr::Vec2 to) {
    tr::Vec2 a = from - centre, b = to - centre;
    // A point exactly on the centre has no direction, so it counts as no turn.
    if ((a.x == 0 && a.y == 0) || (b.x == 0 && b.y == 0)) return 0;
    float cross = a.x * b.y - a.y * b.x;
    float dot = a.x * b.x + a.y * b.y;
    // The sign gives the direction, positive being counter-clockwise with y up: from (1, 0) to (0,
    // 1) about (0, 0) has cross 1 and dot 0, which is 90 degrees. The result stays within -180 to
    // 180, so a larger turn must be summed from small steps.
    return std::atan2(cross, dot) * 180.0f / std::numbers::pi_v<float>;
}

}  // namespace game
