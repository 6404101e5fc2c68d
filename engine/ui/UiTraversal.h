#pragma once
// The one walk over the interface in drawing order (parents before children, earlier siblings
// first), shared by the draw-list builder and hit testing so that both agree on what is on top and
// on what a mask cuts away.
#include <functional>

namespace tr {

class SceneObject;
class Graphic;
class Mask;

/// What the walk reports, in drawing order.
class UiWalker {
public:
    virtual ~UiWalker() = default;
    /// A live graphic.
    virtual void VisitGraphic(Graphic& graphic) = 0;
    /// The walk is about to enter the children of an object with an active mask (after the
    /// object's own graphics); false skips those children and their ExitMask.
    virtual bool EnterMask(Mask& /*mask*/) { return true; }
    /// The walk left the children of the mask it entered last.
    virtual void ExitMask(Mask& /*mask*/) {}
};

/// Walks every active object below root (root included), reporting graphics and masks.
void WalkInDrawOrder(SceneObject& root, UiWalker& walker);

/// Calls visit for every live graphic below root (root included) in drawing order; masks are not
/// applied (ask the event system what a point actually hits).
void ForEachGraphicInDrawOrder(SceneObject& root, const std::function<void(Graphic&)>& visit);

}  // namespace tr
