/*
 * Scrolls by changing the content's anchored position. Bounds and corrections are measured in the
 * viewport's local space, where y grows upwards, and Shift converts the resulting vector into the
 * space of the content's parent. ScrollBy, SetNormalizedPosition and ScrollTo finish a move with
 * Clamp, which has the last word on where the content rests. No scroll position is stored; it is
 * measured from the transforms each time.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"

namespace tr {
namespace {

constexpr float kEpsilon = 1e-4f;

// Axis-aligned bounds, in `space`'s local units, of a node's rectangle.
bool BoundsIn(const RectTransform& space, const RectTransform& node, Rect& out) {
    Affine inv;
    // A transform squashed to zero scale has no inverse; out is then left unwritten, and callers
    // must not use it.
    if (!space.LocalToWorld().Inverse(inv)) return false;
    // All the corners are folded in, because a node rotated against the space can have its
    // extremes at any of them.
    auto corners = node.WorldCorners();
    Vec2 lo = inv.Apply(corners[0]), hi = lo;
    for (Vec2 c : corners) {
        Vec2 p = inv.Apply(c);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    out = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    return true;
}

// Shift along one axis that puts [cMin, cMin + cSize] back inside [vMin, vMin + vSize]; content
// that fits is aligned to its start (the max end when startAtMax).
float Correction(float cMin, float cSize, float vMin, float vSize, bool startAtMax) {
    // Viewport 0 to 100 with content of size 300 starting at -250: the content ends at 50, so the
    // result is +50. Larger content cannot leave a gap at both ends, so at most one of the later
    // tests applies.
    if (cSize <= vSize + kEpsilon) return startAtMax ? (vMin + vSize) - (cMin + cSize) : vMin - cMin;
    if (cMin > vMin) return vMin - cMin;
    if (cMin + cSize < vMin + vSize) return (vMin + vSize) - (cMin + cSize);
    return 0;
}

}  // namespace

SceneObject* ScrollView::Content() const {
    SceneObject* content = m_Content.Get();
    const char* fault = nullptr;
    if (!content || content->IsDestroying())
        fault = "has no content";
    else if (content == &Owner() || !content->IsInside(Owner()))
        fault = "has a content that does not lie below the viewport";
    // Compares pointers, which works because the faults are literals. A good call resets
    // m_reported, so a fault that comes back is logged again.
    if (fault && fault != m_reported) Log::Error("ScrollView on '" + Owner().Path() + "' " + fault);
    m_reported = fault;
    return fault ? nullptr : content;
}

bool ScrollView::ContentBounds(const SceneObject& content, Rect& out) const {
    return BoundsIn(Layout(), content.Layout(), out);
}

void ScrollView::Shift(SceneObject& content, Vec2 delta) {
    SceneObject* parent = content.Parent();
    Affine inv;
    if (!parent || !parent->Layout().LocalToWorld().Inverse(inv)) return;
    // The vector goes from viewport to world to parent units. Under a parent at twice the
    // viewport's scale, a delta of 10 adds 5.
    content.Layout().anchoredPosition += inv.ApplyVector(Layout().LocalToWorld().ApplyVector(delta));
}

void ScrollView::ScrollBy(Vec2 delta) {
    SceneObject* content = Content();
    if (!content) return;
    Shift(*content, {m_Horizontal ? delta.x : 0, m_Vertical ? delta.y : 0});
    Clamp();
}

void ScrollView::Clamp() {
    SceneObject* content = Content();
    Rect c;
    if (!content || !ContentBounds(*content, c)) return;
    Rect v = Layout().LocalRect();
    // The start on y is the top, which is the maximum end, hence true for that axis alone.
    Vec2 d{m_Horizontal ? Correction(c.x, c.w, v.x, v.w, false) : 0,
           m_Vertical ? Correction(c.y, c.h, v.y, v.h, true) : 0};
    if (d != Vec2{}) Shift(*content, d);
}

Vec2 ScrollView::Normalized() const {
    SceneObject* content = Content();
    Rect c;
    if (!content || !ContentBounds(*content, c)) return {};
    Rect v = Layout().LocalRect();
    float overX = c.w - v.w, overY = c.h - v.h;
    // Viewport 0 to 100, content of width 300 starting at -50: 200 units are hidden, 50 of them on
    // the left, which gives 0.25. The epsilon test also keeps the division away from zero.
    float x = overX > kEpsilon ? (v.x - c.x) / overX : 0;
    float y = overY > kEpsilon ? ((c.y + c.h) - (v.y + v.h)) / overY : 0;
    return {std::clamp(x, 0.0f, 1.0f), std::clamp(y, 0.0f, 1.0f)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    SceneObject* content = Content();
    Rect c;
    if (!content || !ContentBounds(*content, c)) return;
    Rect v = Layout().LocalRect();
    float tx = std::clamp(position.x, 0.0f, 1.0f), ty = std::clamp(position.y, 0.0f, 1.0f);
    Vec2 d{};
    // Reverses Normalized: 0.25 of 200 hidden units puts the content's left edge at -50. When the
    // content fits, max gives 0 and any position means the start.
    if (m_Horizontal) d.x = (v.x - tx * std::max(0.0f, c.w - v.w)) - c.x;
    if (m_Vertical) d.y = (v.y + v.h + ty * std::max(0.0f, c.h - v.h)) - (c.y + c.h);
    Shift(*content, d);
    Clamp();
}

void ScrollView::ScrollTo(const SceneObject& item) {
    SceneObject* content = Content();
    if (!content) return;
    if (!item.IsInside(*content)) {
        Log::Error("ScrollView on '" + Owner().Path() + "': '" + item.Path() + "' is not in its content");
        return;
    }
    Rect it;
    if (!BoundsIn(Layout(), item.Layout(), it)) return;
    Rect v = Layout().LocalRect();
    Vec2 d{};
    if (m_Horizontal) {
        // The start edge wins when the item is too wide to fit. An item already in view leaves d
        // at zero.
        if (it.x < v.x || it.w > v.w) d.x = v.x - it.x;
        else if (it.x + it.w > v.x + v.w) d.x = (v.x + v.w) - (it.x + it.w);
    }
    if (m_Vertical) {
        if (it.y + it.h > v.y + v.h || it.h > v.h) d.y = (v.y + v.h) - (it.y + it.h);
        else if (it.y < v.y) d.y = v.y - it.y;
    }
    Shift(*content, d);
    // Aligning an item near the content's edge could open a gap in the viewport; this closes it
    // again.
    Clamp();
}

// Only records the state for IsDragging; OnDrag moves the content without consulting it.
void ScrollView::OnBeginDrag(const PointerEvent&) { m_dragging = true; }

void ScrollView::OnDrag(const PointerEvent& e) {
    const Canvas* canvas = Owner().GetComponentInParent<Canvas>();
    Camera camera = canvas ? canvas->GetCamera() : Canvas::MainCamera();
    Vec2 now, before;
    // Converts the current and the previous position instead of the delta, so offsets in the
    // conversion cancel and only the movement in viewport units remains.
    if (!ScreenPointToLocalPoint(Layout(), e.position, camera, now) ||
        !ScreenPointToLocalPoint(Layout(), e.position - e.delta, camera, before))
        return;
    ScrollBy(now - before);
}

void ScrollView::OnEndDrag(const PointerEvent&) { m_dragging = false; }

}  // namespace tr
