#pragma once
// What the fuzz harnesses share: a private scratch folder, writing an input there as a file, and a
// quiet log (the damaged inputs log on nearly every run).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace fuzz {

/// A folder of this process's own, made on first use and removed at exit.
inline const std::filesystem::path& Scratch() {
    struct Folder {
        std::filesystem::path path;
        Folder() {
            tr::Log::SetEchoToStderr(false);
            std::string name = "tenrooms-fuzz-XXXXXX";
            std::string pattern = (std::filesystem::temp_directory_path() / name).string();
            if (::mkdtemp(pattern.data())) path = pattern;
        }
        ~Folder() {
            std::error_code ec;
            if (!path.empty()) std::filesystem::remove_all(path, ec);
        }
    };
    static Folder folder;
    return folder.path;
}

/// Writes the input as a file below the scratch folder and returns its full path.
inline std::string WriteInput(const std::string& relative, const std::uint8_t* data, std::size_t size) {
    std::filesystem::path file = Scratch() / relative;
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return file.string();
}

inline std::string AsText(const std::uint8_t* data, std::size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

}  // namespace fuzz
