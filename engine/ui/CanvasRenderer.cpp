/*
 * Rebuilds the draw list from nothing on each call: a walker visits the scene in drawing order,
 * and each graphic adds its own output between the clip changes of the masks around it.
 */
#include "engine/ui/CanvasRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiTraversal.h"

namespace tr {
namespace {

// Draws each graphic and wraps every masked subtree in a clip.
class DrawWalker : public UiWalker {
public:
    explicit DrawWalker(DrawList& list) : m_list(list) {}
    void VisitGraphic(Graphic& g) override { g.Draw(m_list); }
    bool EnterMask(Mask& mask) override {
        m_list.PushClip(mask.ClipRect());
        return true;
    }
    // Must match the push in EnterMask, or the clip would spill onto graphics drawn after the
    // masked subtree.
    void ExitMask(Mask&) override { m_list.PopClip(); }

private:
    DrawList& m_list;
};

}  // namespace

void BuildDrawList(Scene& scene, DrawList& list) {
    list.Clear();
    DrawWalker walker(list);
    WalkInDrawOrder(scene.Root(), walker);
}

}  // namespace tr
