// Damaged assets and data, one kind per case, each on its own copy of the built assets: the game
// started headless (drawing its first frames) and the asset check both end normally, within a
// time limit, with a log line naming the damage, and the player's progress is still there after.
// The executable runs in a child process, so a crash or a hang fails the case instead of the suite.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/TempFolder.h"

// posix_spawn takes the environment as an argument; passing this one gives the child the same
// variables as the test.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// What a run of the executable left: how it ended and what it wrote.
struct RunResult {
    bool finished = false;  // false: still running at the time limit, killed
    bool exited = false;    // ended by exit rather than a signal
    // The exit status, or -1 when the run was killed, ended by a signal or never started.
    int code = -1;
    // Standard output and standard error together, in the order they reached the log file.
    std::vector<std::string> lines;
};

// Starts the executable with its output sent to logFile, polls until it ends or the limit passes,
// then reads the file back. A failed start is reported as a test failure and returns the default
// result, which has finished false.
RunResult RunGame(const std::vector<std::string>& args, const fs::path& logFile, std::chrono::seconds limit) {
    std::vector<std::string> all{TR_GAME_EXE};
    all.insert(all.end(), args.begin(), args.end());
    // argv only points into the strings of `all`, so that vector must be complete before the
    // pointers are taken and must outlive the spawn.
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The order matters: descriptor 1 is opened on the file first and then duplicated onto 2. Both
    // then share one file offset, so errors and normal output do not overwrite each other.
    posix_spawn_file_actions_addopen(&actions, 1, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    RunResult r;
    int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns the error number itself, with 0 for success.
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << argv[0];
        return r;
    }
    int status = 0;
    auto deadline = std::chrono::steady_clock::now() + limit;
    // With WNOHANG waitpid returns 0 while the child is running, so finished stays false on each
    // such poll and turns true once the child has been reaped.
    while (!(r.finished = waitpid(pid, &status, WNOHANG) == pid)) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            // This wait blocks until the killed child is reaped, so no zombie is left behind.
            // finished stays false, which is how the caller tells a hang from a crash.
            waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // The status is read as an exit only when the child ended by itself; for a signal the code
    // stays -1.
    r.exited = r.finished && WIFEXITED(status);
    r.code = r.exited ? WEXITSTATUS(status) : -1;
    std::ifstream in(logFile);
    for (std::string line; std::getline(in, line);) r.lines.push_back(line);
    return r;
}

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The temporary stream is closed at the end of the statement, so the bytes are in the file before
// the next step reads it. Existing content is replaced.
void WriteFile(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

// Replaces the first occurrence of `from` in the file; fails the case when there is none.
void Replace(const fs::path& p, const std::string& from, const std::string& to) {
    std::string text = ReadFile(p);
    std::size_t at = text.find(from);
    // A fatal assertion leaves only this helper, with the file unchanged; the test body must check
    // HasFatalFailure to stop as well.
    ASSERT_NE(at, std::string::npos) << from << " not in " << p;
    WriteFile(p, text.replace(at, from.size(), to));
}

// Keeps the first `bytes` bytes; a shorter file stays whole. Cutting a PNG at 45 keeps the 8-byte
// signature and the 25-byte IHDR chunk, 33 in all, and 12 bytes of the chunk that follows.
void Cut(const fs::path& p, std::size_t bytes) { WriteFile(p, ReadFile(p).substr(0, bytes)); }

// XOR with a nonzero mask changes the byte whatever its value, for example 0x00 to 0x55, and the
// file keeps its length. A PNG chunk's checksum covers its type and data, so a flip there no
// longer matches the stored one.
void FlipByte(const fs::path& p, std::size_t at) {
    std::string bytes = ReadFile(p);
    ASSERT_LT(at, bytes.size());
    bytes[at] = static_cast<char>(bytes[at] ^ 0x55);
    WriteFile(p, bytes);
}

// The path then exists but holds no file to read, which is a different failure from a missing one.
void ReplaceByFolder(const fs::path& p) {
    fs::remove(p);
    fs::create_directory(p);
}

// Edits the parsed table and writes it back, so the result is still well-formed JSON and only its
// content is damaged. Comments in the source are accepted by the parser but are lost in the
// rewritten file.
void EditTexts(const fs::path& root, const std::function<void(nlohmann::json&)>& edit) {
    fs::path table = root / "Texts/LanguageText.json";
    nlohmann::json doc = nlohmann::json::parse(ReadFile(table), nullptr, true, true);
    edit(doc);
    WriteFile(table, doc.dump(1));
}

// A small, valid PNG whose header claims a picture of w x h.
std::string PngClaiming(std::uint32_t w, std::uint32_t h) {
    // PNG stores its numbers with the highest byte first: 16384 is 0x4000 and becomes 00 00 40 00.
    auto be = [](std::uint32_t v) {
        return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    };
    // The CRC-32 that PNG asks for, one bit at a time. `0u - (c & 1u)` is all ones when the low
    // bit is set and zero otherwise, so the polynomial is applied without a branch.
    auto crc = [](const std::string& data) {
        std::uint32_t c = 0xFFFFFFFFu;
        // Read as unsigned, because a negative char would be sign-extended and disturb the upper
        // bits of c.
        for (unsigned char b : data) {
            c ^= b;
            for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
        }
        return c ^ 0xFFFFFFFFu;
    };
    // The length counts the data alone, while the checksum covers type and data. Both must be
    // right, or a reader could reject the file for its structure before it acts on the claimed
    // size.
    auto chunk = [&](const std::string& type, const std::string& data) {
        return be(static_cast<std::uint32_t>(data.size())) + type + data + be(crc(type + data));
    };
    // Thirteen bytes: width, height, then 8 bits per channel, colour type 6 (RGBA) and the
    // standard compression, filter and no interlacing.
    std::string ihdr = be(w) + be(h) + std::string{8, 6, 0, 0, 0};
    // The explicit length is needed because the literal contains zero bytes, at which a plain C
    // string would end.
    const std::string idat{"\x78\x01\x01\x00\x00\xff\xff\x00\x00\x00\x01", 11};  // no pixels at all
    return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", ihdr) + chunk("IDAT", idat) + chunk("IEND", "");
}

// These paths are relative to the asset folder; each case joins them to the root of its own copy.
constexpr const char* kStart = "Prefabs/Windows/Window_Start.json";
constexpr const char* kCard = "Sprites/Start/card_frame.png";  // drawn on the start window
constexpr const char* kClick = "Sounds/0_click.wav";

// One row of the table: how to do the damage, which text must turn up in the logs, and which of
// the two runs must report it. The name also becomes part of the test's name.
struct Damage {
    const char* name;
    // Matched as a plain substring of a single line.
    const char* named;  // what the log line naming the damage contains
    // Gets the case's own copies of the asset folder and the data folder, before either run
    // starts.
    std::function<void(const fs::path& assets, const fs::path& data)> damage;
    bool inGame = true;    // the game names it while starting (a level's damage shows when it opens)
    bool inCheck = true;   // the asset check lists it as a fault
};

// GoogleTest prints the parameter of a failing case through this operator; without it the message
// would show the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const Damage& d) { return out << d.name; }

// The table is built on the first call, so it is ready when the suite is instantiated during
// static initialization. Rows that leave out the flags expect the damage to be named by both the
// game and the asset check.
const std::vector<Damage>& Damages() {
    static const std::vector<Damage> cases = {
        // Pictures.
        {"SpriteNotAPng", "Sprites/Start/card_frame", [](auto& a, auto&) { WriteFile(a / kCard, "hello"); }},
        {"SpriteEmpty", "Sprites/Start/card_frame", [](auto& a, auto&) { WriteFile(a / kCard, ""); }},
        {"SpriteCutInItsPixels", "Sprites/Start/card_frame", [](auto& a, auto&) { Cut(a / kCard, 300); }},
        {"SpriteWithABadChecksum", "Sprites/Start/card_frame", [](auto& a, auto&) { FlipByte(a / kCard, 40); }},
        {"SpriteMissing", "Sprites/Start/card_frame", [](auto& a, auto&) { fs::remove(a / kCard); }},
        {"SpriteIsAFolder", "Sprites/Start/card_frame", [](auto& a, auto&) { ReplaceByFolder(a / kCard); }},
        {"SpriteCutInsideAHeaderChunk", "Sprites/Start/card_frame", [](auto& a, auto&) { Cut(a / kCard, 45); },
         true, true},
        {"SpriteClaimingAHugePicture", "Sprites/Start/card_frame",
         [](auto& a, auto&) { WriteFile(a / kCard, PngClaiming(16384, 16384)); }},
        // Prefabs.
        {"WindowMalformed", kStart, [](auto& a, auto&) { WriteFile(a / kStart, "{\"name\": "); }},
        {"WindowNotAnObject", kStart, [](auto& a, auto&) { WriteFile(a / kStart, "[1, 2]"); }},
        {"WindowMissing", "Window_Start", [](auto& a, auto&) { fs::remove(a / kStart); }},
        {"WindowIsAFolder", "Window_Start", [](auto& a, auto&) { ReplaceByFolder(a / kStart); }},
        {"WindowFieldOfTheWrongKind", kStart,
         [](auto& a, auto&) { Replace(a / kStart, "\"m_FontSize\": 96", "\"m_FontSize\": \"big\""); }},
        {"WindowUnknownComponent", kStart,
         [](auto& a, auto&) { Replace(a / kStart, "\"type\": \"Text\"", "\"type\": \"NoSuchThing\""); }},
        {"WindowNumberTooLargeForADouble", kStart,
         [](auto& a, auto&) { Replace(a / kStart, "{", "{\"x\": 1e999, "); }, true, true},
        {"WindowFontSizeOutOfRange", kStart,
         [](auto& a, auto&) { Replace(a / kStart, "\"m_FontSize\": 96", "\"m_FontSize\": 1e10"); }, true, true},
        {"WindowChildrenNestedTooDeep", kStart,
         [](auto& a, auto&) {
             // Each round opens an array and an object, so 20000 rounds nest 40000 JSON levels
             // deep. The closing loop runs equally often, which keeps the brackets balanced: the
             // depth is the damage, not the syntax. One round would give [{"name": "d",
             // "children": []}].
             std::string deep;
             for (int i = 0; i < 20000; ++i) deep += "[{\"name\": \"d\", \"children\": ";
             deep += "[]";
             for (int i = 0; i < 20000; ++i) deep += "}]";
             // The deep object goes in front of the window's existing children, which follow the
             // last comma and stay as they were.
             Replace(a / kStart, "\"children\": [", "\"children\": [{\"name\": \"deep\", \"children\": " + deep + "}, ");
         },
         true, true},
        {"LabelTextOfAMegabyte", "Title'",
         [](auto& a, auto&) { Replace(a / kStart, "\"Ten Rooms\"", "\"" + std::string(1 << 20, 'W') + "\""); }},
        {"OverlayMissing", "Prefabs/UIRoot", [](auto& a, auto&) { fs::remove(a / "Prefabs/UIRoot.json"); }},
        {"OverlayMalformed", "Prefabs/UIRoot.json", [](auto& a, auto&) { WriteFile(a / "Prefabs/UIRoot.json", "\xff"); }},
        {"OverlayNumberTooLargeForADouble", "Prefabs/UIRoot.json",
         [](auto& a, auto&) { Replace(a / "Prefabs/UIRoot.json", "{", "{\"x\": 1e999, "); }, true, true},
        {"LevelMalformed", "Prefabs/Missions/Mission1.json",
         [](auto& a, auto&) { WriteFile(a / "Prefabs/Missions/Mission1.json", "{"); }, false},
        {"LevelMissing", "Prefabs/Missions/Mission1.json",
         [](auto& a, auto&) { fs::remove(a / "Prefabs/Missions/Mission1.json"); }, false},
        // The text table.
        {"TextsMalformed", "Texts/LanguageText", [](auto& a, auto&) { WriteFile(a / "Texts/LanguageText.json", "{\"Infos\": ["); }},
        {"TextsEmpty", "Texts/LanguageText", [](auto& a, auto&) { WriteFile(a / "Texts/LanguageText.json", ""); }},
        {"TextsMissing", "Texts/LanguageText", [](auto& a, auto&) { fs::remove(a / "Texts/LanguageText.json"); }},
        {"TextsOfTheWrongShape", "Texts/LanguageText", [](auto& a, auto&) { WriteFile(a / "Texts/LanguageText.json", "{\"Infos\": 5}"); }},
        {"TextsNotStrings", "'200'",
         [](auto& a, auto&) { EditTexts(a, [](nlohmann::json& d) { d["Infos"][0]["Texts"] = {1, 2, 3, 4, 5, 6, 7}; }); }},
        {"TextsRowTooShort", "'200'",
         [](auto& a, auto&) { EditTexts(a, [](nlohmann::json& d) { d["Infos"][0]["Texts"] = {"x"}; }); }},
        {"TextsEntryWithoutId", "'200'",
         [](auto& a, auto&) { EditTexts(a, [](nlohmann::json& d) { d["Infos"][0].erase("ID"); }); }, false},
        {"TextsNumberTooLargeForADouble", "Texts/LanguageText",
         [](auto& a, auto&) { Replace(a / "Texts/LanguageText.json", "{", "{\"x\": 1e999, "); }, true, true},
        {"KeptWordsMalformed", "Texts/KeepTogether.json",
         [](auto& a, auto&) { WriteFile(a / "Texts/KeepTogether.json", "{\"Words\": [["); }},
        // The store links.
        {"LinksMalformed", "Config/StoreLinks", [](auto& a, auto&) { WriteFile(a / "Config/StoreLinks.json", "{{"); }},
        {"LinksMissing", "Config/StoreLinks", [](auto& a, auto&) { fs::remove(a / "Config/StoreLinks.json"); }},
        {"LinksNotAnObject", "Config/StoreLinks", [](auto& a, auto&) { WriteFile(a / "Config/StoreLinks.json", "[]"); }},
        {"LinkNotAWebAddress", "Config/StoreLinks",
         [](auto& a, auto&) { Replace(a / "Config/StoreLinks.json", "https://", "file://"); }},
        {"LinkTooLongToOpen", "Config/StoreLinks",
         [](auto& a, auto&) { Replace(a / "Config/StoreLinks.json", "https://", "https://" + std::string(200000, 'a') + "."); }},
        {"LinksNumberTooLargeForADouble", "Config/StoreLinks",
         [](auto& a, auto&) { Replace(a / "Config/StoreLinks.json", "{", "{\"x\": 1e999, "); }, true, true},
        // Sounds.
        {"SoundNotAWav", kClick, [](auto& a, auto&) { WriteFile(a / kClick, "garbage"); }},
        {"SoundEmpty", kClick, [](auto& a, auto&) { WriteFile(a / kClick, ""); }},
        {"SoundCutShort", kClick, [](auto& a, auto&) { Cut(a / kClick, 100); }},
        {"SoundMissing", "Sounds/3_pickup: missing", [](auto& a, auto&) { fs::remove(a / "Sounds/3_pickup.wav"); }},
        {"SoundsFolderMissing", "Sounds/0_click: missing", [](auto& a, auto&) { fs::remove_all(a / "Sounds"); }},
        {"SoundsWithASymlinkLoop", "Sounds/loop.wav", [](auto& a, auto&) { fs::create_symlink("loop.wav", a / "Sounds/loop.wav"); },
         true, true},
        // The player's data folder (the asset check does not read it).
        {"SettingsMalformed", "settings.json",
         [](auto&, auto& d) { WriteFile(d / "settings.json", "{\"Mission1\": 1, \"Mission2\": 1,"); }, true, false},
        {"SettingsNumberTooLargeForADouble", "settings.json",
         [](auto&, auto& d) { Replace(d / "settings.json", "{", "{\"x\": 1e999, "); }, true, false},
        {"SettingsNestedTooDeep", "settings.json",
         [](auto&, auto& d) {
             // The brackets are balanced and the comma leads on to the first saved level, so the
             // document is still well formed and only its depth is out of bounds.
             Replace(d / "settings.json", "{", "{\"x\": " + std::string(100000, '[') + std::string(100000, ']') + ", ");
         },
         true, false},
    };
    return cases;
}

// Each case gets a new fixture, and with it a temporary folder of its own, so damage from one case
// cannot reach another.
class DamagedAssets : public ::testing::TestWithParam<Damage> {
protected:
    testing_support::TempFolder folder{"damaged"};
    // Members are initialized in the order they are declared, so `folder` must stay above the
    // paths derived from it.
    fs::path assets = folder.Path() / "assets", data = folder.Path() / "data";

    void SetUp() override {
        fs::copy(TR_BUILD_ASSETS, assets, fs::copy_options::recursive);
        fs::create_directories(data);
        // Saved progress is put in place before the damage, because the settings cases edit this
        // file and the others check that it survives.
        WriteFile(data / "settings.json", kProgress);
    }

    // Counts the lines that contain the text, not its occurrences: a line holding it twice adds
    // one.
    static std::size_t Naming(const RunResult& r, const std::string& text) {
        std::size_t n = 0;
        for (const std::string& line : r.lines) n += line.find(text) != std::string::npos;
        return n;
    }
    // Joins the log for failure messages, with each line cut to 300 characters because some cases
    // put very long texts into the assets.
    static std::string All(const RunResult& r) {
        std::string out;
        for (const std::string& line : r.lines) out += line.substr(0, 300) + "\n";
        return out;
    }

    // The test expects each of these levels to read 1 after the run, so the two lists of names
    // must agree.
    static constexpr const char* kProgress = R"({"Mission1": 1, "Mission2": 1, "Mission3": 1})";
};

TEST_P(DamagedAssets, EndsInALineNamingTheDamageWithNoCrashOrHangAndTheProgressKept) {
    const Damage& d = GetParam();
    d.damage(assets, data);
    // A failed assertion in a helper returns only from that helper. Without this check the runs
    // would go on with assets that were never damaged.
    if (HasFatalFailure()) return;
    // Compared as a string, since comparing two char pointers would compare addresses. A row that
    // damages the settings must therefore use exactly this text as `named`.
    const bool dataDamaged = std::string(d.named) == "settings.json";

    RunResult game = RunGame({"--headless", "--frames", "20", "--assets", assets.string(), "--data-dir", data.string(),
                              "--screenshot", (folder.Path() / "shot.png").string()},
                             folder.Path() / "game.log", std::chrono::seconds(60));
    // Checked before `exited`, which is also false for a run killed at the time limit; in the
    // other order a hang would be reported as a crash.
    ASSERT_TRUE(game.finished) << "the game hangs\n" << All(game);
    ASSERT_TRUE(game.exited) << "the game crashes\n" << All(game);
    // Damaged assets do not make the game itself fail: it must still end with 0, whereas the asset
    // check below must end with 1.
    EXPECT_EQ(game.code, 0) << All(game);
    if (d.inGame) {
        EXPECT_GE(Naming(game, d.named), 1u) << "no line names " << d.named << "\n" << All(game);
    }

    if (dataDamaged) {
        // What could be read is gone, but the damaged file is kept beside the new one.
        bool keptAside = false;
        // rfind with position 0 can match only at the start of the name, so any ending after
        // "settings.json.damaged" is accepted.
        for (const auto& entry : fs::directory_iterator(data))
            keptAside |= entry.path().filename().string().rfind("settings.json.damaged", 0) == 0;
        EXPECT_TRUE(keptAside);
    } else {
        // Parsing without exceptions turns malformed text into a discarded value, which is not an
        // object, so the next assertion fails and prints what the file holds.
        nlohmann::json settings = nlohmann::json::parse(ReadFile(data / "settings.json"), nullptr, false);
        ASSERT_TRUE(settings.is_object()) << ReadFile(data / "settings.json");
        // A missing level reads as 0, so lost progress fails here just like a changed value.
        for (const char* level : {"Mission1", "Mission2", "Mission3"}) EXPECT_EQ(settings.value(level, 0), 1) << level;
    }

    // The settings cases end here: the check is given only the asset folder, so it could not find
    // their damage.
    if (!d.inCheck) return;
    RunResult check = RunGame({"--check-assets", "--assets", assets.string()}, folder.Path() / "check.log",
                              std::chrono::seconds(60));
    ASSERT_TRUE(check.finished) << "the asset check hangs\n" << All(check);
    ASSERT_TRUE(check.exited) << "the asset check crashes\n" << All(check);
    // Exit code 1 is the check's answer for assets with faults, so a run that ends with 0 has
    // overlooked the damage.
    EXPECT_EQ(check.code, 1) << All(check);
    EXPECT_GE(Naming(check, d.named), 1u) << "no fault names " << d.named << "\n" << All(check);
}

// Each row's name ends its test's name, as in Kinds/DamagedAssets.<test>/SpriteEmpty. GoogleTest
// needs these names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, DamagedAssets, ::testing::ValuesIn(Damages()),
                         [](const ::testing::TestParamInfo<Damage>& kind) { return std::string(kind.param.name); });

}  // namespace
