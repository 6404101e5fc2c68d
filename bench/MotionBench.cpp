// One frame of the motion pieces, headless through the SDL backend: a finger drags the reading
// glass in a circle over the 1800 x 1200 enlarged chart while 500 sparks fly under a particle
// mask, most of them outside it. The baseline draws the same frame with the sparks unclipped.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/runner/Engine.h"
#include "engine/ui/ParticleEmitter.h"
#include "game/GameRegistry.h"
#include "platform/null/NullPlatform.h"
#include "platform/sdl/SdlPlatform.h"

namespace {

namespace fs = std::filesystem;

// The prefab over the built assets (the motion room's pictures); `mask` is ParticleMask or nothing.
fs::path Prefabs(bool clipped) {
    fs::path root = fs::temp_directory_path() / (clipped ? "tenrooms-bench-motion" : "tenrooms-bench-motion-open");
    fs::create_directories(root / "Prefabs");
    std::ofstream(root / "Prefabs/Motion.json") << std::string(R"({"name": "UIRoot", "components": [{"type": "Canvas"}], "children": [
      {"name": "Chart", "layout": {"position": [-300, 100]}, "components": [{"type": "Image", "m_Sprite": "Sprites/Demo/motion_map"}]},
      {"name": "Glass", "layout": {"position": [-300, 100], "size": [200, 150]}, "components": [{"type": "Mask"}], "children": [
        {"name": "Enlarged", "components": [{"type": "Image", "m_Sprite": "Sprites/Demo/motion_map_big", "m_RaycastTarget": false}]}]},
      {"name": "Lens", "layout": {"position": [-300, 100]}, "components": [{"type": "Image", "m_Sprite": "Sprites/Demo/motion_lens"},
        {"type": "MagnifierBase", "m_MaskTrans": "@Glass", "m_BigPicTrans": "@Glass/Enlarged", "m_PixelRate": [3, 3]}]},
      {"name": "Peephole", "layout": {"position": [450, -200]}, "components": [{"type": "Image", "m_Sprite": "Sprites/Demo/motion_window_1"})") +
                                                    (clipped ? R"(, {"type": "ParticleMask"})" : "") + R"(], "children": [
        {"name": "Sparks", "components": [{"type": "ParticleEmitter", "m_Sprite": "Sprites/Demo/spark", "m_PlayOnAwake": false,
          "m_EmissionRate": 0, "m_BurstCount": 500, "m_MaxParticles": 500, "m_Lifetime": 1000, "m_Spread": 360,
          "m_StartSpeedMin": 5, "m_StartSpeedMax": 40, "m_StartSize": 20, "m_EndSize": 20}]}]}]})";
    return root;
}

void MotionFrame(benchmark::State& state, bool clipped) {
    tr::Log::SetEchoToStderr(false);
    tr::SdlPlatform platform(tr::SdlOptions{.headless = true});
    tr::NullInput finger;
    tr::Engine engine(platform.Services(), {TR_BUILD_ASSETS, "", {Prefabs(clipped).string()}});
    engine.SetInput(&finger);
    game::RegisterGameClasses(engine.Registry());
    engine.Prefabs().Instantiate("Prefabs/Motion", engine.GetScene().Root());
    engine.Step(1 / 60.0f, true);
    auto* sparks = engine.GetScene().FindPath("UIRoot/Peephole/Sparks")->GetComponent<tr::ParticleEmitter>();
    sparks->Play();
    for (int i = 0; i < 240; ++i) engine.Step(1 / 60.0f, false);  // spread out: most now lie beyond the peephole
    // Press on the lens and begin the drag before timing.
    tr::Vec2 centre{-300, 100};
    finger.SetPointer(true, engine.MainCamera().WorldToScreen(centre));
    engine.Step(1 / 60.0f, true);
    int frame = 0;
    for (auto _ : state) {
        float a = static_cast<float>(frame++) * 0.05f;
        tr::Vec2 at = centre + tr::Vec2{std::cos(a) * 240 - 240 + 20, std::sin(a) * 160};
        finger.SetPointer(true, engine.MainCamera().WorldToScreen(at));
        engine.Step(1 / 60.0f, true);
    }
    state.counters["particles"] = static_cast<double>(sparks->Particles().size());
    finger.SetPointer(false, {0, 0});
    engine.Step(1 / 60.0f, false);
}

void BM_MagnifierDragWith500ClippedParticles(benchmark::State& state) { MotionFrame(state, true); }
void BM_MagnifierDragWith500UnclippedParticles(benchmark::State& state) { MotionFrame(state, false); }
BENCHMARK(BM_MagnifierDragWith500ClippedParticles)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_MagnifierDragWith500UnclippedParticles)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
