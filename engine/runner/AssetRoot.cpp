/*
 * Works out the asset folder from where the executable lies.
 */
#include "engine/runner/AssetRoot.h"

namespace tr {

std::string DefaultAssetRoot(const std::filesystem::path& executable, const std::string& installedFromBin) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path bin = executable.parent_path();
    const fs::path beside = bin / "assets";
    if (fs::is_directory(beside, ec)) return beside.string();
    // With no installed path to fall back on, the folder beside the executable is returned
    // although it was not found.
    if (installedFromBin.empty()) return beside.string();
    // Joined as text without touching the disk: /usr/bin with ../share/tenrooms gives
    // /usr/share/tenrooms.
    return (bin / installedFromBin).lexically_normal().string();
}

std::filesystem::path ExecutablePath(const char* argv0) {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) exe = std::filesystem::absolute(argv0 ? argv0 : "", ec);
    return exe;
}

}  // namespace tr
