#pragma once
// Tween test stage: a scaled, offset frame with a box carrying an image and a label.
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace testing_support {

using namespace tr;

// A scaled, offset frame holding a box with an image and a label, so anchored, local and world
// positions all differ: box anchored (10, 10) = local (-90, -40) = world (-130, -60).
struct Stage {
    Scene scene;
    TweenManager tweens;
    SceneObject* frame;
    SceneObject* box;
    Image* image;
    Text* label;
    Stage() {
        TweenManager::SetCurrent(&tweens);
        frame = scene.CreateObject("Frame");
        frame->Layout().anchoredPosition = {50, 20};
        frame->Layout().scale = {2, 2};
        frame->Layout().sizeDelta = {200, 100};
        box = scene.CreateObject("Box", frame);
        box->Layout().anchorMin = box->Layout().anchorMax = {0, 0};
        box->Layout().anchoredPosition = {10, 10};
        image = box->AddComponent<Image>();
        label = box->AddComponent<Text>();
    }
    ~Stage() { TweenManager::SetCurrent(nullptr); }
    void Steps(int n, float dt) {
        for (int i = 0; i < n; ++i) tweens.Step(dt);
    }
};

}  // namespace testing_support
