// What a level costs in memory and what entering it costs in time, headless through the SDL
// backend with every frame drawn.
//  - WalkthroughMemory/N: level N's walkthrough from a fresh launch. Counters: the peak resident
//    memory of the run (the process's peak is reset as the run starts), the decoded bytes (RGBA)
//    of the pictures it drew, and the bound they allow (× 1.3 + 40 MB); then the resident memory
//    after going back to the start window, and after handing freed memory back once more.
//  - NextLevelEntry/N: in level N - 1, once its next level's pictures could be decoded ahead
//    (played for a second), the player leaves: the time from leaving to level N's first drawn
//    frame, beside its floor, reading and decoding those pictures serially, measured in the same run,
//    and how many of the pictures drawn were decoded on entering (none, when all were made ahead).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <thread>

#include "bench/DecodeFloor.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/assets/PrefabReader.h"
#include "engine/core/Log.h"
#include "engine/runner/Engine.h"
#include "engine/runner/GesturePointer.h"
#include "engine/runner/Options.h"
#include "engine/runner/Replay.h"
#include "game/GameRegistry.h"
#include "game/GameStart.h"
#include "game/shell/AppConst.h"
#include "game/shell/GameManager.h"
#include "platform/sdl/SdlImageCodec.h"
#include "platform/sdl/SdlPlatform.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point from) { return std::chrono::duration<double, std::milli>(Clock::now() - from).count(); }

/// A line of /proc/self/status in megabytes ("VmRSS", "VmHWM"); 0 when unreadable.
double StatusMB(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(key + ":", 0) == 0) return std::stod(line.substr(key.size() + 1)) / 1024.0;
    return 0;
}

/// Starts the process's peak resident memory afresh from what it holds now (Linux 4.0 on).
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

constexpr float kStep = 1 / 60.0f;

/// The game as the executable starts it, headless, on a fresh data folder.
struct Launch {
    fs::path data;
    std::unique_ptr<tr::SdlPlatform> platform;
    std::unique_ptr<tr::Engine> engine;

    explicit Launch(const std::string& name, const tr::ReplayScript* replay = nullptr)
        : data(fs::temp_directory_path() / ("tenrooms-bench-" + name)) {
        fs::remove_all(data);
        tr::SdlOptions options;
        options.headless = true;
        platform = std::make_unique<tr::SdlPlatform>(options);
        engine = std::make_unique<tr::Engine>(platform->Services(), tr::EngineConfig{TR_BUILD_ASSETS, data.string()});
        game::RegisterGameClasses(engine->Registry());
        if (replay) tr::ApplyReplaySettings(*replay, engine->Settings());
        game::StartGame(*engine, tr::Options{});
    }
    ~Launch() {
        engine.reset();
        platform.reset();
        fs::remove_all(data);
    }
};

std::string WalkthroughFile(int level) {
    std::ostringstream name;
    name << TR_SOURCE_DIR << "/tests/replays/level" << (level < 10 ? "0" : "") << level << "_walkthrough.replay";
    return name.str();
}

void BM_WalkthroughMemory(benchmark::State& state) {
    tr::Log::SetEchoToStderr(false);
    const int level = static_cast<int>(state.range(0));
    std::ifstream in(WalkthroughFile(level));
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    std::optional<tr::ReplayScript> script = tr::ParseReplay(text.str(), WalkthroughFile(level), error);
    if (!script) return state.SkipWithError(error.c_str());
    double peak = 0, pictures = 0, after = 0, afterTrim = 0;
    for (auto _ : state) {
        ResetPeak();
        double pictureBytes = 0;
        {
            Launch run("walkthrough" + std::to_string(level), &*script);
            tr::Engine& engine = *run.engine;
            tr::GesturePointer pointer(run.platform->Services().input);
            engine.SetInput(&pointer);
            // Every picture drawn, counted once; held weakly so that counting keeps none alive.
            std::set<std::weak_ptr<const tr::Texture>, std::owner_less<>> seen;
            auto step = [&] {
                engine.Step(kStep, true);
                for (const tr::SpritePtr& s : bench::DrawnSprites(engine))
                    if (seen.insert(s->texture).second) pictureBytes += 4.0 * s->Width() * s->Height();
            };
            tr::ReplayPlayer player(*script, engine, pointer);
            step();
            while (true) {
                if (!pointer.Busy() && !player.Advance()) break;
                step();
            }
            if (player.Failed()) return state.SkipWithError(player.Failure().c_str());
            peak = StatusMB("VmHWM");
            game::GameManager::Instance->BackToStart();
            for (int i = 0; i < 10; ++i) engine.Step(kStep, true);
            engine.Assets().WaitAhead();
            after = StatusMB("VmRSS");
#if defined(__GLIBC__)
            malloc_trim(0);
#endif
            afterTrim = StatusMB("VmRSS");
        }
        pictures = pictureBytes / (1024.0 * 1024.0);
    }
    state.counters["peak_rss_MB"] = peak;
    state.counters["pictures_drawn_MB"] = pictures;
    state.counters["bound_MB"] = pictures * 1.3 + 40;
    state.counters["peak_over_bound"] = peak / (pictures * 1.3 + 40);
    state.counters["rss_start_window_MB"] = after;
    state.counters["rss_then_trimmed_MB"] = afterTrim;
}

void BM_NextLevelEntry(benchmark::State& state) {
    tr::Log::SetEchoToStderr(false);
    const int level = static_cast<int>(state.range(0));
    const game::MissionName before = *game::MissionFromIndex(level - 2);
    double entry = 0, floor = 0;
    int runs = 0, pictures = 0, decoded = 0;
    for (auto _ : state) {
        Launch run("entry" + std::to_string(level));
        tr::Engine& engine = *run.engine;
        engine.Step(kStep, true);
        game::GameManager::Instance->StartMission(before);
        for (int i = 0; i < 60; ++i) engine.Step(kStep, true);  // the level before, played for a second
        engine.Assets().WaitAhead();
        std::set<const tr::Texture*> ready;  // pictures whose pixels are made or uploaded already
        for (const tr::SpritePtr& s : engine.Assets().LoadedSprites())
            if (s->texture->PixelsReady()) ready.insert(s->texture.get());

        auto start = Clock::now();
        game::GameManager::Instance->GoNext();  // what leaving the room does
        engine.Step(kStep, true);
        entry += Ms(start);
        std::vector<tr::SpritePtr> drawn = bench::DrawnSprites(engine);
        floor += bench::SerialDecodeMs(engine, drawn);
        pictures = static_cast<int>(drawn.size());
        decoded = 0;
        for (const tr::SpritePtr& s : drawn) decoded += ready.count(s->texture.get()) ? 0 : 1;
        ++runs;
    }
    state.counters["entry_ms"] = entry / runs;
    state.counters["entry_floor_ms"] = floor / runs;
    state.counters["entry_ratio"] = entry / floor;
    state.counters["entry_pictures"] = pictures;
    state.counters["entry_decoded"] = decoded;  // of those, the ones decoded as the level was entered
}

// The main thread's share of starting the decoding ahead of a level: reading its prefab (not read
// before), finding the pictures it shows first and loading their sprites. It happens in one frame
// of the level before.
void BM_StartDecodeAhead(benchmark::State& state) {
    tr::Log::SetEchoToStderr(false);
    const std::string prefab = game::AppConst::MissionAsset(*game::MissionFromIndex(static_cast<int>(state.range(0)) - 1));
    tr::SdlImageCodec codec;
    int pictures = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto assets = std::make_unique<tr::AssetStore>(TR_BUILD_ASSETS, &codec);
        tr::ClassRegistry registry;
        tr::PrefabReader reader(registry, *assets);
        state.ResumeTiming();
        assets->DecodeAhead(reader.PicturesShown(prefab));
        state.PauseTiming();
        pictures = static_cast<int>(assets->HeldAhead().size());
        assets.reset();
        state.ResumeTiming();
    }
    state.counters["pictures"] = pictures;
}

/// One benchmark per level whose prefab (and, for the memory, walkthrough) ships.
const bool registered = [] {
    for (int n = 1; n <= 10; ++n) {
        auto mission = game::MissionFromIndex(n - 1);
        std::string file = std::string(TR_BUILD_ASSETS) + "/" + game::AppConst::MissionAsset(*mission) + ".json";
        if (!fs::exists(file)) continue;
        if (fs::exists(WalkthroughFile(n)))
            benchmark::RegisterBenchmark("WalkthroughMemory", BM_WalkthroughMemory)->Arg(n)->Unit(benchmark::kMillisecond)->Iterations(1);
        if (n > 1) benchmark::RegisterBenchmark("StartDecodeAhead", BM_StartDecodeAhead)->Arg(n)->Unit(benchmark::kMillisecond);
        if (n > 1)
            benchmark::RegisterBenchmark("NextLevelEntry", BM_NextLevelEntry)
                ->Arg(n)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(3)
                ->Repetitions(3)
                ->ReportAggregatesOnly(true);
    }
    return true;
}();

}  // namespace
