#include "engine/ui/Canvas.h"

#include "engine/scene/SceneObject.h"

namespace tr {
namespace {
Vec2 g_screen{1920, 1080};
}

void Canvas::SetScreenSize(Vec2 size) { g_screen = size; }
Vec2 Canvas::ScreenSize() { return g_screen; }
Camera Canvas::MainCamera() { return Camera{g_screen, {1920, 1080}}; }
Camera Canvas::GetCamera() const { return Camera{g_screen, m_ReferenceResolution}; }

void Canvas::OnCreate() {
    // The canvas rectangle is the reference area, centred on the world origin.
    RectTransform& r = Layout();
    r.anchorMin = r.anchorMax = r.pivot = {0.5f, 0.5f};
    r.anchoredPosition = {0, 0};
    r.SetSize(m_ReferenceResolution);
}

}  // namespace tr
