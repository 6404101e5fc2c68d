// Launch to the first drawn frame of the start window, headless through the SDL backend: the
// platform, the engine, the first scene, the game manager's start-up (settings, texts, overlay,
// sounds, the start window) and one rendered frame. A fresh data folder each time, as a first launch.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/runner/Engine.h"
#include "engine/runner/Options.h"
#include "game/GameRegistry.h"
#include "game/GameStart.h"
#include "platform/sdl/SdlPlatform.h"

namespace {

namespace fs = std::filesystem;

void Launch(tr::SdlPlatform& platform, const fs::path& data) {
    fs::remove_all(data);
    tr::Engine engine(platform.Services(), {TR_BUILD_ASSETS, data.string()});
    game::RegisterGameClasses(engine.Registry());
    game::StartGame(engine, tr::Options{});
    engine.Step(1 / 60.0f, true);
    benchmark::DoNotOptimize(engine.LastDrawList().QuadCount());
}

void BM_LaunchToFirstStartFrame(benchmark::State& state) {
    tr::Log::SetEchoToStderr(false);
    fs::path data = fs::temp_directory_path() / "tenrooms-bench-launch";
    for (auto _ : state) {
        tr::SdlOptions options;
        options.headless = true;
        tr::SdlPlatform platform(options);
        Launch(platform, data);
    }
    fs::remove_all(data);
}
BENCHMARK(BM_LaunchToFirstStartFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same without starting SDL: what the game's own start-up costs.
void BM_GameStartUpToFirstFrame(benchmark::State& state) {
    tr::Log::SetEchoToStderr(false);
    fs::path data = fs::temp_directory_path() / "tenrooms-bench-startup";
    tr::SdlOptions options;
    options.headless = true;
    tr::SdlPlatform platform(options);
    for (auto _ : state) Launch(platform, data);
    fs::remove_all(data);
}
BENCHMARK(BM_GameStartUpToFirstFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
