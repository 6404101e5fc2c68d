// Cost of text labels with the real fonts: re-drawing a label whose text did not change (only its
// cached quads go into the draw list), laying out and rasterising a fresh 40-character line, and a
// label handed a huge unbroken run (damaged or runaway text), which is cut and broken cheaply.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"
#include "engine/ui/FontService.h"
#include "engine/ui/Text.h"
#include "platform/sdl/SdlFonts.h"

namespace {

tr::SdlFonts& Fonts() {
    static tr::SdlFonts fonts;
    return fonts;
}

tr::Text* NewLabel(tr::Scene& scene) {
    tr::Log::SetEchoToStderr(false);
    tr::FontService::SetFonts(&Fonts());
    tr::Text* label = scene.CreateObject("Label")->AddComponent<tr::Text>();
    label->Layout().sizeDelta = {900, 200};
    return label;
}

void RedrawUnchangedLabel(benchmark::State& state) {
    tr::Scene scene;
    tr::Text* label = NewLabel(scene);
    label->SetText("The <b>brass key</b> lies under the <color=#ffcc00>mat</color>, by the door.");
    tr::DrawList list;
    label->Draw(list);  // lays out and rasterises once, outside the measured frames
    for (auto _ : state) {
        list.Clear();
        label->Draw(list);
        benchmark::DoNotOptimize(list.Commands().data());
    }
    state.counters["quads"] = static_cast<double>(list.QuadCount());
}
BENCHMARK(RedrawUnchangedLabel);

// Forty characters, different on every iteration so that no run picture is reused.
void LayOutAndRasteriseFreshLine(benchmark::State& state) {
    const bool japanese = state.range(0) == 1;
    tr::FontService::SetTextLanguage(japanese ? "ja" : "en");
    tr::Scene scene;
    tr::Text* label = NewLabel(scene);
    const std::string stem = japanese ? "鍵はマットの下にあります。扉の横の棚を見てください。古い時計の番号は" : "The brass key lies under the mat, no ";
    tr::DrawList list;
    long n = 0;
    for (auto _ : state) {
        std::string digits = std::to_string(100 + n++ % 900);
        label->SetText(stem + digits);
        list.Clear();
        label->Draw(list);
        benchmark::DoNotOptimize(list.Commands().data());
    }
    tr::FontService::SetTextLanguage("en");
}
BENCHMARK(LayOutAndRasteriseFreshLine)->Arg(0)->Arg(1)->ArgName("japanese")->Unit(benchmark::kMicrosecond);

// Text with no break opportunity, as long as the argument in bytes: labels cut it at their limit,
// and the layout breaks it a character at a time with one measure per kind of character.
void LayOutHugeUnbrokenText(benchmark::State& state) {
    tr::Scene scene;
    tr::Text* label = NewLabel(scene);
    const std::string run(static_cast<std::size_t>(state.range(0)), 'W');
    tr::DrawList list;
    long n = 0;
    for (auto _ : state) {
        label->SetText(run + std::to_string(n++));  // a new text each time: laid out again
        list.Clear();
        label->Draw(list);
        benchmark::DoNotOptimize(list.Commands().data());
    }
    state.counters["quads"] = static_cast<double>(list.QuadCount());
}
BENCHMARK(LayOutHugeUnbrokenText)->Arg(8 << 10)->Arg(1 << 20)->ArgName("bytes")->Unit(benchmark::kMillisecond);

}  // namespace
