// The prefab formatter: one text form, reached in one pass, that keeps every value and the file's
// leading comment, and refuses what it could not keep.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/prefabfmt/PrefabFormat.h"

using prefabfmt::FormatText;

namespace {

// A refusal is reported here but does not stop the test; the caller then goes on with whatever is
// in out, normally an empty text.
std::string Format(const std::string& text) {
    std::string out, error;
    EXPECT_TRUE(FormatText(text, out, error)) << error;
    return out;
}

// The last argument lets the parser skip the leading comment. Plain nlohmann::json keeps object
// keys sorted, so two texts compare equal whatever order their keys were written in, which leaves
// the formatter free to move them.
nlohmann::json Values(const std::string& text) { return nlohmann::json::parse(text, nullptr, true, true); }

// Known keys come out in a fixed order at every level: name before layout, anchor before size,
// type before the fields. The unknown "extra" goes last with its own keys unsorted, z still ahead
// of a.
TEST(PrefabFormat, WritesTheOneForm) {
    const std::string messy = R"(// The header stays,   
   // trimmed.

{"children": [{"layout": {"size": [30,
    40], "anchor": "top-left"}, "name": "K"}], "components": [{"m_Sprite": "Sprites/x", "type": "Image"}],
 "layout": {"stretch": true}, "active": false, "name": "R", "extra": {"z": 1, "a": [true, null, "✓"]}})";
    // The entries of components and children get lines of their own even when they are short,
    // while other values stay on one line if they fit.
    EXPECT_EQ(Format(messy), R"(// The header stays,
// trimmed.
{
  "name": "R",
  "active": false,
  "layout": {"stretch": true},
  "components": [
    {"type": "Image", "m_Sprite": "Sprites/x"}
  ],
  "children": [
    {"name": "K", "layout": {"anchor": "top-left", "size": [30, 40]}}
  ],
  "extra": {"z": 1, "a": [true, null, "✓"]}
}
)");
}

TEST(PrefabFormat, OneFormatIsFinalAndKeepsEveryValue) {
    // The list alone is 108 characters, and 118 with its "m_Tips" key, so any indent beyond two
    // columns pushes it over the 120 limit and forces a break.
    std::string longList = R"(["Sprites/Level01/hint_01", "Sprites/Level01/hint_02", "Sprites/Level01/hint_03", "Sprites/Level01/hint_04"])";
    const std::string cases[] = {
        R"({"name": "R"})",
        // Too long for one line: one element per line, at every depth.
        R"({"name": "R", "components": [{"type": "Level", "m_Tips": )" + longList +
            R"(, "m_Chat": [{"m_Lines": [{"i": 1, "t": "A"}, {"i": 0.25, "t": "B"}]}]}]})",
        // Deeper than three levels never goes on one line, however short.
        R"({"name": "R", "components": [{"type": "T", "m_A": [[[[1]]]], "m_E": {}, "m_F": []}]})",
        // Numbers keep their spelling: whole, fraction, negative, exponent.
        R"({"name": "R", "layout": {"position": [-0.5, 1e-05], "rotation": 2.0, "scale": 3}})",
        // Unknown keys stay where they were, after the known ones.
        R"({"zeta": 1, "name": "R", "alpha": 2, "children": [{"prefab": "Prefabs/P", "name": "I"}]})",
    };
    for (const std::string& c : cases) {
        std::string once = Format(c);
        // Formatting its own output must change nothing, otherwise files would keep changing from
        // run to run.
        EXPECT_EQ(Format(once), once) << once;
        EXPECT_EQ(Values(once), Values(c)) << once;
        for (std::istringstream lines(once); !lines.eof();) {
            std::string line;
            std::getline(lines, line);
            // size() counts bytes, so a character outside ASCII would use up more than one of the
            // 120.
            EXPECT_LE(line.size(), 120u) << line;
        }
    }
}

TEST(PrefabFormat, RefusesWhatItCouldNotKeep) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"// top\n{\n  \"name\": \"R\", // here\n  \"active\": true\n}\n", "line 3: a comment inside the document would be lost"},
        {"{\n  \"name\": \"R\",\n  /* block */ \"active\": true\n}\n", "line 3: a comment inside"},
        {"{\n  \"name\": \"R\",\n}\n", "line 3: malformed JSON"},
        {"[1, 2]\n", "a prefab is one JSON object"},
        {"// only a comment\n", "malformed JSON"},
    };
    for (const Case& c : cases) {
        std::string out = "untouched", error;
        EXPECT_FALSE(FormatText(c.text, out, error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        // A refusal must leave the output as it was, so a caller cannot mistake half a result for
        // a formatted one.
        EXPECT_EQ(out, "untouched");
    }
}

// Runs the formatter over the real prefabs: the result has to be final after one pass and hold the
// same values as the file on disk.
TEST(PrefabFormat, EveryShippedPrefabStaysAsItIsWhenFormattedAgain) {
    int files = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(TR_SOURCE_DIR "/assets/Prefabs")) {
        if (e.path().extension() != ".json") continue;
        std::ifstream in(e.path());
        std::stringstream text;
        text << in.rdbuf();
        std::string once = Format(text.str());
        EXPECT_EQ(Format(once), once) << e.path();
        EXPECT_EQ(Values(once), Values(text.str())) << e.path();
        ++files;
    }
    // Without this, a folder with no prefabs in it would pass without checking anything.
    EXPECT_GT(files, 0);
}

}  // namespace
