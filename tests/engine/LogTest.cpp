/*
 * Drives the static logging calls and checks what reaches the registered listeners, the running
 * totals per kind and the scoped capture object. Listeners and totals belong to the whole process
 * rather than to a test, so the fixture remembers each listener id and removes it afterwards, and
 * tests of totals compare against a number read beforehand. The capture tests need no fixture,
 * because a capture stops recording when it goes out of scope.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace {

// The kind is kept as a plain int so that the tests pin the numeric value of each enumerator as
// well as its name. The defaulted comparison covers all three fields, which lets whole vectors be
// compared at once.
struct Seen {
    std::string message;
    std::string stackTrace;
    int kind;
    bool operator==(const Seen&) const = default;
};

// Adds a listener that records what it sees, removed again with the fixture.
class LogTest : public testing::Test {
protected:
    // A test may already have removed some of these ids itself, so this relies on a repeated
    // removal doing nothing.
    void TearDown() override {
        for (int id : m_ids) tr::Log::RemoveListener(id);
    }
    // The listener holds a reference to the vector, so the vector must outlive every line logged
    // while the listener is registered.
    int Listen(std::vector<Seen>& into) {
        return Keep(tr::Log::AddListener([&into](const std::string& m, const std::string& t, tr::LogKind k) {
            into.push_back({m, t, static_cast<int>(k)});
        }));
    }
    // Hands the id back so that a registration can be wrapped in this call and its id still used
    // for an early removal.
    int Keep(int id) {
        m_ids.push_back(id);
        return id;
    }
    std::vector<int> m_ids;
};

TEST_F(LogTest, ListenersGetEveryLineWithItsKindNumberAndStackTrace) {
    struct Case {
        std::function<void()> write;
        Seen expected;
    };
    // The numbers run Error 0, Assert 1, Warning 2, Log 3, Exception 4. Info writes kind Log, so
    // "i1" and "i2" both arrive as 3, and the short calls deliver an empty stack trace.
    const std::vector<Case> cases = {
        {[] { tr::Log::Error("e1"); }, {"e1", "", 0}},
        {[] { tr::Log::Write(tr::LogKind::Assert, "a1", "at Door::Open"); }, {"a1", "at Door::Open", 1}},
        {[] { tr::Log::Warning("w1"); }, {"w1", "", 2}},
        {[] { tr::Log::Info("i1"); }, {"i1", "", 3}},
        {[] { tr::Log::Write(tr::LogKind::Exception, "x1", "frame 0\nframe 1"); }, {"x1", "frame 0\nframe 1", 4}},
        {[] { tr::Log::Write(tr::LogKind::Log, "i2", "trace"); }, {"i2", "trace", 3}},
    };
    // Two listeners show that delivery does not stop at the first one.
    std::vector<Seen> a, b;
    Listen(a);
    Listen(b);
    std::vector<Seen> expected;
    for (const Case& c : cases) {
        c.write();
        expected.push_back(c.expected);
    }
    EXPECT_EQ(a, expected);
    EXPECT_EQ(b, expected);
}

TEST_F(LogTest, ListenersAreCalledInTheOrderOfAdding) {
    std::vector<int> order;
    // The index is captured by value, so each listener appends its own number; by reference all
    // three would refer to the loop's variable.
    for (int i = 0; i < 3; ++i)
        Keep(tr::Log::AddListener([&order, i](const std::string&, const std::string&, tr::LogKind) { order.push_back(i); }));
    tr::Log::Info("x");
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

TEST_F(LogTest, RemovedListenerGetsNothingMore) {
    std::vector<Seen> kept, removed;
    Listen(kept);
    int id = Listen(removed);
    tr::Log::Info("before");
    tr::Log::RemoveListener(id);
    tr::Log::Info("after");
    tr::Log::RemoveListener(id);  // twice is harmless
    // An id that was never handed out is ignored too.
    tr::Log::RemoveListener(-12345);
    EXPECT_EQ(removed.size(), 1u);
    EXPECT_EQ(kept.size(), 2u);
}

TEST_F(LogTest, ListenerThatLogsDoesNotRecurse) {
    int calls = 0;
    std::vector<Seen> other;
    Keep(tr::Log::AddListener([&calls](const std::string& m, const std::string&, tr::LogKind) {
        ++calls;
        tr::Log::Warning("listener saw: " + m);
    }));
    Listen(other);
    // Earlier tests in the same process may have logged warnings, so only the difference counts.
    int warningsBefore = tr::Log::Count(tr::LogKind::Warning);
    // The first listener runs once and logs a warning from inside the delivery. That warning
    // raises the total by one but is delivered to nobody, so the second listener holds just
    // "outer".
    tr::Log::Info("outer");
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(other.size(), 1u);
    EXPECT_EQ(other[0].message, "outer");
    EXPECT_EQ(tr::Log::Count(tr::LogKind::Warning), warningsBefore + 1) << "the listener's own line is still counted";
}

TEST_F(LogTest, ListenerMayRemoveItselfOrAddAnotherDuringACallback) {
    std::vector<Seen> after, added;
    int selfId = 0, selfCalls = 0;
    // The id is captured by reference because it is assigned only after registration returns; the
    // callback reads it later, when the first line arrives. The listener added inside goes through
    // the fixture as well, so it is also removed at the end.
    selfId = Keep(tr::Log::AddListener([&](const std::string&, const std::string&, tr::LogKind) {
        ++selfCalls;
        tr::Log::RemoveListener(selfId);
        Listen(added);
    }));
    Listen(after);
    tr::Log::Info("first");
    tr::Log::Info("second");
    EXPECT_EQ(selfCalls, 1);
    EXPECT_EQ(after.size(), 2u) << "a listener later in the list still gets the line being delivered";
    ASSERT_EQ(added.size(), 1u) << "a listener added mid-delivery starts with the next line";
    EXPECT_EQ(added[0].message, "second");
}

TEST_F(LogTest, CountsLinesByKind) {
    int errors = tr::Log::Count(tr::LogKind::Error), infos = tr::Log::Count(tr::LogKind::Log);
    tr::Log::Error("e");
    tr::Log::Error("e");
    tr::Log::Info("i");
    EXPECT_EQ(tr::Log::Count(tr::LogKind::Error), errors + 2);
    EXPECT_EQ(tr::Log::Count(tr::LogKind::Log), infos + 1);
}

// Matching is by substring. With a kind given, text and kind must belong to the same line: "no
// key" is found as a Warning but not as an Error. Without a kind, the text alone decides.
TEST(LogCapture, ContainsAndCountMatchTextAndKind) {
    tr::LogCapture capture;
    tr::Log::Warning("door 'Cellar' has no key");
    tr::Log::Error("missing sprite Level01/door");
    tr::Log::Error("missing sound click");
    EXPECT_EQ(capture.Count(tr::LogKind::Error), 2);
    EXPECT_EQ(capture.Count(tr::LogKind::Warning), 1);
    EXPECT_EQ(capture.Count(tr::LogKind::Log), 0);
    EXPECT_TRUE(capture.Contains("no key", tr::LogKind::Warning));
    EXPECT_FALSE(capture.Contains("no key", tr::LogKind::Error));
    EXPECT_TRUE(capture.Contains("sprite Level01"));
    EXPECT_FALSE(capture.Contains("Level02"));
    capture.Clear();
    EXPECT_TRUE(capture.Lines().empty());
    EXPECT_FALSE(capture.Contains("sprite"));
}

TEST(LogCapture, SeesOnlyLinesWrittenWhileItLives) {
    tr::Log::Info("before");
    // Declared outside the block so that the recorded lines can be checked after the capture is
    // gone.
    std::vector<tr::LogCapture::Line> lines;
    {
        tr::LogCapture capture;
        tr::Log::Info("during");
        lines = capture.Lines();
    }
    tr::Log::Info("after");  // must not touch the destroyed capture
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].message, "during");
    EXPECT_EQ(lines[0].kind, tr::LogKind::Log);
}

}  // namespace
