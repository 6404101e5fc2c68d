#include "engine/runner/Engine.h"

#include "engine/core/Log.h"
#include "engine/render/ChangedAreas.h"
#include "engine/render/PendingPixels.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/EngineClasses.h"
#include "engine/ui/FontService.h"
#include "engine/ui/GuiPass.h"
#include "engine/ui/LayoutGroups.h"

namespace tr {
namespace {
Engine* g_engine = nullptr;
constexpr Vec2 kReference{1920, 1080};

std::vector<std::string> AssetRoots(const EngineConfig& config) {
    std::vector<std::string> roots = config.overlayRoots;
    roots.push_back(config.assetRoot);
    return roots;
}
}  // namespace

Engine* Engine::Current() { return g_engine; }

Engine::Engine(Platform platform, EngineConfig config)
    : m_platform(platform),
      m_config(std::move(config)),
      m_assets(AssetRoots(m_config), platform.images),
      m_prefabs(m_registry, m_assets),
      m_settings(m_config.dataFolder),
      m_stats(m_config.dataFolder) {
    g_engine = this;
    EventSystem::SetCurrent(&m_events);
    TweenManager::SetCurrent(&m_tweens);
    RoutineRunner::SetCurrent(&m_routines);
    FontService::SetFonts(platform.fonts);
    RegisterEngineClasses(m_registry);
    m_scene = std::make_unique<Scene>();
    m_settings.HoldSaves(true);  // written once the first frame is out
}

Engine::~Engine() {
    m_scene.reset();  // components may still stop tweens and routines while they go
    if (g_engine == this) g_engine = nullptr;
    if (EventSystem::Current() == &m_events) EventSystem::SetCurrent(nullptr);
    if (TweenManager::Current() == &m_tweens) TweenManager::SetCurrent(nullptr);
    if (RoutineRunner::Current() == &m_routines) RoutineRunner::SetCurrent(nullptr);
}

Camera Engine::MainCamera() const {
    return Camera{m_platform.video ? m_platform.video->ScreenSize() : kReference, kReference};
}

bool Engine::SaveScreenshot(const std::string& file) {
    if (!m_platform.video) {
        Log::Error("no video service to take a screenshot");
        return false;
    }
    BuildDrawList(*m_scene, m_drawList);
    MakePendingPixels(m_drawList);
    m_platform.video->Render(m_drawList, kReference);
    return m_platform.video->SaveScreenshot(file);
}

void Engine::Step(float dt, bool render) {
    m_input.backPresses = 0;
    m_input.quit = false;
    m_input.redraw = false;
    if (m_platform.input) m_platform.input->Poll(m_input);
    m_redrawAll = m_redrawAll || m_input.redraw;  // kept while the window is hidden
    Camera camera = MainCamera();
    Canvas::SetScreenSize(camera.screenSize);

    m_events.Process(*m_scene, m_input.pointer, camera);
    m_scene->RunStarts();
    m_scene->RunUpdates(dt);
    m_routines.Step(dt);
    m_tweens.Step(dt);
    UpdateLayoutGroups(*m_scene);
    m_drew = false;
    if (render) {
        BuildDrawList(*m_scene, m_drawList);
        // A frame that would show what the screen shows already is not drawn again; the debug
        // GUI follows the pointer on its own, so while it is there every frame is drawn.
        bool overlay = IGuiPass::Instances() > 0 || debugPass;
        bool whole = !m_drawnOnce || m_redrawAll || overlay;
        m_drew = whole || !m_drawList.DrawsLike(m_shown);
        if (m_drew) {
            // Only what changed is drawn again where the screen keeps its last frame.
            std::optional<std::vector<Rect>> changed;
            if (!whole) changed = ChangedAreas(m_shown, m_drawList, kReference);
            MakePendingPixels(m_drawList);  // the pictures this frame shows first, side by side
            if (m_platform.video && !(changed && m_platform.video->RenderChanged(m_drawList, kReference, *changed)))
                m_platform.video->Render(m_drawList, kReference);
            m_shown = m_drawList;
            m_drawnOnce = true;
            m_redrawAll = false;
        }
    }
    if (debugPass) debugPass();
    RunGuiPass(*m_scene, m_platform.debugGui);
    if (m_drew && m_platform.video) m_platform.video->Present();  // the debug GUI lies over the scene
    m_scene->FlushDestroyed();
    m_scene->AdvanceClock(dt);
    if (!m_firstFrameDone) {
        m_firstFrameDone = true;
        m_settings.HoldSaves(false);
    }
}

}  // namespace tr
