#pragma once
// The game's log: info, warning and error lines, mirrored to standard error, with listeners that see
// every line together with its kind and stack trace.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tr {

/// Kind of a log line; the numbers are part of the listener contract.
enum class LogKind { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

using LogListener = std::function<void(const std::string& message, const std::string& stackTrace, LogKind kind)>;

class Log {
public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    /// Writes a line of any kind; every listener is called once, in the order of adding.
    static void Write(LogKind kind, std::string_view message, std::string_view stackTrace = {});

    /// Adds a listener and returns its id for RemoveListener. A listener may add or remove
    /// listeners or write log lines itself; lines it writes are not reported to it again.
    static int AddListener(LogListener listener);
    static void RemoveListener(int id);
    /// Number of listeners registered now.
    static std::size_t ListenerCount();

    /// Standard error output on (default) or off, e.g. for benchmarks.
    static void SetEchoToStderr(bool on);
    /// Counts of lines written since start-up, by kind.
    static int Count(LogKind kind);

    /// While one lives on a worker thread, that thread's lines wait in a queue (listeners touch
    /// the scene, which only the main thread may); DeliverQueued writes them on the main thread.
    class WorkerScope {
    public:
        WorkerScope();
        ~WorkerScope();
        WorkerScope(const WorkerScope&) = delete;
        WorkerScope& operator=(const WorkerScope&) = delete;
    };
    /// Writes the lines worker threads queued, in the order they were queued.
    static void DeliverQueued();
};

/// Collects every line written while it lives; tests and the monkey runner read it.
class LogCapture {
public:
    struct Line {
        LogKind kind;
        std::string message;
    };
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return m_lines; }
    /// Number of lines of this kind.
    int Count(LogKind kind) const;
    /// True when some line of the kind contains the text.
    bool Contains(std::string_view text, LogKind kind) const;
    bool Contains(std::string_view text) const;
    void Clear() { m_lines.clear(); }

private:
    int m_id;
    std::vector<Line> m_lines;
};

}  // namespace tr
