#pragma once
// Command-line options of the game executable.
#include <optional>
#include <string>
#include <vector>

namespace tr {

struct Options {
    bool headless = false;
    int frames = -1;           // stop after this many frames (headless default: run the replay or 1 frame)
    std::string screenshot;    // PNG written after the last frame
    std::string replay;        // replay script to play
    std::optional<unsigned long long> seed;
    std::string dataDir;       // settings and event log; empty: the per-user folder
    bool freshData = false;    // empty the data folder first (tests)
    std::string lang;          // overrides the system language
    bool console = false;      // carry the on-screen log console
    bool checkAssets = false;  // check every asset and exit
    bool dumpSchema = false;   // write the prefab schema and exit
    std::string schemaFile;    // where to write it; empty: standard output
    int monkeySteps = 0;       // play randomly for this many steps
    std::string assetRoot;     // default: "assets" beside the executable
    std::string scene;         // prefab to open as the first scene instead of the game's own
    bool dev = false;          // testers' buttons
    bool inspect = false;      // the designer's live editor (with dev only)
    bool help = false;
    bool version = false;      // print the version and exit
};

/// Parses argv; on a bad option fills error and returns nothing.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);
/// The usage text printed by --help.
const char* UsageText();

}  // namespace tr
