// A finger working the two drag locks on the null platform: one joystick move (a drag of a cell
// over 10 frames, the release and the settle) and one dial turn (a quarter circle round the
// wheel, the release and the spring-back), through the event system as a player's touch goes.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/runner/Engine.h"
#include "game/GameRegistry.h"
#include "game/framework/RockerBase.h"
#include "game/framework/RouletteBase.h"
#include "platform/null/NullPlatform.h"
#include "platform/sdl/SdlImageCodec.h"

namespace {

namespace fs = std::filesystem;

// Both benchmarks play on this one prefab, rewritten on each call. The JSON positions and sizes
// are repeated as plain numbers in the gestures below: the knob at (-400, 0), the wheel at (200,
// 0). Moving either object here means changing them there too.
fs::path Assets() {
    fs::path root = fs::temp_directory_path() / "tenrooms-bench-draglocks";
    fs::create_directories(root / "Prefabs");
    std::ofstream(root / "Prefabs/DragLocks.json") << R"({"name": "UIRoot", "components": [{"type": "Canvas"}], "children": [
      {"name": "Lamp", "layout": {"position": [400, 300], "size": [80, 80]}, "components": [{"type": "Image"}]},
      {"name": "Reset", "layout": {"position": [400, 100], "size": [120, 120]}, "components": [{"type": "Image"}]},
      {"name": "Knob", "layout": {"position": [-400, 0], "size": [120, 120]}, "components": [{"type": "Image"},
        {"type": "RockerBase", "m_TipLightImage": "@Lamp", "m_ResetTrigger": "@Reset", "m_CorrectKey": "5210"}]},
      {"name": "P0", "layout": {"position": [600, 0], "size": [96, 120]}, "components": [{"type": "Text"}]},
      {"name": "P1", "layout": {"position": [700, 0], "size": [96, 120]}, "components": [{"type": "Text"}]},
      {"name": "Wheel", "layout": {"position": [200, 0], "size": [520, 520]}, "components": [{"type": "Image"},
        {"type": "RouletteBase", "m_ResetTrigger": "@Reset", "m_Texts": ["@P0", "@P1"], "m_CorrectKey": "19"}]}]})";
    return root;
}

// Member order matters: the platform takes the codec's address and the engine takes the platform's
// services, so each must be built before its user and, in reverse order, outlive it.
struct Stage {
    tr::SdlImageCodec codec;
    tr::NullPlatform platform{&codec};
    tr::Engine engine{platform.Services(), {Assets().string(), ""}};

    Stage() {
        tr::Log::SetEchoToStderr(false);
        // The prefab names RockerBase and RouletteBase by type string, so the classes are
        // registered before it is instantiated.
        game::RegisterGameClasses(engine.Registry());
        engine.Prefabs().Instantiate("Prefabs/DragLocks", engine.GetScene().Root());
        engine.Step(1 / 60.0f, false);
    }
    // The pointer is set in screen coordinates, hence the conversion from canvas ones. Each call
    // also runs one whole frame, so the number of calls sets how long a gesture lasts.
    void At(bool down, tr::Vec2 canvas) {
        platform.input.SetPointer(down, engine.MainCamera().WorldToScreen(canvas));
        engine.Step(1 / 60.0f, false);
    }
};

// One iteration is a whole gesture, not a frame: 11 pressed positions, one release and 20 settling
// frames make 32 steps.
void BM_JoystickMoveAndSettle(benchmark::State& state) {
    Stage stage;
    auto* lock = stage.engine.GetScene().FindPath("UIRoot/Knob")->GetComponent<game::RockerBase>();
    float dir = 1;
    for (auto _ : state) {
        // Right and back again, so the knob never reaches the grid's edge.
        tr::Vec2 from = tr::Vec2{-400, 0} + lock->m_RegionPos - lock->m_DefaultPos;
        // The press lands at i = 0 and the finger then moves 7 units a frame, reaching 70 at i =
        // 10. The release repeats that last point, so it adds no movement of its own.
        for (int i = 0; i <= 10; ++i) stage.At(true, from + tr::Vec2{dir * 7.0f * i, 0});
        stage.At(false, from + tr::Vec2{dir * 70, 0});
        for (int i = 0; i < 20; ++i) stage.engine.Step(1 / 60.0f, false);
        // The prefab's m_CorrectKey has four characters, so resetting at three keeps a key that
        // grows by one a move from reaching full length.
        if (lock->m_myKey.size() >= 3) lock->Btn_Reset();
        dir = -dir;
        benchmark::DoNotOptimize(lock->m_myKey);
    }
}

void BM_DialQuarterTurnAndSpringBack(benchmark::State& state) {
    Stage stage;
    auto* lock = stage.engine.GetScene().FindPath("UIRoot/Wheel")->GetComponent<game::RouletteBase>();
    for (auto _ : state) {
        // 19 positions, 5 degrees apart, run from -20 to 70 degrees. At i = 4 the angle is 0 and
        // the finger is at (400, 0), 200 units from the centre and inside the wheel's half-width
        // of 260.
        for (int i = 0; i <= 18; ++i) {
            float a = (-20.0f + 5.0f * i) * std::numbers::pi_v<float> / 180.0f;
            stage.At(true, tr::Vec2{200, 0} + tr::Vec2{std::cos(a), std::sin(a)} * 200.0f);
        }
        // 1.22 radians is about 69.9 degrees, practically the last dragged angle, so letting go
        // hardly turns the wheel.
        stage.At(false, tr::Vec2{200, 0} + tr::Vec2{std::cos(1.22f), std::sin(1.22f)} * 200.0f);
        for (int i = 0; i < 10; ++i) stage.engine.Step(1 / 60.0f, false);
        lock->Btn_Reset();
        benchmark::DoNotOptimize(lock->m_nowIndex);
    }
}

BENCHMARK(BM_JoystickMoveAndSettle)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DialQuarterTurnAndSpringBack)->Unit(benchmark::kMicrosecond);

}  // namespace
