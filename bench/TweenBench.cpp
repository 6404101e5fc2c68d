// The tween library's per-frame cost with many tweens running, and the cost of creating and completing them.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

using namespace tr;

namespace {

constexpr int kTweens = 10000;
constexpr int kObjects = 100;

// A hundred objects with an image each, for the tweens to work on.
struct TweenStage {
    Scene scene;
    TweenManager tweens;
    std::vector<SceneObject*> objects;
    std::vector<Image*> images;
    TweenStage() {
        Log::SetEchoToStderr(false);
        TweenManager::SetCurrent(&tweens);
        for (int i = 0; i < kObjects; ++i) {
            objects.push_back(scene.CreateObject("O"));
            images.push_back(objects.back()->AddComponent<Image>());
        }
    }
    ~TweenStage() { TweenManager::SetCurrent(nullptr); }
    // One of the common kinds, chosen by i.
    Tween Make(int i, float duration) {
        SceneObject* o = objects[i % kObjects];
        switch (i % 4) {
            case 0: return tween::MoveAnchored(o, {float(i), 1}, duration);
            case 1: return tween::FadeAlpha(images[i % kObjects], 0, duration);
            case 2: return tween::ScaleTo(o, 2.0f, duration).SetEase(Ease::OutBack);
            default: return tween::RotateTo(o, 360, duration).SetLoops(-1, LoopType::Yoyo);
        }
    }
};

void BM_StepTenThousandRunningTweens(benchmark::State& state) {
    TweenStage stage;
    for (int i = 0; i < kTweens; ++i) stage.Make(i, 1e6f);
    stage.tweens.Step(1 / 60.0f);  // the first step reads the start values
    for (auto _ : state) stage.tweens.Step(1 / 60.0f);
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_StepTenThousandRunningTweens)->Unit(benchmark::kMicrosecond);

void BM_CreateAndCompleteTenThousandTweens(benchmark::State& state) {
    TweenStage stage;
    std::vector<Tween> handles;
    handles.reserve(kTweens);
    for (auto _ : state) {
        handles.clear();
        for (int i = 0; i < kTweens; ++i) handles.push_back(stage.Make(i, 1));
        for (const Tween& t : handles) t.Complete();
        benchmark::DoNotOptimize(stage.tweens.ActiveCount());
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_CreateAndCompleteTenThousandTweens)->Unit(benchmark::kMicrosecond);

}  // namespace
