// Prefab loading and the per-frame cost of a busy scene.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/runner/Engine.h"
#include "platform/null/NullPlatform.h"
#include "platform/sdl/SdlImageCodec.h"

using namespace tr;

namespace {

// A throw-away asset root holding one prefab of `count` image objects in nested groups.
struct BigPrefab {
    std::filesystem::path root = std::filesystem::temp_directory_path() / "tenrooms-bench-assets";
    // Each group is one parent with 49 images, 50 objects in all, so 1000 gives 20 groups below
    // the root. The division drops any remainder, and a count under 50 leaves the root without
    // children.
    explicit BigPrefab(int count) {
        std::filesystem::create_directories(root / "Prefabs");
        // Skipping files that exist lets the copy succeed over a folder left by an interrupted
        // run.
        std::filesystem::copy(std::string(TR_BUILD_ASSETS) + "/Sprites", root / "Sprites",
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
        std::ofstream out(root / "Prefabs/Big.json");
        out << R"({"name":"Big","components":[{"type":"Canvas"}],"children":[)";
        int groups = count / 50;
        for (int g = 0; g < groups; ++g) {
            // Groups fill rows of ten, 150 apart across and 100 apart in y: group 13 is column 3
            // of row 1, at (-250, -300).
            out << (g ? "," : "") << R"({"name":"G)" << g << R"(","layout":{"position":[)" << (g % 10) * 150 - 700
                << "," << (g / 10) * 100 - 400 << R"(]},"children":[)";
            for (int i = 0; i < 49; ++i)
                out << (i ? "," : "") << R"({"name":"I)" << i << R"(","layout":{"position":[)" << i * 3 << "," << i
                    << R"(],"size":[64,64],"rotation":)" << i << R"(},"components":[{"type":"Image","m_Sprite":"Sprites/Demo/key"}]})";
            out << "]}";
        }
        out << "]}";
    }
    // Both benchmarks declare their BigPrefab before the engine, so the folder is removed only
    // after the engine is gone.
    ~BigPrefab() { std::filesystem::remove_all(root); }
};

// The engine lends only its class registry and scene here; loading goes through the local store
// and reader.
void BM_LoadPrefab1000Objects(benchmark::State& state) {
    Log::SetEchoToStderr(false);
    BigPrefab files(1000);
    SdlImageCodec codec;
    NullPlatform platform(&codec);
    Engine engine(platform.Services(), {files.root.string(), ""});
    for (auto _ : state) {
        // A fresh store each time so the JSON is read and parsed as on a first load.
        AssetStore assets(files.root.string(), &codec);
        PrefabReader reader(engine.Registry(), assets);
        SceneObject* o = reader.Instantiate("Prefabs/Big", engine.GetScene().Root());
        benchmark::DoNotOptimize(o);
        // Destroying and flushing inside the loop keeps objects from piling up between iterations,
        // and makes tear-down part of the measured time.
        engine.GetScene().Destroy(o);
        engine.GetScene().FlushDestroyed();
    }
}
BENCHMARK(BM_LoadPrefab1000Objects)->Unit(benchmark::kMillisecond);

void BM_FrameStep1000Images(benchmark::State& state) {
    Log::SetEchoToStderr(false);
    BigPrefab files(1000);
    SdlImageCodec codec;
    NullPlatform platform(&codec);
    Engine engine(platform.Services(), {files.root.string(), ""});
    engine.Prefabs().Instantiate("Prefabs/Big", engine.GetScene().Root());
    // The first frame runs untimed, which keeps one-off first-frame work out of the result.
    engine.Step(1 / 60.0f);
    for (auto _ : state) engine.Step(1 / 60.0f);  // events, updates, draw list, null render
    state.counters["quads"] = static_cast<double>(engine.LastDrawList().QuadCount());
}
BENCHMARK(BM_FrameStep1000Images)->Unit(benchmark::kMicrosecond);

}  // namespace
