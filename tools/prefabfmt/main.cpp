// prefabfmt: writes prefabs in their one text form, or checks that they are in it.
// Usage: prefabfmt [--check] FILE_OR_FOLDER...
//        prefabfmt --compact --assets BUILT_ASSETS FILE_OR_FOLDER...
// --check changes nothing and lists the files that are not in form (exit 1 when there are any).
// --compact first rewrites each prefab into its shortest form with the same meaning (sizes taken
// from the pictures in BUILT_ASSETS/Sprites, anchor and pivot names, no default values).
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/PrefabReader.h"
#include "engine/core/Log.h"
#include "engine/ui/EngineClasses.h"
#include "game/GameRegistry.h"
#include "platform/sdl/SdlImageCodec.h"
#include "tools/prefabfmt/PrefabCompact.h"
#include "tools/prefabfmt/PrefabFormat.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps line endings as they are on disk, which the byte-for-byte comparison in main
// relies on. An empty file reads successfully and is then refused by the parser.
bool ReadFile(const fs::path& p, std::string& out) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

// Writes beside the target and renames over it, so a failed write leaves the old prefab in place.
// The suffix is appended after ".json", so a leftover temporary file is not picked up by a folder
// scan.
bool WriteFile(const fs::path& p, const std::string& text) {
    fs::path tmp = p;
    tmp += ".tmp";
    {
        // The inner scope closes the stream before the rename, which Windows needs; the explicit
        // flush brings write errors out while they can still be reported.
        std::ofstream out(tmp, std::ios::binary);
        if (!(out << text) || !out.flush()) return false;
    }
    std::error_code ec;
    fs::rename(tmp, p, ec);
    return !ec;
}

// "Prefabs/Windows/Window_Bag" for ".../assets/Prefabs/Windows/Window_Bag.json".
std::string AssetPathOf(const fs::path& file) {
    std::string s = fs::absolute(file).lexically_normal().generic_string();
    // The last match counts, so a checkout that itself lies below a folder named Prefabs still
    // gives the path from the innermost one. Making the path absolute first lets a bare file name
    // work from inside that folder.
    std::size_t at = s.rfind("/Prefabs/");
    if (at == std::string::npos) return {};
    s = s.substr(at + 1);
    return s.size() > 5 && s.ends_with(".json") ? s.substr(0, s.size() - 5) : std::string();
}

// Folders are searched recursively for ".json" files, while a path that is not a folder is taken
// as given, whatever its extension; a missing one is reported later, when reading fails.
std::vector<fs::path> Files(const std::vector<std::string>& args) {
    std::vector<fs::path> files;
    for (const std::string& a : args) {
        if (fs::is_directory(a)) {
            for (const auto& e : fs::recursive_directory_iterator(a))
                if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
        } else {
            files.emplace_back(a);
        }
    }
    // Directory iteration has no fixed order, so sorting keeps messages and processing order the
    // same between runs.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

int main(int argc, char** argv) {
    bool check = false, compact = false;
    std::string assetsDir;
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--check") check = true;
        else if (a == "--compact") compact = true;
        else if (a == "--assets" && i + 1 < argc) assetsDir = argv[++i];
        else args.push_back(a);
    }
    // A trailing --assets without a value lands in `args` as a path, so assetsDir stays empty and
    // --compact is refused here. Exit code 2 marks wrong usage, apart from the 1 for failed or
    // unformatted files.
    if (args.empty() || (check && compact) || (compact && assetsDir.empty())) {
        std::fprintf(stderr,
                     "usage: %s [--check] FILE_OR_FOLDER...\n"
                     "       %s --compact --assets BUILT_ASSETS FILE_OR_FOLDER...\n",
                     argv[0], argv[0]);
        return 2;
    }

    tr::SdlImageCodec codec;
    // The reader serves compaction alone, so the other modes do without an assets folder and "."
    // is enough for them.
    tr::AssetStore assets(assetsDir.empty() ? "." : assetsDir, &codec);
    tr::ClassRegistry registry;
    tr::RegisterEngineClasses(registry);
    game::RegisterGameClasses(registry);
    tr::PrefabReader reader(registry, assets);
    tr::Log::SetEchoToStderr(false);  // a refused compaction says why in one line of its own

    int failed = 0;
    std::vector<std::string> outOfForm;
    for (const fs::path& file : Files(args)) {
        std::string text, error;
        prefabfmt::Document doc;
        if (!ReadFile(file, text) || !prefabfmt::ParseDocument(text, doc, error)) {
            std::fprintf(stderr, "%s: %s\n", file.string().c_str(), error.empty() ? "cannot be read" : error.c_str());
            ++failed;
            continue;
        }
        // A refused compaction counts as a failure, but control still goes on to the formatter, so
        // the file can be rewritten in form.
        if (compact) {
            std::string assetPath = AssetPathOf(file);
            if (assetPath.empty()) {
                std::fprintf(stderr, "%s: not below a Prefabs folder, so it cannot be compacted\n", file.string().c_str());
                ++failed;
            } else if (!prefabfmt::CompactDocument(doc, assetPath, reader, error)) {
                std::fprintf(stderr, "%s: %s\n", file.string().c_str(), error.c_str());
                ++failed;
            }
        }
        std::string formatted = prefabfmt::FormatDocument(doc);
        // Files already in form are not touched, which keeps their modification times.
        if (formatted == text) continue;
        if (check) {
            outOfForm.push_back(file.string());
        } else if (!WriteFile(file, formatted)) {
            std::fprintf(stderr, "%s: cannot be written\n", file.string().c_str());
            ++failed;
        }
    }
    if (!outOfForm.empty()) {
        std::string list;
        for (const std::string& f : outOfForm) {
            std::printf("not in prefab form: %s\n", f.c_str());
            list += " " + f;
        }
        std::printf("format with: %s%s\n", argv[0], list.c_str());
    }
    // Failures give 1 in any mode; files out of form are collected under --check alone.
    return failed ? 1 : outOfForm.empty() ? 0 : 1;
}
