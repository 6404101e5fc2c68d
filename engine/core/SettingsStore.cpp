/*
 * Holds integer settings in a map in memory and mirrors them to one JSON file. The constructor
 * fills the map through Load, and from then on reads are answered from memory while a change ends
 * in Save, which rewrites the whole map to a temporary file and renames it into place. Three flags
 * steer Save: one marks unsaved changes, one postpones writing, and one turns writing off when the
 * existing file could be neither read nor moved aside.
 */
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
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"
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
    // A write may take fewer bytes than asked, so the loop goes on from where it stopped; a call
    // interrupted by a signal is simply repeated.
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
    // Close can still report a write error, so the file counts as written only when this succeeds
    // too.
    if (::close(fd) != 0) {
        error = ErrnoText(errno);
        return false;
    }
    return true;
}

// Makes a finished rename durable; best effort, the file itself is already safe.
void SyncFolder(const std::string& folder) {
    // A rename changes the folder's entries rather than the file's contents, so it is the folder
    // that gets synced.
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Relies on dump throwing for invalid UTF-8 under its default strict error handling.
bool IsValidUtf8(const std::string& s) {
    try {
        (void)nlohmann::json(s).dump();
        return true;
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}

// A piece of text for a log line: at most `limit` bytes, cut at a character boundary.
std::string Shortened(const std::string& text, std::size_t limit) {
    if (text.size() <= limit) return text;
    // With a limit of 40 and a three-byte character at bytes 39 to 41, byte 40 is a continuation
    // byte, so the cut moves back to 39 and the character is left out whole. The dots come on top
    // of the limit.
    std::size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return text.substr(0, cut) + "...";
}

// Dumping the key as JSON adds the quotes and escapes control characters, so a key holding a
// newline still stays on one log line.
std::string Quoted(const std::string& key) {
    return Shortened(nlohmann::json(key).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), 60);
}

// What a top-level value that is not a stored integer is (arrays and objects never get this far).
std::string WhyNotAnInt(const nlohmann::json& v) {
    // ToInt has already refused the value, so an integer here can only be one that does not fit an
    // int.
    if (v.is_number_integer()) return "out of range";
    return Shortened(v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), 40) + ", not an integer";
}

bool ToInt(const nlohmann::json& v, int& out) {
    // Unsigned values must be tested first, because is_number_integer is true for them too:
    // 18446744073709551615 read as int64 would become -1 and pass the range check.
    if (v.is_number_unsigned()) {
        if (v.get<std::uint64_t>() > static_cast<std::uint64_t>(INT_MAX)) return false;
    } else if (v.is_number_integer()) {
        auto n = v.get<std::int64_t>();
        if (n < INT_MIN || n > INT_MAX) return false;
    } else {
        return false;
    }
    out = v.get<int>();
    return true;
}

}  // namespace

SettingsStore::SettingsStore(std::string folder) : m_folder(std::move(folder)) {
    // With no folder m_path stays empty, which is what makes Save return at once.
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
    // Save replaces invalid bytes while dumping, so such a key would come back from the file as a
    // different one.
    if (!IsValidUtf8(key)) {
        Log::Warning("Settings: key " + nlohmann::json(key).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
                     " is not valid UTF-8; not stored");
        return;
    }
    auto [it, added] = m_values.try_emplace(key, value);
    // Setting 3 over a stored 3 costs no disk write, unless an earlier change is still unsaved;
    // then the call goes on to try that save again.
    if (!added && it->second == value && !m_dirty) return;
    it->second = value;
    Save();
}

void SettingsStore::DeleteKey(const std::string& key) {
    // Deleting an absent key still retries a save that is pending.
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
    // Tested before ec, since a missing file may set ec as well and would otherwise be taken for
    // an unreadable one, turning saving off on a first launch.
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

    // Values are integers: anything nested is dropped by the reader, its key noted.
    std::vector<std::string> nested;
    std::string error;
    std::optional<nlohmann::json> doc = ReadJson(text, m_path, error, {.comments = false, .maxDepth = 1, .droppedKeys = &nested});
    if (!doc) {
        // Cuts the path and two more characters off the front of the message, as MoveAside names
        // the path itself. The min keeps substr from throwing when the message is shorter than
        // that.
        MoveAside(error.substr(std::min(error.size(), m_path.size() + 2)));
        return;
    }
    if (!doc->is_object()) {
        MoveAside(std::string("top level is a JSON ") + doc->type_name() + ", not an object");
        return;
    }
    std::vector<std::string> dropped;
    for (const std::string& key : nested) dropped.push_back(Quoted(key) + " (an array or object, not an integer)");
    for (auto it = doc->begin(); it != doc->end(); ++it) {
        int value = 0;
        if (ToInt(it.value(), value))
            m_values[it.key()] = value;
        else
            dropped.push_back(Quoted(it.key()) + " (" + WhyNotAnInt(it.value()) + ")");
    }
    // Runs last because it reports the size of m_values and saves them, so the good values must
    // all be in by now.
    if (!dropped.empty()) KeepGoodValues(dropped);
}

void SettingsStore::KeepGoodValues(const std::vector<std::string>& dropped) {
    constexpr std::size_t kNamed = 10;
    std::string names;
    for (std::size_t i = 0; i < dropped.size() && i < kNamed; ++i) names += (i ? ", " : "") + dropped[i];
    if (dropped.size() > kNamed) names += " and " + std::to_string(dropped.size() - kNamed) + " more";
    std::string aside = AsideName();
    std::error_code ec;
    // The copy has to come before Save, whose rename replaces the file at m_path.
    fs::copy_file(m_path, aside, ec);
    Log::Warning("Settings file '" + m_path + "' has values that are not integers; left out " + names + ", kept the other " +
                 std::to_string(m_values.size()) + (ec ? "; could not copy the old file aside (" + ec.message() + ")"
                                                       : "; the old file is copied to '" + aside + "'"));
    Save();  // the file now holds what the game reads, so the warning is not repeated
}

std::string SettingsStore::AsideName() const {
    std::string base = m_path + ".damaged-" + UtcNow("%Y%m%d-%H%M%S");
    std::string aside = base;
    std::error_code ec;
    // Two files set aside within the same second share a stamp, so the second gets "-1" at the
    // end; a rename onto a taken name would replace the earlier file.
    for (int n = 1; fs::exists(aside, ec) && n < 10000; ++n) aside = base + "-" + std::to_string(n);
    return aside;
}

void SettingsStore::MoveAside(const std::string& reason) {
    std::string aside = AsideName();
    std::error_code ec;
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

void SettingsStore::HoldSaves(bool hold) {
    m_held = hold;
    // Save marks changes as unsaved even while held, so releasing writes once for any number of
    // them and not at all when there were none.
    if (!hold && m_dirty) Save();
}

SettingsStore::~SettingsStore() {
    if (m_held && m_dirty) {
        // Save returns early while the hold is on, so it must be lifted first.
        m_held = false;
        Save();
    }
}

void SettingsStore::Save() {
    if (m_path.empty()) return;
    // Set before the early returns and cleared only after the rename, so a held, failed or stopped
    // save stays pending.
    m_dirty = true;
    if (!m_canSave || m_held) return;

    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : m_values) doc[key] = value;
    std::string text = doc.dump(4, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";

    std::error_code ec;
    fs::create_directories(m_folder, ec);  // a failure here shows up as a failed open below
    std::string temp = m_path + ".tmp";
    std::string error;
    // The contents must be on disk before the rename, or a crash could leave the real name on an
    // incomplete file.
    if (!WriteSynced(temp, text, error)) {
        Log::Error("Settings: could not write '" + temp + "' (" + error + "); '" + m_path +
                   "' keeps its previous values");
        ::unlink(temp.c_str());
        return;
    }
    // A stop here leaves the temporary file in place; the next Load removes it.
    if (m_beforeRename && !m_beforeRename(temp)) return;
    if (::rename(temp.c_str(), m_path.c_str()) != 0) {
        // Copied at once, since building the message could change errno.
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
