/*
 * Sends each log line to the counters, standard error and the listeners, in that order. A thread
 * inside a WorkerScope touches none of these: its lines go into a queue guarded by a mutex, and
 * DeliverQueued later passes them through Write on the calling thread. The log state itself has no
 * lock, so it relies on other threads logging only within such a scope.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace tr {
namespace {

struct LogState {
    struct Entry {
        int id;
        LogListener fn;
    };
    std::vector<Entry> listeners;
    // Ids count up and are not reused, so removing a listener twice cannot hit a later one.
    int nextId = 1;
    bool echo = true;
    int counts[5] = {};
    int depth = 0;  // > 0 while listeners run
};

// Owns its strings, because the views given to Write need not outlive that call.
struct Queued {
    LogKind kind;
    std::string message, stackTrace;
};
std::mutex g_queueMutex;
std::vector<Queued> g_queue;
thread_local bool t_worker = false;

// Made on first use, so logging also works from the initialisers of other global objects.
LogState& state() {
    static LogState s;
    return s;
}

const char* Prefix(LogKind kind) {
    switch (kind) {
        case LogKind::Error: return "error";
        case LogKind::Assert: return "assert";
        case LogKind::Warning: return "warning";
        case LogKind::Log: return "info";
        case LogKind::Exception: return "exception";
    }
    return "info";
}

}  // namespace

void Log::Info(std::string_view m) { Write(LogKind::Log, m); }
void Log::Warning(std::string_view m) { Write(LogKind::Warning, m); }
void Log::Error(std::string_view m) { Write(LogKind::Error, m); }

void Log::Write(LogKind kind, std::string_view message, std::string_view stackTrace) {
    if (t_worker) {
        std::lock_guard lock(g_queueMutex);
        g_queue.push_back({kind, std::string(message), std::string(stackTrace)});
        return;
    }
    LogState& s = state();
    int k = static_cast<int>(kind);
    if (k >= 0 && k < 5) ++s.counts[k];
    // A string_view need not end in a zero byte, hence the explicit length.
    if (s.echo) std::fprintf(stderr, "[%s] %.*s\n", Prefix(kind), static_cast<int>(message.size()), message.data());
    if (s.depth > 0) return;  // a listener's own lines go to stderr only
    ++s.depth;
    std::string msg(message), trace(stackTrace);
    // Copy: a listener may add or remove listeners while we iterate.
    auto listeners = s.listeners;
    // Going through the copy, a listener removed during this round is still called for the current
    // line, and one added now first hears the next.
    for (auto& e : listeners) e.fn(msg, trace, kind);
    --s.depth;
}

Log::WorkerScope::WorkerScope() { t_worker = true; }
// The flag is a bool, not a count: of two nested scopes on a thread, the inner one's end already
// stops the queueing.
Log::WorkerScope::~WorkerScope() { t_worker = false; }

void Log::DeliverQueued() {
    std::vector<Queued> lines;
    {
        // The lock covers only the swap. Listeners then run without it, so workers can go on
        // queueing; what they add meanwhile waits for the next call.
        std::lock_guard lock(g_queueMutex);
        lines.swap(g_queue);
    }
    for (Queued& l : lines) Write(l.kind, l.message, l.stackTrace);
}

int Log::AddListener(LogListener listener) {
    LogState& s = state();
    s.listeners.push_back({s.nextId, std::move(listener)});
    return s.nextId++;
}

void Log::RemoveListener(int id) {
    auto& v = state().listeners;
    std::erase_if(v, [id](auto& e) { return e.id == id; });
}

std::size_t Log::ListenerCount() { return state().listeners.size(); }

void Log::SetEchoToStderr(bool on) { state().echo = on; }

int Log::Count(LogKind kind) {
    int k = static_cast<int>(kind);
    // A kind outside the five counters reads as 0, matching Write, which does not count it.
    return k >= 0 && k < 5 ? state().counts[k] : 0;
}

LogCapture::LogCapture() {
    // The listener holds this object's address, so the capture must stay in place and unregister
    // in its destructor.
    m_id = Log::AddListener([this](const std::string& m, const std::string&, LogKind k) { m_lines.push_back({k, m}); });
}

LogCapture::~LogCapture() { Log::RemoveListener(m_id); }

int LogCapture::Count(LogKind kind) const {
    int n = 0;
    for (auto& l : m_lines) n += l.kind == kind;
    return n;
}

bool LogCapture::Contains(std::string_view text, LogKind kind) const {
    for (auto& l : m_lines)
        if (l.kind == kind && l.message.find(text) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(std::string_view text) const {
    for (auto& l : m_lines)
        if (l.message.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace tr
