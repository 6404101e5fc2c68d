// One drawn frame of a full view, headless through the SDL backend: 200 pictures and 30 labels.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/runner/Engine.h"
#include "platform/sdl/SdlPlatform.h"

using namespace tr;

namespace {

void BM_DrawFullViewHeadless(benchmark::State& state) {
    Log::SetEchoToStderr(false);
    namespace fs = std::filesystem;
    fs::path root = fs::temp_directory_path() / "tenrooms-bench-view";
    fs::create_directories(root / "Prefabs");
    // The engine gets one asset root, so the real sprites are copied next to the generated prefab.
    // Files left by an interrupted run are skipped, where a plain copy would throw.
    fs::copy(std::string(TR_BUILD_ASSETS) + "/Sprites", root / "Sprites",
             fs::copy_options::recursive | fs::copy_options::skip_existing);
    {
        // The enclosing block closes the stream, so the whole prefab is on disk before Instantiate
        // reads it.
        std::ofstream out(root / "Prefabs/View.json");
        const char* sprites[] = {"door", "key", "lamp", "slot", "button", "portrait"};
        out << R"({"name":"View","components":[{"type":"Canvas"}],"children":[)"
            << R"({"name":"Back","layout":{"stretch":true},"components":[{"type":"Image","m_Sprite":"Sprites/Demo/backdrop"}]})";
        // These 199 images and the backdrop make 200 pictures. They fill a grid of 20 columns and
        // 10 rows: i = 0 lands at (-860, -450) and i = 199 at (850, 450).
        for (int i = 0; i < 199; ++i)
            out << R"(,{"name":"I)" << i << R"(","layout":{"position":[)" << (i % 20) * 90 - 860 << "," << (i / 20) * 100 - 450
                << R"(],"size":[80,80]},"components":[{"type":"Image","m_Sprite":"Sprites/Demo/)" << sprites[i % 6] << R"("}]})";
        // Three columns of ten labels, from (-600, -450) to (600, 450). Each has its own number,
        // so the texts differ, and each mixes several scripts.
        for (int i = 0; i < 30; ++i)
            out << R"(,{"name":"L)" << i << R"(","layout":{"position":[)" << (i % 3) * 600 - 600 << "," << (i / 3) * 100 - 450
                << R"(],"size":[560,90]},"components":[{"type":"Text","m_FontSize":30,"m_Text":"Label )" << i
                << R"( — 钥匙 · 鍵 · 열쇠 · Ключ"}]})";
        out << "]}";
    }
    SdlOptions options;
    options.headless = true;
    SdlPlatform platform(options);
    Engine engine(platform.Services(), {root.string(), ""});
    engine.Prefabs().Instantiate("Prefabs/View", engine.GetScene().Root());
    engine.Step(1 / 60.0f, true);  // first frame uploads pictures and rasterises labels
    for (auto _ : state) engine.Step(1 / 60.0f, true);
    // Read after the loop, so it counts the quads of the last frame.
    state.counters["quads"] = static_cast<double>(engine.LastDrawList().QuadCount());
    fs::remove_all(root);
}
BENCHMARK(BM_DrawFullViewHeadless)->Unit(benchmark::kMillisecond);

}  // namespace
