/*
 * Checks how the system language picks a text column, how the text table and the kept-together
 * words are parsed, and how a live LanguageManager looks texts up. The table tests call static
 * functions and read faults from a LogCapture. The fixture tests write a table into temporary
 * assets, start an engine on the null platform and call Init before the first lookup. The language
 * override is static state, so the fixture clears it before and after each test.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/runner/Engine.h"
#include "engine/ui/Text.h"
#include "game/shell/Extension.h"
#include "game/shell/LanguageManager.h"
#include "platform/null/NullPlatform.h"
#include "tests/support/TempAssets.h"

using namespace game;

// Only the language part of a tag decides: "de-at" gives 2 just as "DE" does, so case does not
// matter either. Languages without a column of their own, and an empty tag, fall back to column 1.
TEST(LanguageColumns, SystemLanguageChoosesTheColumn) {
    struct Case {
        const char* language;
        int column;
    };
    const Case cases[] = {{"zh", 0},    {"zh-cn", 0}, {"zh-tw", 0}, {"zh-hant", 0}, {"en", 1}, {"es", 1},
                          {"it-it", 1}, {"hu", 1},    {"", 1},      {"de-at", 2},   {"ru", 3}, {"fr-ca", 4},
                          {"ja", 5},    {"ko-kr", 6}, {"DE", 2}};
    for (const Case& c : cases) EXPECT_EQ(LanguageManager::ColumnFor(c.language), c.column) << c.language;
}

// Faulty entries cost a warning, not the table: Parse still returns true and keeps two of the four
// entries. The second "201" is dropped, so "Yes" wins over "Again", and "202" is padded with empty
// strings from 2 texts to 7, so every column can be indexed.
TEST(LanguageTable, BrokenAuthoredDataKeepsTheFirstEntryAndEmptyColumns) {
    tr::LogCapture log;
    LanguageInfos infos;
    ASSERT_TRUE(LanguageManager::Parse(R"({"Infos": [
        {"ID": "201", "Texts": ["确定", "Yes", "Ja", "Да", "Oui", "はい", "예"]},
        {"ID": "201", "Texts": ["x", "Again", "x", "x", "x", "x", "x"]},
        {"ID": "202", "Texts": ["取消", "Cancel"]},
        {"Texts": ["no id"]}]})", "Texts/LanguageText.json", infos));
    ASSERT_EQ(infos.Infos.size(), 2u);
    EXPECT_EQ(infos.Infos[0].Texts[1], "Yes");
    EXPECT_EQ(infos.Infos[1].Texts.size(), 7u);
    EXPECT_EQ(infos.Infos[1].Texts[6], "");
    // The index in a message is the place in the authored array, not in the kept result: Infos[3]
    // is named although only two entries survive.
    EXPECT_TRUE(log.Contains("Texts/LanguageText.json: Infos[1]: the id '201' is repeated", tr::LogKind::Warning));
    EXPECT_TRUE(log.Contains("the id '202' has 2 of 7 texts", tr::LogKind::Warning));
    EXPECT_TRUE(log.Contains("Infos[3]: an entry needs a string \"ID\"", tr::LogKind::Warning));
    EXPECT_EQ(log.Count(tr::LogKind::Error), 0);

    tr::LogCapture bad;
    // The newline after the opening bracket puts the missing value on the second line, which is
    // the line number the error must carry.
    EXPECT_FALSE(LanguageManager::Parse("{\"Infos\": [\n  {\"ID\": }\n]}", "Texts/LanguageText.json", infos));
    EXPECT_TRUE(bad.Contains("Texts/LanguageText.json:2:", tr::LogKind::Error));
}

// Damage the JSON library reports in any of its ways is one line naming the file, never an abort.
TEST(LanguageTable, ANumberOrNestingNoReaderTakesIsOneLine) {
    // Two different kinds of damage: 1e999 is beyond the range of a double, and 100000 nested
    // arrays would exhaust a reader that recurses without a limit.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    for (const std::string& text : {std::string("{\"Infos\": [{\"ID\": \"a\", \"Texts\": [1e999]}]}"),
                                    "{\"Infos\": " + deep + "}"}) {
        tr::LogCapture log;
        LanguageInfos infos;
        EXPECT_FALSE(LanguageManager::Parse(text, "Texts/LanguageText.json", infos));
        EXPECT_TRUE(LanguageManager::ParseKeepTogether(text, "Texts/KeepTogether.json", 0).empty());
        // One line from each of the two parse calls, so neither may log a second message for the
        // same damage.
        ASSERT_EQ(log.Lines().size(), 2u);
        EXPECT_TRUE(log.Contains("Texts/LanguageText.json: malformed JSON", tr::LogKind::Error));
        EXPECT_TRUE(log.Contains("Texts/KeepTogether.json: malformed JSON", tr::LogKind::Error));
    }
}

TEST(LanguageTable, TheWordsKeptTogetherAreTheChosenColumns) {
    // The outer array lists columns 0 to 5, so column 6 is just past its end. The 7 in the last
    // column is skipped without losing the word after it.
    const std::string doc = R"(// comments allowed
        {"Words": [["保存", "房间"], [], [], [], [], ["保存", 7, "部屋"]]})";
    struct Case {
        int column;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {0, {"保存", "房间"}}, {1, {}}, {5, {"保存", "部屋"}},  // what is not a string is left out
        {6, {}},                                                 // a column the file does not list
        {-1, {}},
    };
    tr::LogCapture log;
    for (const Case& c : cases) EXPECT_EQ(LanguageManager::ParseKeepTogether(doc, "Texts/KeepTogether.json", c.column), c.words) << c.column;
    EXPECT_EQ(log.Count(tr::LogKind::Error), 0);
    // One text that stops too early and two that are valid JSON of the wrong shape: a root that is
    // no object, and Words that is no array.
    for (const char* broken : {"{\"Words\": ", "[]", "{\"Words\": {}}"}) {
        tr::LogCapture bad;
        EXPECT_TRUE(LanguageManager::ParseKeepTogether(broken, "Texts/KeepTogether.json", 0).empty());
        EXPECT_TRUE(bad.Contains("Texts/KeepTogether.json:", tr::LogKind::Error)) << broken;
    }
}

namespace {

// Member order matters: the platform takes a pointer to the codec of the files, and the engine is
// built from the platform's services. Destruction runs in reverse, so the engine goes first. The
// component is reached through a plain pointer and must not be used once the engine is gone.
struct ShellFixture : ::testing::Test {
    testing_support::TempAssets files;
    tr::NullPlatform platform{&files.Codec()};
    std::unique_ptr<tr::Engine> engine;
    LanguageManager* texts = nullptr;

    // The table and the system language are set before Init. The entry with the ID "Yes" is a
    // decoy that catches a lookup by the name of the enum value instead of its number.
    void Start(const std::string& language) {
        files.Write("Texts/LanguageText.json", R"({"Infos": [
            {"ID": "201", "Texts": ["确定", "Yes", "Ja", "Да", "Oui", "はい", "예"]},
            {"ID": "Yes", "Texts": ["x", "wrong key", "x", "x", "x", "x", "x"]},
            {"ID": "M1_EMPTY", "Texts": ["", "", "", "", "", "", ""]}]})");
        platform.system.language = language;
        LanguageManager::SetLanguageOverride("");
        engine = std::make_unique<tr::Engine>(platform.Services(), tr::EngineConfig{files.Root(), ""});
        texts = engine->GetScene().CreateObject("GameManager")->AddComponent<LanguageManager>();
        texts->Init();
    }
    ~ShellFixture() override { LanguageManager::SetLanguageOverride(""); }
};

}  // namespace

// "ru-ru" selects column 3, where "201" holds the Russian word. The override set afterwards
// changes the current language to 5 without another Init.
TEST_F(ShellFixture, LooksUpTheChosenColumnByTheNumberOfATextId) {
    Start("ru-ru");
    tr::Text* label = engine->GetScene().CreateObject("Label")->AddComponent<tr::Text>();
    Extension::SetText(label, TextID::Yes);
    EXPECT_EQ(label->GetText(), "Да");  // "201", not "Yes"
    LanguageManager::SetLanguageOverride("ja");
    EXPECT_EQ(texts->GetNowLanguage(), 5);
}

TEST_F(ShellFixture, MissingIdsLogEveryTimeAndEmptyTextsAreFound) {
    Start("en");
    // Capturing begins after Start, so the counts below cover the lookups alone.
    tr::LogCapture log;
    // An empty text and a missing id both return "", and only the error line tells them apart. The
    // second lookup of the missing id must log again, hence a count of 2.
    EXPECT_EQ(texts->GetText("M1_EMPTY"), "");
    EXPECT_EQ(log.Count(tr::LogKind::Error), 0);
    EXPECT_EQ(texts->GetText("NOPE"), "");
    EXPECT_EQ(texts->GetText("NOPE"), "");
    EXPECT_EQ(log.Count(tr::LogKind::Error), 2);
    EXPECT_TRUE(log.Contains("Language Not Found", tr::LogKind::Error));
    EXPECT_FALSE(log.Contains("NOPE"));
}
