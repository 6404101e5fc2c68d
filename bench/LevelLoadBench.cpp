// Loading level 1 through the overlay's level change (black screen, old level closed, new one made
// and opened) to its first drawn frame, headless through the SDL backend, with the game started as
// the executable starts it. The counter is the process's peak resident memory with level 1 open.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/runner/Engine.h"
#include "engine/runner/Options.h"
#include "game/GameRegistry.h"
#include "game/GameStart.h"
#include "game/shell/GameManager.h"
#include "game/shell/UIRoot.h"
#include "platform/sdl/SdlPlatform.h"

namespace {

void BM_LoadLevel1ToFirstFrame(benchmark::State& state) {
    tr::Log::SetEchoToStderr(false);
    namespace fs = std::filesystem;
    fs::path data = fs::temp_directory_path() / "tenrooms-bench-level1";
    fs::remove_all(data);
    tr::SdlOptions options;
    options.headless = true;
    tr::SdlPlatform platform(options);
    tr::Engine engine(platform.Services(), {TR_BUILD_ASSETS, data.string()});
    game::RegisterGameClasses(engine.Registry());
    game::StartGame(engine, tr::Options{});
    engine.Step(1 / 60.0f, true);
    game::GameManager::Instance->StartMission(game::MissionName::Mission1);  // the windows are made once
    engine.Step(1 / 60.0f, true);
    for (auto _ : state) {
        game::UIRoot::Instance->NewMission(game::MissionName::Mission1);
        engine.Step(1 / 60.0f, true);
    }
    for (int i = 0; i < 30; ++i) engine.Step(1 / 60.0f, true);  // the level played for half a second
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    fs::remove_all(data);
}
BENCHMARK(BM_LoadLevel1ToFirstFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
