// The executable: joins the game to the SDL backend and hands control to the engine's runner.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/runner/AssetRoot.h"
#include "engine/runner/Engine.h"
#include "engine/runner/Runner.h"
#include "game/GameRegistry.h"
#include "game/GameAssetCheck.h"
#include "game/GameInvariants.h"
#include "game/GameStart.h"
#include "game/debug/LiveEditor.h"
#include "game/debug/LogToScreen.h"
#include "platform/sdl/SdlPlatform.h"

// TENROOMS_VERSION and TENROOMS_DATA_FROM_BIN (the installed data folder relative to the
// program's folder) come from the build.

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = tr::ParseOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "tenrooms: %s\n", error.c_str());
        return 2;
    }
    if (options->help) {
        std::printf("%s", tr::UsageText());
        return 0;
    }
    if (options->version) {
        std::printf("tenrooms %s\n", TENROOMS_VERSION);
        return 0;
    }
    if (options->assetRoot.empty())
        options->assetRoot = tr::DefaultAssetRoot(tr::ExecutablePath(argv[0]), TENROOMS_DATA_FROM_BIN);

    tr::SdlOptions sdl;
    sdl.headless = options->headless || options->checkAssets || options->dumpSchema;
    sdl.cutFonts = (std::filesystem::path(options->assetRoot) / "Fonts").string();
    tr::SdlPlatform platform(sdl);
    if (!platform.Ok()) return 3;

    // The live editor saves into the source tree a build names beside its program, else into the
    // served files.
    std::string saveRoot = options->assetRoot;
    if (options->inspect) {
        std::ifstream named(tr::ExecutablePath(argv[0]).parent_path() / "source-assets.txt");
        std::string source;
        std::error_code missing;
        if (std::getline(named, source) && std::filesystem::is_directory(source, missing)) saveRoot = source;
    }

    tr::GameHooks hooks;
    hooks.registerClasses = game::RegisterGameClasses;
    hooks.startGame = game::StartGame;
    hooks.checkAssets = game::CheckGameAssets;
    hooks.invariants = game::GameInvariants();
    hooks.sceneReady = [saveRoot](tr::Engine& engine, const tr::Options& o) {
        if (o.console) engine.GetScene().CreateObject("Console")->AddComponent<game::LogToScreen>();
        if (o.inspect)
            engine.GetScene().CreateObject("LiveEditor")->AddComponent<game::LiveEditor>()->saveRoot = saveRoot;
    };
    return tr::Run(*options, platform.Services(), hooks);
}
