#include "engine/core/SettingsStore.h"

#include "engine/core/UtcTime.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace tr {
namespace {

namespace fs = std::filesystem;

std::string ErrnoText(int err) { return std::generic_category().message(err); }

// Writes the whole text to a fresh file and syncs it to disk before closing.
bool WriteSynced(const std::string& path, const std::string& text, std::string& error) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = ErrnoText(errno);
        return false;
    }
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = ErrnoText(errno);
            ::close(fd);
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        error = ErrnoText(errno);
        ::close(fd);
        return false;
    }
    if (::close(fd) != 0) {
        error = ErrnoText(errno);
        return false;
    }
    return true;
}

// Makes a finished rename durable; best effort, the file itself is already safe.
void SyncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool IsValidUtf8(const std::string& s) {
    try {
        (void)nlohmann::json(s).dump();
        return true;
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}

// Why a parsed document is not a settings file, or empty when it is; fills values on success.
std::string CheckDocument(const nlohmann::json& doc, std::map<std::string, int>& values) {
    if (!doc.is_object()) return std::string("top level is a JSON ") + doc.type_name() + ", not an object";
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const nlohmann::json& v = it.value();
        std::string where = "value of " + nlohmann::json(it.key()).dump();
        if (v.is_number_unsigned()) {
            if (v.get<std::uint64_t>() > static_cast<std::uint64_t>(INT_MAX))
                return where + " (" + v.dump() + ") is out of range";
        } else if (v.is_number_integer()) {
            auto n = v.get<std::int64_t>();
            if (n < INT_MIN || n > INT_MAX) return where + " (" + v.dump() + ") is out of range";
        } else {
            return where + " is " + v.dump() + ", not an integer";
        }
        values[it.key()] = v.get<int>();
    }
    return {};
}

}  // namespace

SettingsStore::SettingsStore(std::string folder) : m_folder(std::move(folder)) {
    if (m_folder.empty()) return;
    m_path = (fs::path(m_folder) / "settings.json").string();
    Load();
}

int SettingsStore::GetInt(const std::string& key, int defaultValue) const {
    auto it = m_values.find(key);
    return it == m_values.end() ? defaultValue : it->second;
}

bool SettingsStore::HasKey(const std::string& key) const { return m_values.contains(key); }

void SettingsStore::SetInt(const std::string& key, int value) {
    if (!IsValidUtf8(key)) {
        Log::Warning("Settings: key " + nlohmann::json(key).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
                     " is not valid UTF-8; not stored");
        return;
    }
    auto [it, added] = m_values.try_emplace(key, value);
    if (!added && it->second == value && !m_dirty) return;
    it->second = value;
    Save();
}

void SettingsStore::DeleteKey(const std::string& key) {
    if (m_values.erase(key) == 0 && !m_dirty) return;
    Save();
}

void SettingsStore::DeleteAll() {
    m_values.clear();
    Save();
}

void SettingsStore::Load() {
    std::error_code ec;
    fs::remove(m_path + ".tmp", ec);  // left behind by a save that never reached its rename

    fs::file_status st = fs::status(m_path, ec);
    if (st.type() == fs::file_type::not_found) return;
    std::string text;
    bool readable = !ec && fs::is_regular_file(st);
    if (readable) {
        std::ifstream in(m_path, std::ios::binary);
        readable = in.is_open();
        if (readable) text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    if (!readable) {
        Log::Error("Settings: cannot read '" + m_path + "'" + (ec ? " (" + ec.message() + ")" : std::string()) +
                   "; using defaults and not saving changes this session");
        m_canSave = false;
        return;
    }

    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        std::string what = e.what();
        auto close = what.find("] ");
        MoveAside(close == std::string::npos ? what : what.substr(close + 2));
        return;
    }
    std::map<std::string, int> values;
    std::string problem = CheckDocument(doc, values);
    if (!problem.empty()) {
        MoveAside(problem);
        return;
    }
    m_values = std::move(values);
}

void SettingsStore::MoveAside(const std::string& reason) {
    std::string base = m_path + ".damaged-" + UtcNow("%Y%m%d-%H%M%S");
    std::string aside = base;
    std::error_code ec;
    for (int n = 1; fs::exists(aside, ec) && n < 10000; ++n) aside = base + "-" + std::to_string(n);
    fs::rename(m_path, aside, ec);
    if (ec) {
        Log::Error("Settings file '" + m_path + "' is damaged (" + reason + ") and could not be moved to '" + aside +
                   "' (" + ec.message() + "); using defaults and not saving changes this session");
        m_canSave = false;
        return;
    }
    Log::Warning("Settings file '" + m_path + "' is damaged (" + reason + "); moved it to '" + aside +
                 "' and starting with empty settings");
}

void SettingsStore::Save() {
    if (m_path.empty()) return;
    m_dirty = true;
    if (!m_canSave) return;

    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : m_values) doc[key] = value;
    std::string text = doc.dump(4, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";

    std::error_code ec;
    fs::create_directories(m_folder, ec);  // a failure here shows up as a failed open below
    std::string temp = m_path + ".tmp";
    std::string error;
    if (!WriteSynced(temp, text, error)) {
        Log::Error("Settings: could not write '" + temp + "' (" + error + "); '" + m_path +
                   "' keeps its previous values");
        ::unlink(temp.c_str());
        return;
    }
    if (m_beforeRename && !m_beforeRename(temp)) return;
    if (::rename(temp.c_str(), m_path.c_str()) != 0) {
        int err = errno;
        Log::Error("Settings: could not replace '" + m_path + "' with '" + temp + "' (" + ErrnoText(err) +
                   "); it keeps its previous values");
        ::unlink(temp.c_str());
        return;
    }
    SyncFolder(m_folder);
    m_dirty = false;
}

}  // namespace tr
