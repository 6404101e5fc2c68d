// A scrolling list: 200 pictures in a masked scroll view, built into a draw list, laid out and hit.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace tr;

namespace {

// A 600 x 800 viewport scrolled half way down a column of 200 rows of 560 x 60.
struct ScrollList {
    Scene scene;
    std::shared_ptr<Texture> texture = std::make_shared<Texture>(64, 64);
    ScrollList() {
        SceneObject* canvas = scene.CreateObject("canvas");
        canvas->AddComponent<Canvas>();
        SceneObject* view = canvas->CreateChild("view");
        view->Layout().sizeDelta = {600, 800};
        view->AddComponent<Image>();
        view->AddComponent<Mask>();
        auto* scroll = view->AddComponent<ScrollView>();
        SceneObject* content = view->CreateChild("content");
        // The anchors span the view's full width and sit on its top edge, and the pivot is the
        // content's own top edge, so the column grows downward as rows are added. With a zero size
        // delta the width is the view's 600, which less 20 of padding on each side leaves the rows
        // 560.
        RectTransform& c = content->Layout();
        c.anchorMin = {0, 1};
        c.anchorMax = {1, 1};
        c.pivot = {0.5f, 1};
        c.sizeDelta = {0, 0};
        auto* group = content->AddComponent<VerticalLayoutGroup>();
        group->m_Spacing = 8;
        group->m_Padding = {20, 20, 20, 20};
        group->m_FitContentHeight = true;
        group->m_ChildControlWidth = true;
        // All rows share one sprite over one texture made in memory, so no picture file is read.
        auto sprite = std::make_shared<Sprite>(Sprite{"Sprites/bench", texture});
        for (int i = 0; i < 200; ++i) {
            SceneObject* row = content->CreateChild("row" + std::to_string(i));
            row->Layout().sizeDelta = {560, 60};
            row->AddComponent<Image>()->SetSprite(sprite);
        }
        scroll->m_Content = content;
        // The layout has to run before the scroll position is set: until then the content has no
        // height, and half of nothing is no scroll. Afterwards it is 200 * 60 + 199 * 8 + 40 =
        // 13632 high, so half of the 12832 beyond the view is 6416.
        UpdateLayoutGroups(scene);
        scroll->SetNormalizedPosition({0, 0.5f});
    }
};

void BM_DrawListOfScrolledList(benchmark::State& state) {
    Log::SetEchoToStderr(false);
    ScrollList list;
    DrawList draw;
    for (auto _ : state) {
        BuildDrawList(list.scene, draw);
        benchmark::DoNotOptimize(draw.Commands().data());
    }
    state.SetItemsProcessed(state.iterations() * 202);
}
BENCHMARK(BM_DrawListOfScrolledList)->Unit(benchmark::kMicrosecond);

void BM_LayoutPhaseOfScrolledList(benchmark::State& state) {
    Log::SetEchoToStderr(false);
    ScrollList list;
    // Nothing changes between passes, so this times a layout that is already settled by the
    // constructor's own pass.
    for (auto _ : state) UpdateLayoutGroups(list.scene);
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_LayoutPhaseOfScrolledList)->Unit(benchmark::kMicrosecond);

void BM_RaycastIntoScrolledList(benchmark::State& state) {
    Log::SetEchoToStderr(false);
    ScrollList list;
    EventSystem events;
    Camera camera = Canvas::MainCamera();
    // With the view centred on the world origin, the 10 units upward matter. The centre lies 6816
    // down the content, in the gap after row 99; ten higher is 6806, which is 54 into that 60 high
    // row, so the ray meets a row.
    Vec2 at = camera.WorldToScreen({0, 10});
    for (auto _ : state) benchmark::DoNotOptimize(events.RaycastTop(list.scene, at, camera));
}
BENCHMARK(BM_RaycastIntoScrolledList)->Unit(benchmark::kMicrosecond);

}  // namespace
