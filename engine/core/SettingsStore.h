#pragma once
// Player settings and progress flags: integers by string key, kept in "settings.json" in one folder.
// Every change is saved at once by writing a temporary file and renaming it over the old one, so a
// crash leaves either the old file or the new one, never a mix. Main thread only.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tr {

class SettingsStore {
public:
    /// Called with the finished, synced temporary file just before it replaces the real one;
    /// returning false stops the save there, as a crash at that moment would.
    using BeforeRenameHook = std::function<bool(const std::string& tempPath)>;

    /// Loads "settings.json" from the folder: a missing file gives an empty store without a word; a
    /// damaged one is moved aside with a warning and the store starts empty; values that are not
    /// integers are left out with a warning naming them and the rest kept (the old file copied
    /// aside). An empty folder string keeps the values in memory only.
    explicit SettingsStore(std::string folder);
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    /// The stored value of the key, or defaultValue when there is none.
    int GetInt(const std::string& key, int defaultValue) const;
    /// True when the key has a stored value.
    bool HasKey(const std::string& key) const;
    /// Stores the value and saves; a key that is not valid UTF-8 is refused with a warning.
    void SetInt(const std::string& key, int value);
    /// Removes the key, if present, and saves.
    void DeleteKey(const std::string& key);
    /// Removes every key and saves.
    void DeleteAll();

    /// While held, changes stay in memory and the file is written once when released (or when the
    /// store goes): the engine holds saves until its first frame is drawn, so a first launch does
    /// not wait on the disk before it shows anything.
    void HoldSaves(bool hold);
    ~SettingsStore();

    /// Full path of the settings file; empty for a memory-only store.
    const std::string& FilePath() const { return m_path; }
    /// Installs the hook run before each save's final rename; an empty function removes it.
    void SetBeforeRenameHook(BeforeRenameHook hook) { m_beforeRename = std::move(hook); }

private:
    void Load();
    void Save();
    bool m_held = false;
    void MoveAside(const std::string& reason);
    void KeepGoodValues(const std::vector<std::string>& dropped);
    std::string AsideName() const;

    std::string m_folder;
    std::string m_path;
    std::map<std::string, int> m_values;
    BeforeRenameHook m_beforeRename;
    bool m_dirty = false;     // memory differs from the file after a failed or stopped save
    bool m_canSave = true;    // false when saving would clobber a file we could not read or move aside
};

}  // namespace tr
