#pragma once
// One running game: the scene, the services it uses and the frame loop that steps them in the
// fixed order: platform events, pointer dispatch, first runs, per-frame steps, routines, tweens,
// layout groups, draw list, debug pass, present, end-of-frame destruction.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/assets/PrefabReader.h"
#include "engine/core/SettingsStore.h"
#include "engine/core/StatsLog.h"
#include "engine/render/DrawList.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Camera.h"
#include "engine/ui/EventSystem.h"
#include "platform/Platform.h"

namespace tr {

struct EngineConfig {
    std::string assetRoot;
    std::string dataFolder;  // settings and statistics; empty keeps them in memory only
    std::vector<std::string> overlayRoots;  // searched before assetRoot, first match wins
};

class Engine {
public:
    Engine(Platform platform, EngineConfig config);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Scene& GetScene() { return *m_scene; }
    ClassRegistry& Registry() { return m_registry; }
    AssetStore& Assets() { return m_assets; }
    PrefabReader& Prefabs() { return m_prefabs; }
    EventSystem& Events() { return m_events; }
    TweenManager& Tweens() { return m_tweens; }
    RoutineRunner& Routines() { return m_routines; }
    SettingsStore& Settings() { return m_settings; }
    StatsLog& Stats() { return m_stats; }
    Platform& Services() { return m_platform; }
    /// Replaces the input service (scripted pointers wrap the platform's).
    void SetInput(IInput* input) { m_platform.input = input; }
    const EngineConfig& Config() const { return m_config; }

    /// Camera of the current screen for the reference canvas.
    Camera MainCamera() const;
    /// Steps one frame of dt seconds; draws it when render is true.
    void Step(float dt, bool render = true);
    /// Draws the scene as it stands and writes it as a PNG; false (logged) when it cannot.
    bool SaveScreenshot(const std::string& file);
    /// What the platform reported for the last frame.
    const InputFrame& LastInput() const { return m_input; }
    const DrawList& LastDrawList() const { return m_drawList; }
    /// False when the last step was asked to draw but its frame would have shown what the screen
    /// already showed, so nothing was drawn or presented (the frame loop may sleep then).
    bool DrewLastStep() const { return m_drew; }
    /// Runs after drawing each frame (the debug interface).
    std::function<void()> debugPass;

    /// The engine whose frame loop is running (one per process).
    static Engine* Current();

private:
    Platform m_platform;
    EngineConfig m_config;
    ClassRegistry m_registry;
    AssetStore m_assets;
    PrefabReader m_prefabs;
    SettingsStore m_settings;
    StatsLog m_stats;
    EventSystem m_events;
    TweenManager m_tweens;
    RoutineRunner m_routines;
    std::unique_ptr<Scene> m_scene;
    DrawList m_drawList;
    DrawList m_shown;  // what the screen shows: the last list drawn
    bool m_drawnOnce = false, m_drew = false;
    bool m_redrawAll = false;  // the window lost what it showed: the next frame is drawn whole
    InputFrame m_input;
    bool m_firstFrameDone = false;
};

}  // namespace tr
