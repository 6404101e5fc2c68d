/*
 * Walks a scene subtree depth first, handing an object's own graphics to the walker before its
 * children and bracketing those children with mask calls; a plain callback is served by wrapping
 * it in a walker.
 */
#include "engine/ui/UiTraversal.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"

namespace tr {

void WalkInDrawOrder(SceneObject& o, UiWalker& walker) {
    if (!o.ActiveInHierarchy()) return;
    Mask* mask = nullptr;
    for (std::size_t i = 0; i < o.ComponentCount(); ++i) {
        Component* c = o.ComponentAt(i);
        if (!c->IsActiveAndEnabled()) continue;
        // The mask is only remembered here, so graphics listed after it are still reported before
        // it is entered. With two active masks on one object, the first counts.
        if (auto* g = dynamic_cast<Graphic*>(c))
            walker.VisitGraphic(*g);
        else if (auto* m = dynamic_cast<Mask*>(c); m && !mask)
            mask = m;
    }
    if (o.ChildCount() == 0) return;
    // Destruction waits for the end of the frame, so the mask outlives the walk of its children.
    if (mask && !walker.EnterMask(*mask)) return;
    for (std::size_t i = 0; i < o.ChildCount(); ++i) WalkInDrawOrder(*o.Child(i), walker);
    if (mask) walker.ExitMask(*mask);
}

void ForEachGraphicInDrawOrder(SceneObject& root, const std::function<void(Graphic&)>& visit) {
    struct Visitor : UiWalker {
        const std::function<void(Graphic&)>& fn;
        explicit Visitor(const std::function<void(Graphic&)>& f) : fn(f) {}
        void VisitGraphic(Graphic& g) override { fn(g); }
    } visitor(visit);
    WalkInDrawOrder(root, visitor);
}

}  // namespace tr
