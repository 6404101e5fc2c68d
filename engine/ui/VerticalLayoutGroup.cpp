/*
 * Arranges children in a column in two passes that must run in order: widths first, then the
 * group's height and the child positions, which read the sizes as they stand. Both passes and the
 * height sum skip children through the same test, so the room measured matches the room filled.
 * Nothing is cached between calls.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/scene/SceneObject.h"

namespace tr {
namespace {

bool Placed(const SceneObject* child) { return child && child->ActiveSelf() && !child->IsDestroying(); }

// Share of the spare room left of (or above) the children: 0, a half or all of it.
float ColumnShare(ChildAlignment a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
// MiddleRight is 5: 5 / 3 = 1 puts half the spare height above the column, and 5 % 3 = 2 puts all
// the spare width left of each child.
float RowShare(ChildAlignment a) { return static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

}  // namespace

float VerticalLayoutGroup::PreferredHeight() const {
    float total = m_Padding.top + m_Padding.bottom;
    int placed = 0;
    const SceneObject& o = Owner();
    for (std::size_t i = 0; i < o.ChildCount(); ++i) {
        const SceneObject* child = o.Child(i);
        if (!Placed(child)) continue;
        // Spacing is added before every placed child but the first: heights 20 and 30 with spacing
        // 5 and padding 10 + 10 give 75.
        total += child->Layout().Size().y + (placed++ > 0 ? m_Spacing : 0);
    }
    return total;
}

void VerticalLayoutGroup::ControlChildWidths() {
    if (!m_ChildControlWidth) return;
    SceneObject& o = Owner();
    float width = o.Layout().Size().x - m_Padding.left - m_Padding.right;
    for (std::size_t i = 0; i < o.ChildCount(); ++i) {
        SceneObject* child = o.Child(i);
        if (!Placed(child)) continue;
        RectTransform& r = child->Layout();
        r.SetSize({width, r.Size().y});
    }
}

void VerticalLayoutGroup::PlaceChildren() {
    SceneObject& o = Owner();
    RectTransform& self = o.Layout();
    // Must precede LocalRect, so that box already has the fitted height.
    if (m_FitContentHeight) self.SetSize({self.Size().x, PreferredHeight()});
    Rect box = self.LocalRect();
    float innerWidth = box.w - m_Padding.left - m_Padding.right;
    // Negative when the children overflow: upper alignment then spills past the bottom edge, lower
    // alignment past the top.
    float spare = box.h - PreferredHeight();
    float top = box.y + box.h - m_Padding.top - spare * RowShare(m_ChildAlignment);
    float columnShare = ColumnShare(m_ChildAlignment);
    for (std::size_t i = 0; i < o.ChildCount(); ++i) {
        SceneObject* child = o.Child(i);
        if (!Placed(child)) continue;
        RectTransform& r = child->Layout();
        Vec2 size = r.Size();
        float left = box.x + m_Padding.left + (innerWidth - size.x) * columnShare;
        // The pivot sits at its share of the rectangle measured from the bottom-left corner.
        Vec2 pivotAt{left + r.pivot.x * size.x, top - size.y + r.pivot.y * size.y};
        // The bracket is the part of the local position that does not come from anchoredPosition;
        // taking it off lands the pivot on pivotAt.
        r.anchoredPosition = pivotAt - (r.LocalPosition() - r.anchoredPosition);
        top -= size.y + m_Spacing;
    }
}

void VerticalLayoutGroup::LayoutNow() {
    ControlChildWidths();
    PlaceChildren();
}

}  // namespace tr
