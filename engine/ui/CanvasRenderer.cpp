#include "engine/ui/CanvasRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTraversal.h"

namespace tr {

void BuildDrawList(Scene& scene, DrawList& list) {
    list.Clear();
    ForEachGraphicInDrawOrder(scene.Root(), [&](Graphic& g) { g.Draw(list); });
}

}  // namespace tr
