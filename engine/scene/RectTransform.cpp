/*
 * Computes a node's rectangle and matrices on demand from its stored anchor values. Nothing is
 * cached: sizes and world matrices are worked out up the parent chain at each call, so a change in
 * an ancestor shows at once. The setters solve the same formulas backwards and write only
 * sizeDelta or anchoredPosition.
 */
#include "engine/scene/RectTransform.h"

#include "engine/scene/SceneObject.h"

namespace tr {

Rect RectTransform::ParentRect() const {
    SceneObject* parent = m_owner->Parent();
    return parent ? parent->Layout().LocalRect() : Rect{};
}

Vec2 RectTransform::Size() const {
    Rect pr = ParentRect();
    // With a parent 200 wide, anchors 0 to 1 and sizeDelta.x of -20, the width is 200 * 1 - 20 =
    // 180. With equal anchors the parent's size drops out and sizeDelta is the size.
    return {pr.w * (anchorMax.x - anchorMin.x) + sizeDelta.x, pr.h * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

void RectTransform::SetSize(Vec2 size) {
    Rect pr = ParentRect();
    sizeDelta = {size.x - pr.w * (anchorMax.x - anchorMin.x), size.y - pr.h * (anchorMax.y - anchorMin.y)};
}

Rect RectTransform::LocalRect() const {
    Vec2 s = Size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Vec2 RectTransform::LocalPosition() const {
    Rect pr = ParentRect();
    Vec2 anchorRef{Lerp(anchorMin.x, anchorMax.x, pivot.x), Lerp(anchorMin.y, anchorMax.y, pivot.y)};
    return Vec2{pr.x + anchorRef.x * pr.w, pr.y + anchorRef.y * pr.h} + anchoredPosition;
}

// LocalPosition is anchoredPosition plus an offset that does not depend on it, so adding the
// difference lands exactly on p.
void RectTransform::SetLocalPosition(Vec2 p) { anchoredPosition += p - LocalPosition(); }

Affine RectTransform::LocalToParent() const { return Affine::TRS(LocalPosition(), rotation, scale); }

Affine RectTransform::LocalToWorld() const {
    Affine m = LocalToParent();
    // Each ancestor multiplies from the left, so a point goes through the nearest transform first.
    for (SceneObject* p = m_owner->Parent(); p; p = p->Parent()) m = p->Layout().LocalToParent() * m;
    return m;
}

Vec2 RectTransform::WorldPosition() const { return LocalToWorld().Apply({0, 0}); }

void RectTransform::SetWorldPosition(Vec2 p) {
    SceneObject* parent = m_owner->Parent();
    Vec2 local = p;
    // If the parent's matrix has no inverse, the position stays as it was.
    if (parent && !parent->Layout().WorldToLocal(p, local)) return;
    SetLocalPosition(local);
}

std::array<Vec2, 4> RectTransform::WorldCorners() const {
    Rect r = LocalRect();
    Affine m = LocalToWorld();
    return {m.Apply({r.x, r.y}), m.Apply({r.x, r.y + r.h}), m.Apply({r.x + r.w, r.y + r.h}), m.Apply({r.x + r.w, r.y})};
}

bool RectTransform::WorldToLocal(Vec2 world, Vec2& local) const {
    Affine inv;
    if (!LocalToWorld().Inverse(inv)) return false;
    local = inv.Apply(world);
    return true;
}

bool RectTransform::ContainsWorldPoint(Vec2 world) const {
    Vec2 local;
    return WorldToLocal(world, local) && LocalRect().Contains(local);
}

}  // namespace tr
