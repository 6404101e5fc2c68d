#include "engine/ui/LayoutGroups.h"

#include "engine/scene/Scene.h"
#include "engine/ui/RatioFitter.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace tr {
namespace {

// Sizes flow down (fitters, child widths) on the way in and up (content heights, positions, scroll
// bounds) on the way out, so nested groups settle within one frame.
void Lay(SceneObject& o) {
    if (!o.ActiveInHierarchy()) return;
    AspectRatioFitter* fitter = nullptr;
    VerticalLayoutGroup* group = nullptr;
    ScrollView* scroll = nullptr;
    for (std::size_t i = 0; i < o.ComponentCount(); ++i) {
        Component* c = o.ComponentAt(i);
        if (!c->IsActiveAndEnabled() || c->IsDestroying()) continue;
        if (auto* f = dynamic_cast<AspectRatioFitter*>(c); f && !fitter) fitter = f;
        else if (auto* g = dynamic_cast<VerticalLayoutGroup*>(c); g && !group) group = g;
        else if (auto* s = dynamic_cast<ScrollView*>(c); s && !scroll) scroll = s;
    }
    if (fitter) fitter->Apply();
    if (group) group->ControlChildWidths();
    for (std::size_t i = 0; i < o.ChildCount(); ++i) Lay(*o.Child(i));
    if (group) group->PlaceChildren();
    if (scroll) scroll->Clamp();
}

}  // namespace

void UpdateLayoutGroups(Scene& scene) { Lay(scene.Root()); }

}  // namespace tr
