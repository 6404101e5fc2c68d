/*
 * Exercises a store of integer settings held in memory and saved as a JSON object in
 * settings.json. Most tests follow one path: put values or raw text into a temporary folder, open
 * a store on it, then open another store or parse the file to see what really reached the disk.
 * Where log output matters during loading, the log capture is created before the store, since
 * loading happens in the constructor. Tests share nothing but the fixture code, as each has its
 * own folder.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "tests/support/TempFolder.h"
#include "engine/core/SettingsStore.h"

namespace fs = std::filesystem;

namespace {

// A fresh, empty folder for one test, removed with everything in it afterwards.
class SettingsStoreTest : public testing::Test {
protected:
    void SetUp() override { m_folder = m_temp.Path(); }

    std::string Folder() const { return m_folder.string(); }
    std::string SettingsPath() const { return (m_folder / "settings.json").string(); }

    // Binary mode keeps the bytes unchanged, which the byte for byte comparisons rely on. A file
    // that can't be opened reads as an empty string rather than failing here.
    static std::string ReadText(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void WriteSettingsText(const std::string& text) const {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before a test opens a store on the file.
        std::ofstream(SettingsPath(), std::ios::binary) << text;
    }
    // Files in the folder whose names start with the prefix.
    std::vector<fs::path> FilesStartingWith(const std::string& prefix) const {
        // Paths are gathered before returning, so a caller may delete the files while looping over
        // the result. Directory order is unspecified, so callers must not depend on it.
        std::vector<fs::path> out;
        // With a start position of 0, rfind can match only at the beginning of the name, which
        // makes it a prefix test.
        for (const auto& e : fs::directory_iterator(m_folder))
            if (e.path().filename().string().rfind(prefix, 0) == 0) out.push_back(e.path());
        return out;
    }

    // gtest builds a new fixture object for each test, so this member gives each one a separate
    // folder.
    testing_support::TempFolder m_temp{"settings"};

    fs::path m_folder;
};

TEST_F(SettingsStoreTest, ValuesPersistAcrossInstances) {
    {
        tr::SettingsStore store(Folder());
        store.SetInt("music_volume", 7);
        store.SetInt("rooms_unlocked", 3);
        store.SetInt("rooms_unlocked", 4);
        // The lowest 32-bit int is written as a subtraction because 2147483648 does not fit in an
        // int, so negating it would not be an int expression.
        store.SetInt("negative", -2147483647 - 1);
        store.SetInt("to_delete", 1);
        store.DeleteKey("to_delete");
    }
    tr::SettingsStore again(Folder());
    EXPECT_EQ(again.GetInt("music_volume", 0), 7);
    EXPECT_EQ(again.GetInt("rooms_unlocked", 0), 4);
    EXPECT_EQ(again.GetInt("negative", 0), -2147483647 - 1);
    EXPECT_FALSE(again.HasKey("to_delete"));
    // Three keys remain: music_volume, rooms_unlocked (written twice, stored once) and negative.
    // The deleted key must be gone from the file, not just hidden by the store.
    EXPECT_EQ(nlohmann::json::parse(ReadText(SettingsPath())).size(), 3u);
}

TEST_F(SettingsStoreTest, MissingKeysGiveTheDefaultAndAMissingFileIsSilent) {
    tr::LogCapture log;
    tr::SettingsStore store(Folder());
    EXPECT_FALSE(store.HasKey("hints"));
    EXPECT_EQ(store.GetInt("hints", 5), 5);
    EXPECT_EQ(store.GetInt("hints", -1), -1);
    // Storing 0 checks that presence is separate from value: the key now exists, and the default
    // of 5 must no longer be returned.
    store.SetInt("hints", 0);
    EXPECT_TRUE(store.HasKey("hints"));
    EXPECT_EQ(store.GetInt("hints", 5), 0);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SettingsStoreTest, DeleteAllIsPersisted) {
    {
        tr::SettingsStore store(Folder());
        store.SetInt("a", 1);
        store.SetInt("b", 2);
        store.DeleteAll();
        EXPECT_FALSE(store.HasKey("a"));
    }
    tr::SettingsStore again(Folder());
    EXPECT_FALSE(again.HasKey("a"));
    EXPECT_FALSE(again.HasKey("b"));
    // Clearing leaves a file holding an empty object, not a missing file.
    EXPECT_EQ(nlohmann::json::parse(ReadText(SettingsPath())), nlohmann::json::object());
}

TEST_F(SettingsStoreTest, SaveIsCompleteBeforeTheRename) {
    tr::SettingsStore store(Folder());
    store.SetInt("a", 1);
    std::string seenTemp;
    nlohmann::json tempContents;
    // The hook runs after the temporary file is written and before it replaces settings.json.
    // Returning true lets the rename go ahead, while false stops it, as the next tests use.
    store.SetBeforeRenameHook([&](const std::string& tempPath) {
        seenTemp = tempPath;
        // Passing false for exceptions makes a half-written file parse to a discarded value, so
        // the comparison below fails instead of an exception leaving the hook.
        tempContents = nlohmann::json::parse(ReadText(tempPath), nullptr, false);
        return true;
    });
    store.SetInt("b", 2);
    // The temporary file sits in the same folder as the target, so the rename stays within one
    // file system. If the hook never ran, the empty path would fail this check.
    EXPECT_EQ(fs::path(seenTemp).parent_path(), m_folder);
    EXPECT_EQ(tempContents, (nlohmann::json{{"a", 1}, {"b", 2}}));
    EXPECT_FALSE(fs::exists(seenTemp));
}

TEST_F(SettingsStoreTest, InterruptedSaveLeavesTheOldValuesReadable) {
    {
        tr::SettingsStore store(Folder());
        store.SetInt("volume", 3);
        store.SetInt("room", 1);
        // By now volume 3 and room 1 are on disk. The hook stays set until the store is destroyed,
        // so neither later change can reach settings.json.
        store.SetBeforeRenameHook([](const std::string&) { return false; });
        store.SetInt("volume", 9);
        store.DeleteKey("room");
        EXPECT_EQ(store.GetInt("volume", 0), 9);  // memory keeps the newest values
    }
    tr::LogCapture log;
    tr::SettingsStore again(Folder());
    EXPECT_EQ(again.GetInt("volume", 0), 3);
    EXPECT_EQ(again.GetInt("room", 0), 1);
    EXPECT_TRUE(log.Lines().empty()) << "an interrupted save must not look like a damaged file";
    EXPECT_TRUE(FilesStartingWith("settings.json.damaged").empty());
    // The next save after the interruption must write everything still pending.
    again.SetInt("volume", 4);
    tr::SettingsStore third(Folder());
    EXPECT_EQ(third.GetInt("volume", 0), 4);
    EXPECT_EQ(third.GetInt("room", 0), 1);
}

TEST_F(SettingsStoreTest, StoppedSaveIsRetriedEvenWhenTheValueIsUnchanged) {
    tr::SettingsStore store(Folder());
    store.SetBeforeRenameHook([](const std::string&) { return false; });
    store.SetInt("volume", 5);
    store.SetBeforeRenameHook({});
    // Memory already holds 5, so a store that skipped unchanged values without remembering the
    // stopped save would leave nothing on disk for the new instance to read.
    store.SetInt("volume", 5);
    EXPECT_EQ(tr::SettingsStore(Folder()).GetInt("volume", 0), 5);
}

TEST_F(SettingsStoreTest, FailedWriteIsLoggedAndKeepsMemoryValues) {
    // A regular file stands where the folder should be, so no path beneath it can be created and
    // the save must fail.
    fs::path blocker = m_folder / "not_a_folder";
    std::ofstream(blocker) << "x";
    tr::LogCapture log;
    tr::SettingsStore store(blocker.string());
    store.SetInt("volume", 6);
    EXPECT_EQ(store.GetInt("volume", 0), 6);
    EXPECT_EQ(log.Count(tr::LogKind::Error), 1);
    EXPECT_TRUE(log.Contains((blocker / "settings.json").string(), tr::LogKind::Error));
}

struct DamagedCase {
    const char* name;
    const char* contents;
    const char* reason;  // text the warning must carry to say where the file went wrong
};
// gtest finds this by argument type, so it has to stay in the same namespace as DamagedCase. It
// makes failures show the case name instead of the struct's raw contents.
void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

class SettingsStoreDamagedTest : public SettingsStoreTest, public testing::WithParamInterface<DamagedCase> {};

TEST_P(SettingsStoreDamagedTest, IsMovedAsideWarnedAboutAndTheStoreStartsEmpty) {
    const DamagedCase& c = GetParam();
    WriteSettingsText(c.contents);
    tr::LogCapture log;
    tr::SettingsStore store(Folder());

    EXPECT_FALSE(store.HasKey("volume"));
    // The truncated case has a readable "good" entry before the cut. Values from a file that fails
    // to parse must not be partly kept.
    EXPECT_FALSE(store.HasKey("good"));
    auto aside = FilesStartingWith("settings.json.damaged-");
    // An assert rather than an expect, because aside[0] is read below and would be out of bounds
    // on an empty list.
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_THAT(aside[0].filename().string(), testing::MatchesRegex(R"(settings\.json\.damaged-[0-9]{8}-[0-9]{6})"));
    EXPECT_EQ(ReadText(aside[0]), c.contents) << "the damaged file must be kept byte for byte";
    // Loading a damaged file writes no replacement; settings.json comes back with the next save.
    EXPECT_FALSE(fs::exists(SettingsPath()));

    ASSERT_EQ(log.Count(tr::LogKind::Warning), 1);
    EXPECT_TRUE(log.Contains(SettingsPath(), tr::LogKind::Warning));
    EXPECT_TRUE(log.Contains(aside[0].string(), tr::LogKind::Warning));
    EXPECT_TRUE(log.Contains(c.reason, tr::LogKind::Warning)) << log.Lines()[0].message;

    store.SetInt("volume", 2);
    EXPECT_EQ(tr::SettingsStore(Folder()).GetInt("volume", 0), 2);
    // The new save must leave the copy set aside untouched.
    EXPECT_EQ(ReadText(aside[0]), c.contents);
}

INSTANTIATE_TEST_SUITE_P(SettingsStore, SettingsStoreDamagedTest,
                         testing::Values(DamagedCase{"Garbage", "\x01\xff garbage", "line 1"},
                                         DamagedCase{"Truncated", "{\n  \"good\": 1,\n  \"volume\": 4", "line 3"},
                                         DamagedCase{"Empty", "", "line 1"},
                                         DamagedCase{"Array", "[1, 2, 3]", "not an object"},
                                         DamagedCase{"NumberNoDoubleHolds", "{\"good\": 1, \"volume\": 1e999}",
                                                     "number overflow"}),
                         [](const auto& param) { return std::string(param.param.name); });

// One bad value costs only itself: the other keys survive, the old file is copied aside and the
// cleaned file is written back so the next start is quiet.
TEST_F(SettingsStoreTest, BadValuesAreLeftOutAndTheRestKept) {
    // Valid JSON of 200000 characters. Code that walked or printed it recursively could exhaust
    // the stack, so the expected message gives only the kind of value.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    struct Case {
        const char* name;
        std::string value;
        // Bounds matter here: 4294967296 is 2 to the power 32 and would become 0 if cut to 32
        // bits, while -2147483649 is one below the lowest int. 1e10 is a whole number, but its
        // exponent makes the parser treat it as floating point, hence the printed 10000000000.0.
        const char* reason;
    } cases[] = {
        {"string", "\"loud\"", "(\"loud\", not an integer)"},
        {"fraction", "0.5", "(0.5, not an integer)"},
        {"too large", "4294967296", "(out of range)"},
        {"too small", "-2147483649", "(out of range)"},
        {"whole float", "1e10", "(10000000000.0, not an integer)"},
        {"empty array", "[]", "(an array or object, not an integer)"},
        {"object", "{\"a\": 1}", "(an array or object, not an integer)"},
        {"nested 100000 deep", deep, "(an array or object, not an integer)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears settings.json and the copy set aside by the previous case, so the count of one
        // copy below holds for each case.
        for (const auto& p : FilesStartingWith("settings.json")) fs::remove(p);
        const std::string contents = "{\"good\": 1, \"volume\": " + c.value + ", \"unlocked\": 3}";
        WriteSettingsText(contents);
        {
            tr::LogCapture log;
            tr::SettingsStore store(Folder());
            EXPECT_EQ(store.GetInt("good", 0), 1);
            EXPECT_EQ(store.GetInt("unlocked", 0), 3);
            EXPECT_FALSE(store.HasKey("volume"));
            ASSERT_EQ(log.Lines().size(), 1u);
            const std::string& line = log.Lines()[0].message;
            EXPECT_EQ(log.Lines()[0].kind, tr::LogKind::Warning);
            EXPECT_THAT(line, testing::HasSubstr("\"volume\" " + std::string(c.reason)));
            EXPECT_THAT(line, testing::Not(testing::HasSubstr("\"good\"")));
            EXPECT_LT(line.size(), 600u) << "a huge value is not copied into the log";
        }
        auto aside = FilesStartingWith("settings.json.damaged-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadText(aside[0]), contents) << "the old file is kept byte for byte";

        // Reloading must be silent, which shows that the file was rewritten without the bad value.
        tr::LogCapture again;
        tr::SettingsStore reloaded(Folder());
        EXPECT_EQ(reloaded.GetInt("unlocked", 0), 3);
        EXPECT_TRUE(again.Lines().empty());
    }
}

TEST_F(SettingsStoreTest, ManyBadValuesAreNamedUpToALimit) {
    std::string contents = "{\"good\": 1";
    for (int i = 0; i < 25; ++i) contents += ", \"bad" + std::to_string(i) + "\": \"x\"";
    // The null entry brings the bad values to 26, so "and 16 more" means ten are named. Its
    // 5000-letter key could not appear whole in a message under 1000 characters.
    contents += ", \"" + std::string(5000, 'a') + "\": null}";
    WriteSettingsText(contents);
    tr::LogCapture log;
    tr::SettingsStore store(Folder());
    EXPECT_EQ(store.GetInt("good", 0), 1);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_THAT(log.Lines()[0].message, testing::HasSubstr("and 16 more"));
    EXPECT_LT(log.Lines()[0].message.size(), 1000u);
}

TEST_F(SettingsStoreTest, DamagedTwiceKeepsBothCopies) {
    WriteSettingsText("first damage");
    { tr::SettingsStore store(Folder()); }
    WriteSettingsText("second damage");
    { tr::SettingsStore store(Folder()); }
    std::vector<std::string> contents;
    for (const auto& p : FilesStartingWith("settings.json.damaged-")) contents.push_back(ReadText(p));
    // The second copy must not overwrite the first, even when the two loads follow each other at
    // once. Order is ignored because directory listing has none.
    EXPECT_THAT(contents, testing::UnorderedElementsAre("first damage", "second damage"));
}

TEST_F(SettingsStoreTest, UnicodeAndQuotedKeysRoundTrip) {
    // Covers multi-byte text, characters JSON must escape, and the empty string, which is a valid
    // JSON key.
    const std::vector<std::string> keys = {"clé_été", "ключ", "部屋_3", "emoji_🔑", "say \"hi\"", "back\\slash",
                                           "tab\tand\nnewline", ""};
    {
        tr::SettingsStore store(Folder());
        for (std::size_t i = 0; i < keys.size(); ++i) store.SetInt(keys[i], static_cast<int>(i) + 10);
    }
    tr::SettingsStore again(Folder());
    // Values start at 10 and differ by key, so a mix-up between keys or a fallback to -1 shows up.
    for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(again.GetInt(keys[i], -1), static_cast<int>(i) + 10) << keys[i];
}

TEST_F(SettingsStoreTest, KeyThatIsNotUtf8IsRefusedAndDoesNotSpoilTheFile) {
    tr::LogCapture log;
    tr::SettingsStore store(Folder());
    store.SetInt("good", 1);
    // The byte 0xFF never occurs in UTF-8, and nlohmann's dump throws on such text by default, so
    // one accepted key could block saving the rest.
    store.SetInt("bad\xff", 2);
    EXPECT_FALSE(store.HasKey("bad\xff"));
    EXPECT_EQ(log.Count(tr::LogKind::Warning), 1);
    log.Clear();
    tr::SettingsStore again(Folder());
    EXPECT_EQ(again.GetInt("good", 0), 1);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SettingsStoreTest, EmptyFolderKeepsValuesInMemoryOnly) {
    tr::SettingsStore store("");
    store.SetInt("volume", 3);
    EXPECT_EQ(store.GetInt("volume", 0), 3);
    EXPECT_TRUE(store.FilePath().empty());
    // A relative path: with an empty folder name, a stray temporary file would land in the working
    // directory.
    EXPECT_FALSE(fs::exists("settings.json.tmp"));
}

}  // namespace

TEST_F(SettingsStoreTest, HeldSavesAreWrittenOnceOnReleaseOrWhenTheStoreGoes) {
    {
        tr::SettingsStore store(Folder());
        store.HoldSaves(true);
        store.SetInt("Mission1", 1);
        store.SetInt("Sound", 0);
        EXPECT_FALSE(fs::exists(SettingsPath()));  // nothing on the disk yet
        // The default of 1 differs from the stored 0, so the answer can only come from the held
        // value.
        EXPECT_EQ(store.GetInt("Sound", 1), 0);     // but the store answers with it
        store.HoldSaves(false);
        EXPECT_EQ(nlohmann::json::parse(ReadText(SettingsPath())), nlohmann::json({{"Mission1", 1}, {"Sound", 0}}));
        store.HoldSaves(true);
        store.SetInt("Mission2", 1);
    }  // gone while held: written then
    EXPECT_EQ(tr::SettingsStore(Folder()).GetInt("Mission2", 0), 1);
}
