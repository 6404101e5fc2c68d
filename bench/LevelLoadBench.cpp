// Loading each shipped level through the overlay's level change (black screen, old level closed,
// new one made and opened) to its first drawn frame, headless through the SDL backend, with the
// game started as the executable starts it. The counters are the process's resident memory with
// the level open and played for half a second, and its peak so far; for one level's own peak run
// that level alone: --benchmark_filter=LoadLevel/3
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/runner/Engine.h"
#include "engine/runner/Options.h"
#include "game/GameRegistry.h"
#include "game/GameStart.h"
#include "game/shell/AppConst.h"
#include "game/shell/GameManager.h"
#include "game/shell/UIRoot.h"
#include "platform/sdl/SdlPlatform.h"

namespace {

/// A line of /proc/self/status in megabytes ("VmRSS", "VmHWM"); 0 when unreadable.
double StatusMB(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(key + ":", 0) == 0) return std::stod(line.substr(key.size() + 1)) / 1024.0;
    return 0;
}

void BM_LoadLevel(benchmark::State& state) {
    tr::Log::SetEchoToStderr(false);
    namespace fs = std::filesystem;
    const game::MissionName mission = *game::MissionFromIndex(static_cast<int>(state.range(0)) - 1);
    fs::path data = fs::temp_directory_path() / ("tenrooms-bench-level" + std::to_string(state.range(0)));
    fs::remove_all(data);
    tr::SdlOptions options;
    options.headless = true;
    tr::SdlPlatform platform(options);
    tr::Engine engine(platform.Services(), {TR_BUILD_ASSETS, data.string()});
    game::RegisterGameClasses(engine.Registry());
    game::StartGame(engine, tr::Options{});
    engine.Step(1 / 60.0f, true);
    game::GameManager::Instance->StartMission(mission);  // the windows are made once
    engine.Step(1 / 60.0f, true);
    for (auto _ : state) {
        game::UIRoot::Instance->NewMission(mission);
        engine.Step(1 / 60.0f, true);
    }
    for (int i = 0; i < 30; ++i) engine.Step(1 / 60.0f, true);  // the level played for half a second
    state.counters["rss_MB"] = StatusMB("VmRSS");
    state.counters["peak_rss_MB"] = StatusMB("VmHWM");
    fs::remove_all(data);
}

/// One benchmark per level whose prefab ships.
const bool registered = [] {
    for (int n = 1; n <= 10; ++n) {
        auto mission = game::MissionFromIndex(n - 1);
        std::string file = std::string(TR_BUILD_ASSETS) + "/" + game::AppConst::MissionAsset(*mission) + ".json";
        if (!std::filesystem::exists(file)) continue;
        benchmark::RegisterBenchmark("LoadLevel", BM_LoadLevel)
            ->Arg(n)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
    }
    return true;
}();

}  // namespace
