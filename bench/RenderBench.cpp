// Cost of one headless frame: 1,000 textured 64 x 64 quads drawn from 50 textures; and a
// full-screen half-dark mask over the canvas, as a fade or a dark backdrop draws it.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/SdlVideo.h"

namespace {

void RenderThousandQuads(benchmark::State& state) {
    tr::Log::SetEchoToStderr(false);
    tr::SdlPlatform platform{tr::SdlOptions{.headless = true}};
    if (!platform.Ok()) {
        state.SkipWithError("no headless renderer");
        return;
    }
    std::vector<std::shared_ptr<tr::Texture>> textures;
    for (int i = 0; i < 50; ++i) {
        std::vector<tr::Rgba8> pixels(64 * 64);
        for (std::size_t p = 0; p < pixels.size(); ++p) {
            auto alpha = static_cast<std::uint8_t>(p % 2 ? 255 : 160);  // half the texels blend
            pixels[p] = {static_cast<std::uint8_t>(i * 5), static_cast<std::uint8_t>(p), 128, alpha};
        }
        textures.push_back(std::make_shared<tr::Texture>(64, 64, std::move(pixels)));
    }
    tr::DrawList list;
    for (int i = 0; i < 1000; ++i) {
        float x = -940.0f + static_cast<float>((i * 37) % 1820), y = -520.0f + static_cast<float>((i * 53) % 980);
        const tr::Vec2 corners[4] = {{x, y}, {x, y + 64}, {x + 64, y + 64}, {x + 64, y}};
        list.AddQuad(textures[static_cast<std::size_t>(i) % textures.size()], corners, tr::Color::White());
    }
    const tr::Vec2 canvas{1920, 1080};
    platform.Video().Render(list, canvas);  // uploads happen here, outside the measured frames
    for (auto _ : state) platform.Video().Render(list, canvas);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(RenderThousandQuads)->Unit(benchmark::kMillisecond);

// range(0) == 1: one texel differs, so the quad goes through the textured-triangle path as every
// mask did before plain rectangles were filled; the pair shows what filling saves.
void RenderFullScreenMask(benchmark::State& state) {
    tr::Log::SetEchoToStderr(false);
    tr::SdlPlatform platform{tr::SdlOptions{.headless = true}};
    if (!platform.Ok()) {
        state.SkipWithError("no headless renderer");
        return;
    }
    // The plain white 16 x 16 picture the masks stretch, tinted half-transparent black.
    std::vector<tr::Rgba8> texels(256, tr::Rgba8{255, 255, 255, 255});
    if (state.range(0) == 1) texels[0].a = 254;
    auto white = std::make_shared<tr::Texture>(16, 16, std::move(texels));
    tr::DrawList list;
    const tr::Vec2 corners[4] = {{-960, -540}, {-960, 540}, {960, 540}, {960, -540}};
    list.AddQuad(white, corners, tr::Color{0, 0, 0, 0.5f});
    const tr::Vec2 canvas{1920, 1080};
    platform.Video().Render(list, canvas);
    for (auto _ : state) platform.Video().Render(list, canvas);
}
BENCHMARK(RenderFullScreenMask)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
