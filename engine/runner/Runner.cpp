#include "engine/runner/Runner.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/assets/PrefabSchema.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/runner/AssetCheck.h"
#include "engine/runner/Engine.h"
#include "engine/runner/GesturePointer.h"
#include "engine/runner/Replay.h"
#include "engine/ui/FontService.h"

namespace tr {
namespace {

constexpr float kFixedStep = 1.0f / 60.0f;

std::string DataFolderFor(const Options& o, Platform& p) {
    std::string folder = o.dataDir.empty() && p.system ? p.system->DataFolder() : o.dataDir;
    std::error_code ec;
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    if (!folder.empty() && o.freshData) {
        // Only the game's own files go: the folder may be one the user keeps other things in.
        for (auto& entry : std::filesystem::directory_iterator(folder, ec)) {
            std::string name = entry.path().filename().string();
            if (name == "events.jsonl" || name.rfind("settings.json", 0) == 0) std::filesystem::remove(entry.path(), ec);
        }
    }
    return folder;
}

// One frame; an escaped exception is logged as such and the game goes on.
void SafeStep(Engine& engine, float dt, bool render) {
    try {
        engine.Step(dt, render);
    } catch (const std::exception& e) {
        Log::Write(LogKind::Exception, std::string("uncaught exception in a frame: ") + e.what());
    }
}

// Reads and parses the replay file; prints the reason and returns nothing on failure.
std::optional<ReplayScript> LoadReplay(const std::string& file) {
    std::ifstream in(file);
    if (!in) {
        std::fprintf(stderr, "replay %s: cannot read the file\n", file.c_str());
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto script = ParseReplay(text.str(), file, error);
    if (!script) std::fprintf(stderr, "replay %s\n", error.c_str());
    return script;
}

int RunReplay(const Options& o, ReplayScript script, Engine& engine, GesturePointer& pointer) {
    const ReplayScript expected = script;
    ReplayPlayer player(std::move(script), engine, pointer);
    LogCapture errors;
    SafeStep(engine, kFixedStep, false);  // first runs happen before the first step acts
    while (true) {
        if (!pointer.Busy() && !player.Advance()) break;
        SafeStep(engine, kFixedStep, false);
    }
    if (player.Failed()) {
        std::fprintf(stderr, "replay failed: %s\n", player.Failure().c_str());
        return 1;
    }
    int errorLines = 0;
    for (const LogCapture::Line& line : errors.Lines())
        if ((line.kind == LogKind::Error || line.kind == LogKind::Exception) && !expected.Expects(line.message)) ++errorLines;
    if (errorLines > 0) {
        std::fprintf(stderr, "replay %s: finished, but %d error line(s) were logged\n", o.replay.c_str(), errorLines);
        return 1;
    }
    std::printf("replay %s: passed\n", o.replay.c_str());
    return 0;
}

int RunMonkey(const Options& o, Engine& engine, GesturePointer& pointer, const GameHooks& hooks) {
    LogCapture errors;
    Monkey monkey(engine, pointer, hooks.invariants);
    SafeStep(engine, kFixedStep, false);
    while (monkey.Steps() < o.monkeySteps || pointer.Busy()) {
        if (!pointer.Busy()) monkey.NextStep();
        SafeStep(engine, kFixedStep, false);
        monkey.AfterFrame();
    }
    MonkeyReport& r = monkey.Report();
    for (auto& l : errors.Lines()) {
        if (l.message.rfind(kInvariantBroken, 0) == 0) continue;  // already in the report's own list
        if (l.kind == LogKind::Error || l.kind == LogKind::Exception || l.kind == LogKind::Assert) r.errors.push_back(l.message);
    }
    std::printf("monkey: %d steps, %zu error line(s), %zu broken invariant(s)\n", r.steps, r.errors.size(), r.invariants.size());
    for (auto& e : r.errors) std::printf("  error: %s\n", e.c_str());
    for (auto& i : r.invariants) std::printf("  %s\n", i.c_str());
    return r.errors.empty() && r.invariants.empty() ? 0 : 1;
}

int DumpSchema(const ClassRegistry& registry, const std::string& file) {
    std::string text = PrefabSchema(registry).dump(2) + "\n";
    if (file.empty()) {
        std::fwrite(text.data(), 1, text.size(), stdout);
        return 0;
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
        std::fprintf(stderr, "tenrooms: cannot write the schema to '%s'\n", file.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int Run(const Options& o, Platform platform, const GameHooks& hooks) {
    Random::Seed(o.seed ? *o.seed
                        : static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count()));
    bool toolRun = o.checkAssets || o.dumpSchema;  // neither keeps settings nor an event log
    Engine engine(platform, EngineConfig{o.assetRoot, toolRun ? std::string() : DataFolderFor(o, platform)});
    if (hooks.registerClasses) hooks.registerClasses(engine.Registry());
    if (o.dumpSchema) return DumpSchema(engine.Registry(), o.schemaFile);
    // Glyph forms follow the language shown; the game may change it once it has chosen its texts.
    std::string language = !o.lang.empty() ? o.lang : platform.system ? platform.system->SystemLanguage() : "";
    if (!language.empty()) FontService::SetTextLanguage(language);

    if (o.checkAssets) {
        Log::SetEchoToStderr(false);
        std::vector<std::string> faults = CheckAssets(engine, hooks.checkAssets);
        for (auto& f : faults) std::printf("%s\n", f.c_str());
        std::printf("asset check: %zu fault(s)\n", faults.size());
        return faults.empty() ? 0 : 1;
    }

    GesturePointer pointer(platform.input);
    bool scripted = !o.replay.empty() || o.monkeySteps > 0;
    if (scripted) engine.SetInput(&pointer);

    std::optional<ReplayScript> replay;
    if (!o.replay.empty() && !(replay = LoadReplay(o.replay))) return 2;
    if (replay) ApplyReplaySettings(*replay, engine.Settings());  // before the first scene reads the store
    std::string scene = replay && !replay->scene.empty() ? replay->scene : o.scene;
    if (!scene.empty()) {
        if (!engine.Prefabs().Instantiate(scene, engine.GetScene().Root())) return 2;
    } else if (hooks.startGame) {
        hooks.startGame(engine, o);
    }
    if (hooks.sceneReady) hooks.sceneReady(engine, o);

    int code = 0;
    if (!o.replay.empty()) {
        code = RunReplay(o, std::move(*replay), engine, pointer);
        // With both, the replay leads the way (into a level, say) and the random player goes on from there.
        if (code == 0 && o.monkeySteps > 0) code = RunMonkey(o, engine, pointer, hooks);
    } else if (o.monkeySteps > 0) {
        code = RunMonkey(o, engine, pointer, hooks);
    } else if (o.headless) {
        int frames = o.frames < 0 ? 1 : o.frames;
        for (int i = 0; i < frames; ++i) SafeStep(engine, kFixedStep, false);
    } else {
        ISystem* sys = platform.system;
        double last = sys ? sys->Seconds() : 0;
        int frame = 0;
        auto step = [&]() {
            if (o.frames >= 0 && frame >= o.frames) return false;
            ++frame;
            double now = sys ? sys->Seconds() : last + kFixedStep;
            float dt = static_cast<float>(std::min(0.1, std::max(0.0, now - last)));
            last = now;
            // A hidden window draws nothing; a frame that changed nothing is not drawn: then the
            // loop sleeps until an event or the next frame's time instead of waiting on vsync.
            bool visible = !platform.video || platform.video->IsVisible();
            SafeStep(engine, dt, visible);
            if (engine.LastInput().quit) return false;
            // A drawn frame waits here too when showing it did not wait for the display; a
            // platform that drives the loop itself paces it.
            bool paced = engine.DrewLastStep() && (!platform.video || platform.video->PacesFrames());
            if (!platform.loop && !paced && platform.input && sys) {
                double next = now + (visible ? kFixedStep : 0.1);
                platform.input->WaitForEvents(next - sys->Seconds());
            }
            return true;
        };
        if (platform.loop) {
            platform.loop->Run(step);
        } else {
            while (step()) {
            }
        }
    }
    if (!o.screenshot.empty() && !engine.SaveScreenshot(o.screenshot)) code = code ? code : 1;
    return code;
}

}  // namespace tr
