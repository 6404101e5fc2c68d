#include "engine/ui/UiTraversal.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace tr {

void ForEachGraphicInDrawOrder(SceneObject& o, const std::function<void(Graphic&)>& visit) {
    if (!o.ActiveInHierarchy()) return;
    for (std::size_t i = 0; i < o.ComponentCount(); ++i)
        if (auto* g = dynamic_cast<Graphic*>(o.ComponentAt(i)); g && g->IsActiveAndEnabled()) visit(*g);
    for (std::size_t i = 0; i < o.ChildCount(); ++i) ForEachGraphicInDrawOrder(*o.Child(i), visit);
}

}  // namespace tr
