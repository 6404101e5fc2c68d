// Damaged asset files end in one clear log line: no hang, no crash, no gigabytes spent.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/render/PngCheck.h"
#include "tests/support/PrefabHarness.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// PNG stores its lengths and sizes with the highest byte first, so 20 becomes 00 00 00 14.
std::string Be32(std::uint32_t v) {
    return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}

// A small real PNG with one more chunk of the given type right after its header.
std::string PngWithChunk(testing_support::TempAssets& files, const std::string& type) {
    files.Picture("Sprites/base.png", 4, 4);
    std::string png = ReadBytes(fs::path(files.Root()) / "Sprites/base.png");
    // Length, type, 20 data bytes and a zero in the checksum field: 32 bytes in all. The tests
    // below cut the file at offsets counted from this layout.
    std::string chunk = Be32(20) + type + std::string(20, '\x01') + Be32(0);
    // The first 33 bytes are the 8-byte signature and the header chunk of 4 + 4 + 13 + 4 bytes.
    return png.substr(0, 33) + chunk + png.substr(33);
}

// The same PNG, its header claiming another size (the decoder is never to see it).
std::string WithHeaderSize(std::string png, std::uint32_t w, std::uint32_t h) {
    // Width and height follow the signature, the chunk length and the chunk type, 8 + 4 + 4 = 16
    // bytes in. The header's checksum is left as it was.
    return png.replace(16, 8, Be32(w) + Be32(h));
}

struct PictureLimits : ::testing::Test {
    // Must stay declared before assets, which is built from its root folder and codec.
    testing_support::TempAssets files;
    tr::AssetStore assets{files.Root(), &files.Codec()};
};

}  // namespace

// A chunk running past the end of the file once made the decoder read on for ever.
TEST_F(PictureLimits, AChunkCutShortFailsWithOneLineNamingTheFile) {
    const std::string shipped = std::string(TR_BUILD_ASSETS) + "/Sprites/Level01/room_wall_clean.png";
    struct Case {
        std::string name, bytes;
    };
    // 45 bytes hold the whole header and 12 bytes of what follows it.
    std::vector<Case> cases = {{"shipped sprite cut at 45 bytes", ReadBytes(shipped).substr(0, 45)}};
    for (const char* type : {"bKGD", "gAMA", "pHYs", "tEXt", "tIME"}) {
        std::string png = PngWithChunk(files, type);
        // Keeps the header, the chunk's length and type, and 10 of the 20 data bytes it promises.
        cases.push_back({std::string(type) + " cut short", png.substr(0, 33 + 8 + 10)});
    }
    // Here the added chunk is complete, but the file ends right after it.
    cases.push_back({"no closing chunk", PngWithChunk(files, "tEXt").substr(0, 33 + 32)});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        files.Write("Sprites/cut.png", c.bytes);
        // The same name is loaded for each case with other bytes, so a store kept from the case
        // before could answer with an earlier sprite.
        tr::AssetStore store(files.Root(), &files.Codec());
        tr::SpritePtr sprite = store.LoadSprite("Sprites/cut");
        ASSERT_NE(sprite, nullptr) << "the header is whole, so the sprite has its size";
        // Starts after LoadSprite, so the one line counted below comes from HasPixels. Loading
        // reads the header for the size; the pixels are decoded when they are first asked for.
        tr::LogCapture log;
        EXPECT_FALSE(sprite->texture->HasPixels());
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_THAT(log.Lines()[0].message, testing::HasSubstr("sprite 'Sprites/cut' could not be decoded"));
        EXPECT_THAT(log.Lines()[0].message, testing::HasSubstr("cut short"));
    }
}

// Unlike a file cut short, a header with a refused size gives no sprite at all. 8192 by 8192
// passes the limit for a side, but its 67,108,864 pixels exceed the limit for the area, so both
// checks are needed.
TEST_F(PictureLimits, AHeaderAskingForTooManyPixelsIsRefusedBeforeDecoding) {
    files.Picture("Sprites/base.png", 4, 4);
    const std::string png = ReadBytes(fs::path(files.Root()) / "Sprites/base.png");
    struct Case {
        std::uint32_t w, h;
        const char* reason;
    } cases[] = {
        {16384, 16384, "more than 8192 on a side"},
        {8193, 1, "more than 8192 on a side"},
        {1, 0xffffffffu, "more than 8192 on a side"},
        {8192, 8192, "in all"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        const std::string bytes = WithHeaderSize(png, c.w, c.h);
        // The file stays tiny whatever its header claims, so the file size could not warn of the
        // memory needed.
        ASSERT_LT(bytes.size(), 200u);
        files.Write("Sprites/huge.png", bytes);
        tr::AssetStore store(files.Root(), &files.Codec());
        tr::LogCapture log;
        EXPECT_EQ(store.LoadSprite("Sprites/huge"), nullptr);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_THAT(log.Lines()[0].message, testing::HasSubstr("sprite 'Sprites/huge'"));
        EXPECT_THAT(log.Lines()[0].message, testing::HasSubstr(c.reason));

        // The codec refuses it on its own too, whoever calls it.
        tr::DecodedImage out;
        std::string error;
        EXPECT_FALSE(files.Codec().LoadPng((fs::path(files.Root()) / "Sprites/huge.png").string(), out, error));
        EXPECT_THAT(error, testing::HasSubstr(c.reason));
        // Nothing may be left in the output after a refusal.
        EXPECT_TRUE(out.rgba.empty());
    }
    // The largest picture within the limits still passes the check.
    EXPECT_EQ(tr::PictureSizeProblem(tr::kMaxPictureSide, tr::kMaxPicturePixels / tr::kMaxPictureSide), "");
}

// ---- JSON readers ----------------------------------------------------------------------------

TEST(JsonReadLimits, EveryKindOfDamageIsOneLineNamingTheFile) {
    // A reader that calls itself for each level could run out of stack here before it reports
    // anything.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // The expected text carries the line where the reader gave up when the syntax is broken: the
    // first case ends on its second line, hence ":2:". The other cases name no line.
    struct Case {
        const char* name;
        std::string text, expected;
    } cases[] = {
        {"malformed", "{\n  \"a\": ", "Prefabs/X.json:2:"},
        {"number no double holds", "{\"a\": 1e999}", "Prefabs/X.json: malformed JSON: "},
        {"nested 100000 deep", deep, "nest deeper than 8 levels"},
        {"nested one too deep", std::string(9, '[') + std::string(9, ']'), "nest deeper than 8 levels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(tr::ReadJson(c.text, "Prefabs/X.json", error, {.maxDepth = 8}).has_value());
        EXPECT_THAT(error, testing::HasSubstr(c.expected));
        // A line break in the message would split it in the log.
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
    std::string error;
    // Nine levels fail above and eight pass here, which fixes the limit as inclusive. The leading
    // comment shows that the reader accepts comments too.
    auto atLimit = tr::ReadJson("// note\n" + std::string(8, '[') + std::string(8, ']'), "X.json", error, {.maxDepth = 8});
    ASSERT_TRUE(atLimit.has_value()) << error;

    std::vector<std::string> dropped;
    // With droppedKeys set, a value nested too deep is removed and its key reported, and the rest
    // of the document is kept. The outer object is level 1, so "b" and "c", which open a second
    // level, go, while the plain numbers stay.
    auto kept = tr::ReadJson("{\"a\": 1, \"b\": [[1]], \"c\": {\"d\": 2}, \"e\": 3}", "X.json", error,
                             {.maxDepth = 1, .droppedKeys = &dropped});
    ASSERT_TRUE(kept.has_value()) << error;
    EXPECT_EQ(*kept, (nlohmann::json{{"a", 1}, {"e", 3}}));
    EXPECT_THAT(dropped, testing::ElementsAre("b", "c"));
}

// The same damage as above, taken through LoadPrefab: the caller gets null and the log gets one
// line, so the reader's error must not be reported a second time on the way up.
TEST(PrefabLimits, AreRefusedWithOneLineAndNoCrash) {
    struct Case {
        const char* name;
        std::string text, expected;
    } cases[] = {
        {"number no double holds", "{\"name\": \"A\", \"active\": 1e999}", "Prefabs/T.json: malformed JSON"},
        {"JSON nested 100000 deep", std::string(100000, '[') + std::string(100000, ']'), "nest deeper than"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::PrefabHarness h;
        h.files.Write("Prefabs/T.json", c.text);
        tr::LogCapture log;
        EXPECT_EQ(h.assets.LoadPrefab("Prefabs/T"), nullptr);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_THAT(log.Lines()[0].message, testing::HasSubstr(c.expected));
    }
}

// A document built in memory skips the reader's depth limit; the prefab reader bounds its own.
TEST(PrefabLimits, ChildrenNestedTwentyThousandDeepStopAtALimit) {
    testing_support::PrefabHarness h;
    nlohmann::json root = {{"name", "Leaf"}};
    // Built from the innermost node outwards. The move hands the finished part to its new parent;
    // a copy would repeat the whole tree in each of the 20,000 rounds.
    for (int i = 0; i < 20000; ++i) root = {{"name", "N"}, {"children", nlohmann::json::array({std::move(root)})}};
    auto prefab = std::make_shared<tr::Prefab>(tr::Prefab{"Prefabs/Deep", std::move(root)});
    std::vector<std::string> faults;
    // Too much depth is a fault and not a refusal: the upper part of the tree is still built, and
    // the cut is reported once.
    auto built = h.reader.Build(prefab, &faults);
    ASSERT_NE(built, nullptr);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_THAT(faults[0], testing::HasSubstr("nest deeper than 64 levels"));
    int levels = 0;
    for (tr::SceneObject* at = built.get(); at && at->ChildCount() > 0; at = at->Child(0)) ++levels;
    // The loop counts steps down from the root, so 63 steps mean 64 levels, the root included.
    EXPECT_EQ(levels, 63);
}

// 3000000000 is above 2,147,483,647, the largest 32-bit int, and 1e300 is far above what a float
// holds. Converting such values unchecked is undefined in C++, so they have to be caught while
// still doubles.
TEST(PrefabLimits, NumbersOutOfRangeAreFaultsNotCasts) {
    struct Case {
        const char* field;
        const char* value;
        const char* fault;
    } cases[] = {
        {"m_FontSize", "1e10", "whole number out of range"},
        {"m_FontSize", "-1e10", "whole number out of range"},
        {"m_FontSize", "3000000000", "whole number out of range"},
        {"m_FontSize", "12.5", "expected a whole number"},
        {"m_Color", "[1e300, 0, 0, 1]", "expected a colour"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.value);
        testing_support::PrefabHarness h;
        auto faults = h.Faults(std::string("{\"name\": \"A\", \"components\": [{\"type\": \"Text\", \"") + c.field +
                               "\": " + c.value + "}]}");
        ASSERT_EQ(faults.size(), 1u);
        EXPECT_THAT(faults[0], testing::HasSubstr(c.fault));
    }
    testing_support::PrefabHarness h;
    // Both fields are reported, so the first fault does not stop the reading of the rest.
    auto faults = h.Faults("{\"name\": \"A\", \"layout\": {\"position\": [1e300, 0], \"scale\": 1e300}}");
    EXPECT_EQ(faults.size(), 2u);
    // A whole number may be written with a decimal point; 12.5 above fails for its fraction, not
    // for its notation.
    EXPECT_TRUE(h.Faults("{\"name\": \"A\", \"components\": [{\"type\": \"Text\", \"m_FontSize\": 24.0}]}").empty());
}

// ---- The asset root on disk ------------------------------------------------------------------

TEST(AssetRootLimits, ALinkLoopIsSkippedWithALineAndTheOtherFilesListed) {
    testing_support::TempAssets files;
    files.Write("Sounds/click.wav", "x");
    files.Write("Prefabs/A.json", "{}");
    const fs::path root = files.Root();
    // The target is relative to the link's own folder, so each link points at itself and resolving
    // it never ends at a file.
    fs::create_symlink("loop.wav", root / "Sounds/loop.wav");
    fs::create_symlink("loop.json", root / "Prefabs/loop.json");
    tr::AssetStore assets(files.Root(), &files.Codec());
    tr::LogCapture log;
    // ListFolder returns names without the extension, ListTree keeps it. Both must go on past the
    // broken link.
    EXPECT_THAT(assets.ListFolder("Sounds", {".wav"}), testing::ElementsAre("Sounds/click"));
    EXPECT_THAT(assets.ListTree("Prefabs", ".json"), testing::ElementsAre("Prefabs/A.json"));
    EXPECT_EQ(assets.LoadPrefab("Prefabs/loop"), nullptr);
    // One line from each of the three calls above.
    ASSERT_EQ(log.Lines().size(), 3u);
    for (const auto& line : log.Lines()) EXPECT_THAT(line.message, testing::HasSubstr("loop"));
}

namespace {

// Makes a chain of directories below `dir`, each name 200 characters long, by relative steps
// (the whole path is longer than the system lets one call name); returns the deepest one's fd.
int MakeChain(int dir, int levels, std::string& relative) {
    // Twelve levels make a relative path of 12 * 200 + 11 = 2411 characters, which fits in one
    // call on Linux, where the limit is 4096. Two such chains in a row do not.
    const std::string name(200, 'd');
    for (int i = 0; i < levels; ++i) {
        ::mkdirat(dir, name.c_str(), 0755);
        int next = ::openat(dir, name.c_str(), O_RDONLY | O_DIRECTORY);
        // Closes the descriptors opened on the way, but not the one passed in, which stays with
        // the caller. The returned descriptor is the caller's to close as well.
        if (i > 0) ::close(dir);
        dir = next;
        relative += (relative.empty() ? "" : "/") + name;
    }
    return dir;
}

// Goes down first and deletes on the way back, because a directory must be empty before it can be
// removed. Like MakeChain it works one name at a time, as the full path is too long for a single
// call.
void RemoveChain(int dir, int levels) {
    const std::string name(200, 'd');
    if (levels == 0) return;
    int next = ::openat(dir, name.c_str(), O_RDONLY | O_DIRECTORY);
    if (next < 0) return;
    // After the levels below are gone, the link and the file that the test may have put here are
    // removed. At levels without them unlinkat just returns an error.
    RemoveChain(next, levels - 1);
    ::unlinkat(next, "hop", 0);
    ::unlinkat(next, "T.json", 0);
    ::close(next);
    ::unlinkat(dir, name.c_str(), AT_REMOVEDIR);
}

}  // namespace

// When a path cannot be resolved its place cannot be checked: it is refused, not trusted.
TEST(AssetRootLimits, APathThatCannotBeResolvedIsRefused) {
    testing_support::TempFolder outside("outside");
    testing_support::TempAssets files;
    int top = ::open(outside.Path().c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(top, 0);
    std::string first, second;
    // middle lies 12 levels below top and deepest another 12 below that. All three stay open,
    // since the links and the file are made relative to them.
    int middle = MakeChain(top, 12, first);
    int deepest = MakeChain(middle, 12, second);
    int out = ::openat(deepest, "T.json", O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(out, 0);
    // The JSON text is 19 bytes long, and a short write would leave a broken prefab that fails for
    // another reason.
    ASSERT_EQ(::write(out, "{\"name\": \"Outside\"}", 19), 19);
    ::close(out);
    ::symlinkat(first.c_str(), top, "hop");
    ::symlinkat((second + "/T.json").c_str(), middle, "hop");
    fs::create_directories(fs::path(files.Root()) / "Prefabs");
    // The first hop leads from the outside folder to middle, the second from there to T.json. Each
    // link is short enough to follow, while the real path behind them is over 4800 characters.
    fs::create_symlink(outside.Path() / "hop/hop", fs::path(files.Root()) / "Prefabs/T.json");
    // Proves that the prefab can be opened by its path, so the refusal below is not simply a
    // missing file.
    ASSERT_TRUE(std::ifstream(fs::path(files.Root()) / "Prefabs/T.json").good()) << "the system follows the links";

    tr::AssetStore assets(files.Root(), &files.Codec());
    tr::LogCapture log;
    EXPECT_EQ(assets.LoadPrefab("Prefabs/T"), nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);
    // The reason matters as much as the null: the message must name the failed resolution and the
    // prefab that was asked for.
    EXPECT_THAT(log.Lines()[0].message, testing::HasSubstr("cannot be resolved"));
    EXPECT_THAT(log.Lines()[0].message, testing::HasSubstr("'Prefabs/T'"));

    ::close(deepest);
    ::unlinkat(middle, "hop", 0);
    ::close(middle);
    ::unlinkat(top, "hop", 0);
    // 24 is both chains together. The links in top and middle are already gone by now, so middle
    // can be removed as an empty directory.
    RemoveChain(top, 24);
    ::close(top);
}
