#include "engine/core/StatsLog.h"

#include "engine/core/UtcTime.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/core/Log.h"

namespace tr {
namespace {

namespace fs = std::filesystem;

std::string ErrnoText(int err) { return std::generic_category().message(err); }

std::string EventsPath(const std::string& folder) { return (fs::path(folder) / "events.jsonl").string(); }

// True when the open file is non-empty and its last byte is not a newline, i.e. a crash cut a line.
bool EndsMidLine(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || st.st_size == 0) return false;
    char last = '\n';
    return ::pread(fd, &last, 1, st.st_size - 1) == 1 && last != '\n';
}

}  // namespace

StatsLog::StatsLog(std::string folder) : m_folder(std::move(folder)) {
    if (!m_folder.empty()) m_path = EventsPath(m_folder);
}

void StatsLog::Record(const std::string& name, const std::vector<std::pair<std::string, int>>& params) {
    if (m_path.empty()) return;

    // Keep the caller's parameter order in the file; it reads better than sorted keys.
    nlohmann::ordered_json line;
    line["event"] = name;
    line["params"] = nlohmann::ordered_json::object();
    for (const auto& [key, value] : params) line["params"][key] = value;
    line["time"] = UtcNow("%Y-%m-%dT%H:%M:%SZ");
    std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";

    std::error_code ec;
    fs::create_directories(m_folder, ec);  // a failure here shows up as a failed open below
    // Read access too: the last byte is checked before appending.
    int fd = ::open(m_path.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Warning("Stats: could not open '" + m_path + "' (" + ErrnoText(errno) + "); event '" + name +
                     "' dropped");
        return;
    }
    // A cut line from an earlier crash stays on its own line instead of swallowing this one.
    if (EndsMidLine(fd)) text.insert(text.begin(), '\n');
    // One write per line: appends from O_APPEND land whole, so only a crash mid-write can cut the last line.
    ssize_t n;
    do {
        n = ::write(fd, text.data(), text.size());
    } while (n < 0 && errno == EINTR);
    int err = errno;
    ::close(fd);
    if (n != static_cast<ssize_t>(text.size())) {
        Log::Warning("Stats: could not append to '" + m_path + "' (" +
                     (n < 0 ? ErrnoText(err) : "only " + std::to_string(n) + " of " + std::to_string(text.size()) +
                                                   " bytes written") +
                     "); event '" + name + "' dropped");
    }
}

std::vector<nlohmann::json> StatsLog::ReadAll(const std::string& folder) {
    std::vector<nlohmann::json> events;
    if (folder.empty()) return events;
    std::string path = EventsPath(folder);
    std::error_code ec;
    if (!fs::exists(path, ec)) return events;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Warning("Stats: could not read '" + path + "'");
        return events;
    }
    std::string text;
    for (int lineNo = 1; std::getline(in, text); ++lineNo) {
        if (text.empty()) continue;
        nlohmann::json event = nlohmann::json::parse(text, nullptr, false);
        const char* problem = event.is_discarded()                               ? "not JSON"
                              : !event.is_object() || !event.contains("event") ? "not an event object"
                                                                                 : nullptr;
        if (problem) {
            Log::Warning("Stats: '" + path + "' line " + std::to_string(lineNo) + " is damaged (" + problem +
                         "); skipped");
            continue;
        }
        events.push_back(std::move(event));
    }
    return events;
}

}  // namespace tr
