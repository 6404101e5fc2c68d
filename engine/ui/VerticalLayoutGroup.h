#pragma once
// Stacks its object's active children from the top down, with spacing and padding, aligned inside
// its rectangle; optionally stretches them to its width and sizes its own height to them (the
// content of a scroll view). Children keep their own heights; rectangle sizes ignore scale.
#include "engine/scene/Component.h"

namespace tr {

/// Space kept free inside a layout group's rectangle, in canvas units.
struct LayoutPadding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

/// Where children sit inside a group when they leave room over.
enum class ChildAlignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

class VerticalLayoutGroup : public Component {
public:
    /// Gap between neighbouring children, canvas units.
    float m_Spacing = 0;
    LayoutPadding m_Padding;
    /// Where the column of children sits when it is narrower or shorter than the group.
    ChildAlignment m_ChildAlignment = ChildAlignment::UpperLeft;
    /// Stretches every active child to the group's width minus the side padding.
    bool m_ChildControlWidth = false;
    /// Sets the group's own height to what the children take (PreferredHeight).
    bool m_FitContentHeight = false;

    /// Height of the active children with the spacing between them and the top and bottom padding.
    float PreferredHeight() const;
    /// Step one of the layout phase, before the children's own layout: child widths.
    void ControlChildWidths();
    /// Step two, once the children are sized: the group's height, then the child positions.
    void PlaceChildren();
    /// Both steps at once, for code that changed children and needs positions before the next frame.
    void LayoutNow();
};

}  // namespace tr
