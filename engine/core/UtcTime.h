#pragma once
// The current time in UTC, formatted with strftime (file-name stamps, event times).
#include <ctime>
#include <string>

namespace tr {

inline std::string UtcNow(const char* strftimeFormat) {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[64];
    std::size_t n = std::strftime(buf, sizeof buf, strftimeFormat, &tm);
    return std::string(buf, n);
}

}  // namespace tr
