#pragma once
// A small canvas for the framework's moving pieces: a board with a draggable piece, a desk with a
// lens over a picture, an animated image with five frames of different sizes, and a particle
// effect under a mask. A finger moves through the real event system in steps of 1/64 s.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/runner/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/GameRegistry.h"
#include "platform/null/NullPlatform.h"
#include "tests/support/TempAssets.h"

namespace testing_support {

struct MotionStage {
    static constexpr float kStep = 1 / 64.0f;  // exact in binary, so waits end on a known step

    TempAssets files;
    tr::NullPlatform platform{&files.Codec()};
    std::unique_ptr<tr::Engine> engine;

    /// Builds the stage; `adjust` may change the services first (to draw through a real renderer).
    void Build(const std::function<void(tr::Platform&)>& adjust = {}) {
        files.Picture("Sprites/piece.png", 100, 100, {200, 120, 60, 255});
        files.Picture("Sprites/map.png", 600, 400, {90, 140, 90, 255});
        files.Picture("Sprites/map_big.png", 1200, 800, {60, 110, 60, 255});
        for (int i = 0; i < 5; ++i) files.Picture("Sprites/f" + std::to_string(i) + ".png", 10 + i, 20 + i);
        files.Picture("Sprites/spark.png", 8, 8);
        files.Write("Prefabs/Stage.json", R"({"name": "UIRoot", "components": [{"type": "Canvas"}], "children": [
          {"name": "Board", "layout": {"position": [-500, 0], "size": [800, 600]}, "children": [
            {"name": "Piece", "components": [{"type": "Image", "m_Sprite": "Sprites/piece"},
              {"type": "DragBase", "m_Min": [-300, -200], "m_Max": [300, 200]}]}]},
          {"name": "Desk", "layout": {"position": [450, 0], "size": [600, 400]}, "children": [
            {"name": "Map", "components": [{"type": "Image", "m_Sprite": "Sprites/map"}]},
            {"name": "Window", "layout": {"size": [200, 150]}, "components": [{"type": "Mask"}], "children": [
              {"name": "Big", "components": [{"type": "Image", "m_Sprite": "Sprites/map_big", "m_RaycastTarget": false}]}]},
            {"name": "Lens", "layout": {"size": [200, 150]}, "components": [{"type": "Image", "m_Sprite": "Sprites/piece", "m_Color": "#ffffff20"},
              {"type": "MagnifierBase", "m_MaskTrans": "@Desk/Window", "m_BigPicTrans": "@Desk/Window/Big",
               "m_PixelRate": [2, 2], "m_Min": [-999, -999], "m_Max": [999, 999]}]}]},
          {"name": "Anim", "active": false, "layout": {"position": [0, 400]}, "components": [{"type": "Image", "m_Sprite": "Sprites/piece"},
            {"type": "PlayFrameBySprites", "m_SpriteList": ["Sprites/f0", "Sprites/f1", "Sprites/f2", "Sprites/f3", "Sprites/f4"],
             "m_PlaySpd": 0.125}]},
          {"name": "Clip", "layout": {"position": [0, -300], "size": [200, 100]}, "components": [{"type": "ParticleMask"}], "children": [
            {"name": "Sparks", "components": [{"type": "ParticleEmitter", "m_Sprite": "Sprites/spark", "m_PlayOnAwake": false}]}]}]})");
        tr::Platform services = platform.Services();
        if (adjust) adjust(services);
        engine = std::make_unique<tr::Engine>(services, tr::EngineConfig{files.Root(), ""});
        game::RegisterGameClasses(engine->Registry());
        tr::LogCapture log;
        ASSERT_NE(engine->Prefabs().Instantiate("Prefabs/Stage", engine->GetScene().Root()), nullptr);
        ASSERT_EQ(log.Count(tr::LogKind::Error), 0) << log.Lines()[0].message;
        Frames(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->Step(kStep, false);
    }
    tr::SceneObject* Obj(const std::string& path) { return engine->GetScene().FindPath("UIRoot/" + path); }
    template <class T>
    T* Get(const std::string& path) {
        tr::SceneObject* o = Obj(path);
        return o ? o->GetComponent<T>() : nullptr;
    }
    tr::Vec2 World(const std::string& path) { return Obj(path)->Layout().WorldPosition(); }
    void Pointer(bool down, tr::Vec2 world) { platform.input.SetPointer(down, engine->MainCamera().WorldToScreen(world)); }
    /// A finger pressed at `from`, moved to `to` in `steps` frames, then lifted there.
    void Drag(tr::Vec2 from, tr::Vec2 to, int steps = 8, bool lift = true) {
        Pointer(true, from);
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            Pointer(true, from + (to - from) * (static_cast<float>(i) / steps));
            Frames(1);
        }
        if (!lift) return;
        Pointer(false, to);
        Frames(1);
    }
};

}  // namespace testing_support
