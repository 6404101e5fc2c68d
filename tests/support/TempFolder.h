#pragma once
// A fresh, empty folder for one test, removed with everything in it when the test ends.
#include <filesystem>
#include <string>

#include <unistd.h>

namespace testing_support {

class TempFolder {
public:
    explicit TempFolder(const std::string& purpose) {
        static int counter = 0;
        m_path = std::filesystem::temp_directory_path() /
                 ("tenrooms-" + purpose + "-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

}  // namespace testing_support
