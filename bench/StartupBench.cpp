// Launch to the start window's first drawn frame, and a tap on the level card to the level's first
// drawn frame, each beside its floor measured in the same run: reading and decoding (libpng, RGBA)
// exactly the pictures that frame draws, one after the other on one thread. The ratio is what
// counts on a busy machine. Headless through the SDL backend, a fresh data folder each launch.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "bench/DecodeFloor.h"
#include "engine/core/Log.h"
#include "engine/runner/Engine.h"
#include "engine/runner/Options.h"
#include "game/GameRegistry.h"
#include "game/GameStart.h"
#include "game/shell/GameManager.h"
#include "platform/sdl/SdlPlatform.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point from) { return std::chrono::duration<double, std::milli>(Clock::now() - from).count(); }

void BM_StartupAgainstDecodeFloor(benchmark::State& state) {
    tr::Log::SetEchoToStderr(false);
    fs::path data = fs::temp_directory_path() / "tenrooms-bench-startup";
    double launch = 0, launchFloor = 0, entry = 0, entryFloor = 0;
    int launchPictures = 0, entryPictures = 0, runs = 0;
    for (auto _ : state) {
        fs::remove_all(data);
        auto start = Clock::now();
        tr::SdlOptions options;
        options.headless = true;
        tr::SdlPlatform platform(options);
        tr::Engine engine(platform.Services(), {TR_BUILD_ASSETS, data.string()});
        game::RegisterGameClasses(engine.Registry());
        game::StartGame(engine, tr::Options{});
        engine.Step(1 / 60.0f, true);
        launch += Ms(start);
        launchFloor += bench::SerialDecodeMs(engine, bench::DrawnSprites(engine), &launchPictures);

        start = Clock::now();
        game::GameManager::Instance->StartMission(game::MissionName::Mission1);  // what the card's tap does
        engine.Step(1 / 60.0f, true);
        entry += Ms(start);
        entryFloor += bench::SerialDecodeMs(engine, bench::DrawnSprites(engine), &entryPictures);
        ++runs;
    }
    fs::remove_all(data);
    state.counters["launch_ms"] = launch / runs;
    state.counters["launch_floor_ms"] = launchFloor / runs;
    state.counters["launch_ratio"] = launch / launchFloor;
    state.counters["launch_pictures"] = launchPictures;
    state.counters["entry_ms"] = entry / runs;
    state.counters["entry_floor_ms"] = entryFloor / runs;
    state.counters["entry_ratio"] = entry / entryFloor;
    state.counters["entry_pictures"] = entryPictures;
}
BENCHMARK(BM_StartupAgainstDecodeFloor)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3);

}  // namespace
