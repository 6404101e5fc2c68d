// A held finger scratching a 1024 x 1024 surface for 120 frames, headless through the SDL backend.
// The surface hands the renderer only the rectangle its dabs changed; the baseline plays the same
// frames and also re-sends the whole texture after each of a frame's two dabs, as a surface that
// uploads everything after every dab would.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/runner/Engine.h"
#include "engine/ui/RawImage.h"
#include "game/GameRegistry.h"
#include "game/framework/UIDETB.h"
#include "platform/null/NullPlatform.h"
#include "platform/sdl/SdlImageCodec.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/SdlVideo.h"

namespace {

namespace fs = std::filesystem;

fs::path Assets() {
    fs::path root = fs::temp_directory_path() / "tenrooms-bench-scratch";
    if (fs::exists(root / "Prefabs/Scratch.json")) return root;
    fs::create_directories(root / "Sprites");
    fs::create_directories(root / "Prefabs");
    tr::DecodedImage img{1024, 1024, {}};
    img.rgba.resize(1024 * 1024 * 4);
    for (int i = 0; i < 1024 * 1024; ++i) {
        img.rgba[i * 4 + 0] = static_cast<std::uint8_t>(i % 251);
        img.rgba[i * 4 + 1] = 120;
        img.rgba[i * 4 + 2] = 80;
        img.rgba[i * 4 + 3] = 255;
    }
    tr::SdlImageCodec().SavePng((root / "Sprites/wall.png").string(), img);
    std::ofstream(root / "Prefabs/Scratch.json") << R"({"name": "UIRoot", "components": [{"type": "Canvas"}], "children": [
      {"name": "Wall", "layout": {"size": [1024, 1024]}, "components": [{"type": "RawImage", "m_Texture": "Sprites/wall"},
        {"type": "UIDETB", "m_DrawShape": "Circle"}]}]})";
    return root;
}

void Scratch(benchmark::State& state, bool wholeUploads) {
    tr::Log::SetEchoToStderr(false);
    tr::SdlOptions options;
    options.headless = true;
    tr::SdlPlatform platform(options);
    tr::NullInput finger;  // a scripted pointer instead of SDL's events
    for (auto _ : state) {
        state.PauseTiming();
        tr::Engine engine(platform.Services(), {Assets().string(), ""});
        engine.SetInput(&finger);
        game::RegisterGameClasses(engine.Registry());
        engine.Prefabs().Instantiate("Prefabs/Scratch", engine.GetScene().Root());
        engine.Step(1 / 60.0f, true);  // first frame: the surface sets up and uploads once
        auto* surface = engine.GetScene().FindPath("UIRoot/Wall")->GetComponent<game::UIDETB>();
        std::shared_ptr<tr::Texture> texture = surface->NowTex();
        state.ResumeTiming();
        // A finger circling over the surface, one position a frame.
        for (int frame = 0; frame < 120; ++frame) {
            float a = frame * 0.1f;
            tr::Vec2 at{std::cos(a) * 350, std::sin(a * 1.3f) * 350};
            finger.SetPointer(true, engine.MainCamera().WorldToScreen(at));
            engine.Step(1 / 60.0f, true);
            if (wholeUploads)
                for (int dab = 0; dab < 2; ++dab) {
                    texture->MarkAllDirty();
                    platform.Video().Upload(*texture);
                }
        }
        benchmark::DoNotOptimize(texture->uploads);
        state.counters["uploaded_MB"] = static_cast<double>(texture->uploadedPixels) * 4 / 1e6;
        state.PauseTiming();
        finger.SetPointer(false, {0, 0});
        engine.Step(1 / 60.0f, false);
        state.ResumeTiming();
    }
}

void BM_ScratchChangedRectangles(benchmark::State& state) { Scratch(state, false); }
void BM_ScratchWholeTextureEveryDab(benchmark::State& state) { Scratch(state, true); }
BENCHMARK(BM_ScratchChangedRectangles)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ScratchWholeTextureEveryDab)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
