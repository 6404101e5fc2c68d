#pragma once
// Components that draw immediate-mode debug GUI. After the scene is drawn, the frame loop runs
// one GUI frame in which every live component with this interface gets OnGui, in tree order.
#include <vector>

#include "engine/scene/Scene.h"
#include "platform/DebugGui.h"

namespace tr {

class IGuiPass {
public:
    IGuiPass() { ++s_instances; }
    virtual ~IGuiPass() { --s_instances; }
    IGuiPass(const IGuiPass&) = delete;
    IGuiPass& operator=(const IGuiPass&) = delete;

    /// Builds this frame's GUI with the GUI library's calls; runs inside an open GUI frame.
    virtual void OnGui() = 0;

    /// Number of objects with this interface alive anywhere; zero lets the frame loop skip the
    /// tree walk.
    static int Instances() { return s_instances; }

private:
    inline static int s_instances = 0;
};

namespace detail {
inline void CollectGuiPasses(SceneObject& o, std::vector<Ref<Component>>& out) {
    if (!o.ActiveInHierarchy()) return;
    for (std::size_t i = 0; i < o.ComponentCount(); ++i) {
        Component* c = o.ComponentAt(i);
        if (c->IsActiveAndEnabled() && c->HasStarted() && !c->IsDestroying() && dynamic_cast<IGuiPass*>(c))
            out.emplace_back(c);
    }
    for (std::size_t i = 0; i < o.ChildCount(); ++i) CollectGuiPasses(*o.Child(i), out);
}
}  // namespace detail

/// Calls OnGui on every live, started component implementing IGuiPass, in tree order, between
/// gui's BeginFrame and EndFrame; with none, only tells gui to skip the frame. Does nothing
/// when gui is null or unavailable. Components disabled or destroyed by an earlier OnGui of
/// the same pass are left out.
inline void RunGuiPass(Scene& scene, IDebugGui* gui) {
    if (!gui || !gui->IsAvailable()) return;
    std::vector<Ref<Component>> passes;
    if (IGuiPass::Instances() > 0) detail::CollectGuiPasses(scene.Root(), passes);
    if (passes.empty()) {
        gui->SkipFrame();
        return;
    }
    gui->BeginFrame();
    for (auto& ref : passes) {
        Component* c = ref.Get();
        if (c && c->IsActiveAndEnabled() && !c->IsDestroying()) dynamic_cast<IGuiPass*>(c)->OnGui();
    }
    gui->EndFrame();
}

}  // namespace tr
