/*
 * Checks an event log kept as one JSON object per line in events.jsonl. Record appends a line with
 * the event's name, params and a UTC time, and the static ReadAll turns the file back into a list
 * of events. The tests go through both, or write and read the raw file themselves where the exact
 * bytes matter. Trouble with the file shows up as log warnings, so tests that count them start a
 * LogCapture before the call in question.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Log.h"
#include "tests/support/TempFolder.h"
#include "engine/core/StatsLog.h"

namespace fs = std::filesystem;

namespace {

// A fresh, empty folder for one test, removed with everything in it afterwards.
class StatsLogTest : public testing::Test {
protected:
    void SetUp() override { m_folder = m_temp.Path(); }

    std::string Folder() const { return m_folder.string(); }
    std::string EventsPath() const { return (m_folder / "events.jsonl").string(); }
    std::string ReadText() const {
        std::ifstream in(EventsPath(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Replaces the whole file. The temporary stream closes at the end of the statement, so the
    // text is on disk before a test goes on.
    void WriteText(const std::string& text) const { std::ofstream(EventsPath(), std::ios::binary) << text; }

    testing_support::TempFolder m_temp{"stats"};

    fs::path m_folder;
};

TEST_F(StatsLogTest, EventsAreAppendedInOrderWithTheirParams) {
    tr::LogCapture log;
    {
        // The block ends this log's life before the next one opens the same folder, as between two
        // runs of the game. The second must add to the file, not start it anew.
        tr::StatsLog stats(Folder());
        stats.Record("mission_finished", {{"mission_index", 3}, {"seconds", 95}});
        stats.Record("hint_used", {});
    }
    tr::StatsLog later(Folder());
    later.Record("mission_started", {{"mission_index", -4}});

    auto events = tr::StatsLog::ReadAll(Folder());
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0]["event"], "mission_finished");
    EXPECT_EQ(events[0]["params"], (nlohmann::json{{"mission_index", 3}, {"seconds", 95}}));
    EXPECT_EQ(events[1]["event"], "hint_used");
    // No params are stored as an empty object, not as null or a missing key, so readers can look
    // inside without a check.
    EXPECT_EQ(events[1]["params"], nlohmann::json::object());
    EXPECT_EQ(events[2]["event"], "mission_started");
    EXPECT_EQ(events[2]["params"]["mission_index"], -4);
    for (const auto& e : events)
        EXPECT_THAT(e["time"].get<std::string>(),
                    testing::MatchesRegex(R"([0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}Z)"));

    std::string text = ReadText();
    // Three events make three newlines, the last one at the very end: each record closes its own
    // line, and the next can simply be appended.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3);
    EXPECT_EQ(text.back(), '\n');
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(StatsLogTest, LinesAlreadyThereAreNeverRewritten) {
    // The odd spacing is deliberate. Parsing and writing the line again would normalise it, and
    // the byte comparison below would notice.
    const std::string before = "{ \"event\" : \"old\",   \"params\": {} }\n";
    WriteText(before);
    tr::StatsLog(Folder()).Record("new", {{"n", 1}});
    std::string text = ReadText();
    EXPECT_EQ(text.substr(0, before.size()), before);
    auto events = tr::StatsLog::ReadAll(Folder());
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1]["event"], "new");
}

TEST_F(StatsLogTest, LineCutByACrashDoesNotSwallowTheNextEvent) {
    // The second line stops in mid-key and has no newline. Record has to start a fresh line, or
    // "c" would be glued to the fragment and both would be lost.
    WriteText("{\"event\":\"a\",\"params\":{}}\n{\"event\":\"b\",\"par");
    tr::StatsLog(Folder()).Record("c", {{"x", 7}});
    // Starts after Record, so the one warning counted is ReadAll's, about the fragment.
    tr::LogCapture log;
    auto events = tr::StatsLog::ReadAll(Folder());
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["event"], "a");
    EXPECT_EQ(events[1]["event"], "c");
    EXPECT_EQ(events[1]["params"]["x"], 7);
    EXPECT_EQ(log.Count(tr::LogKind::Warning), 1);
    EXPECT_TRUE(log.Contains("line 2"));
}

TEST_F(StatsLogTest, UnicodeNamesRoundTrip) {
    tr::StatsLog stats(Folder());
    // The quote inside a key would end the JSON string early if it were not escaped.
    stats.Record("pièce_ouverte_🔑", {{"номер", 2}, {"部屋", 5}, {"quote\"d", 1}});
    auto events = tr::StatsLog::ReadAll(Folder());
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["event"], "pièce_ouverte_🔑");
    EXPECT_EQ(events[0]["params"]["номер"], 2);
    EXPECT_EQ(events[0]["params"]["部屋"], 5);
    EXPECT_EQ(events[0]["params"]["quote\"d"], 1);
}

TEST_F(StatsLogTest, DamagedLinesAreSkippedWithAWarningNamingFileAndLine) {
    WriteText("{\"event\":\"first\",\"params\":{}}\n"
              "not json at all\n"
              "[1,2]\n"
              "{\"event\":\"last\",\"params\":{\"k\":1}}\n");
    tr::LogCapture log;
    auto events = tr::StatsLog::ReadAll(Folder());
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["event"], "first");
    EXPECT_EQ(events[1]["event"], "last");
    ASSERT_EQ(log.Count(tr::LogKind::Warning), 2);
    // Lines are counted from 1, and damaged ones count too, which is why the second warning says
    // 3.
    EXPECT_THAT(log.Lines()[0].message, testing::AllOf(testing::HasSubstr(EventsPath()), testing::HasSubstr("line 2")));
    EXPECT_THAT(log.Lines()[1].message, testing::AllOf(testing::HasSubstr(EventsPath()), testing::HasSubstr("line 3")));
}

TEST_F(StatsLogTest, FolderThatCannotBeWrittenGivesAWarningAndNoThrow) {
    // A plain file stands where the folder should be, so nothing can be created beneath it,
    // whatever rights the test runs with.
    fs::path blocker = m_folder / "not_a_folder";
    std::ofstream(blocker) << "x";
    tr::LogCapture log;
    tr::StatsLog stats(blocker.string());
    EXPECT_NO_THROW(stats.Record("e", {{"a", 1}}));
    EXPECT_EQ(log.Count(tr::LogKind::Warning), 1);
    EXPECT_TRUE(log.Contains(stats.FilePath(), tr::LogKind::Warning));
}

TEST_F(StatsLogTest, EmptyFolderRecordsNowhere) {
    fs::path cwd = fs::current_path();
    // With an empty folder name a stray file would land in the working directory. Moving that into
    // the test's own folder makes such a file visible to the emptiness check.
    fs::current_path(m_folder);
    tr::LogCapture log;
    tr::StatsLog stats("");
    stats.Record("e", {{"a", 1}});
    // Put back before the checks, since the working directory belongs to the whole process and the
    // folder is about to be removed.
    fs::current_path(cwd);
    EXPECT_TRUE(fs::is_empty(m_folder));
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(tr::StatsLog::ReadAll("").empty());
}

TEST_F(StatsLogTest, MissingFileReadsAsNoEvents) {
    tr::LogCapture log;
    // A log not yet written is an ordinary state, so it gives an empty list and no warning.
    EXPECT_TRUE(tr::StatsLog::ReadAll(Folder()).empty());
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
