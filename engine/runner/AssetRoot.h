#pragma once
// Where the executable finds its assets when no folder is given on the command line.
#include <filesystem>
#include <string>

namespace tr {

/// `assets/` beside the executable when it is there (a build folder), else the installed data
/// folder at installedFromBin relative to the executable's folder (e.g. "../share/tenrooms").
/// When neither exists the installed folder is returned, so the asset store names that one.
std::string DefaultAssetRoot(const std::filesystem::path& executable, const std::string& installedFromBin);

/// The running executable's path (from /proc/self/exe, else argv0 made absolute).
std::filesystem::path ExecutablePath(const char* argv0);

}  // namespace tr
