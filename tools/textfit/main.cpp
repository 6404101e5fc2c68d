// textfit: lays out every text of the text table, in every language, in the box that shows it and
// prints one line per fault (overflow, a line broken inside a word, a glyph no face has). It
// measures with the faces the game ships: the CJK faces cut into BUILT_ASSETS/Fonts, alone.
// Usage: textfit --assets BUILT_ASSETS [--overlay DIR]...
// Exit code 1 when there is any fault, 2 on a usage error.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/runner/Engine.h"
#include "game/GameRegistry.h"
#include "platform/null/NullPlatform.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlImageCodec.h"
#include "tools/textfit/TextFit.h"

int main(int argc, char** argv) {
    std::string assets;
    std::vector<std::string> overlays;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--assets" && i + 1 < argc) assets = argv[++i];
        else if (a == "--overlay" && i + 1 < argc) overlays.push_back(argv[++i]);
        else assets.clear(), i = argc;
    }
    if (assets.empty()) {
        std::fprintf(stderr, "usage: textfit --assets BUILT_ASSETS [--overlay DIR]...\n");
        return 2;
    }
    tr::SdlImageCodec codec;
    tr::NullPlatform platform(&codec);
    const std::string cut = assets + "/Fonts";
    std::vector<std::string> absent = textfit::MissingCutFaces(cut);
    for (const std::string& name : absent) std::printf("%s/%s: the cut face is missing\n", cut.c_str(), name.c_str());
    if (!absent.empty()) return 1;
    tr::SdlFonts fonts(textfit::ShippedFaces(cut));
    tr::Engine engine(platform.Services(), tr::EngineConfig{assets, "", overlays});
    game::RegisterGameClasses(engine.Registry());
    std::vector<std::string> faults = textfit::CheckTextFit(engine, fonts);
    for (const std::string& line : faults) std::printf("%s\n", line.c_str());
    if (faults.empty()) std::printf("every text fits in every language\n");
    return faults.empty() ? 0 : 1;
}
