#pragma once
// Timed routines: C++20 coroutines that let game code read like steps, e.g.
//   Routine Blink() { while (true) { Flip(); co_await WaitSeconds(1.0f); } }
// A routine does nothing until a RoutineRunner starts it; the runner resumes it when what it waits for
// has happened, and destroys its frame (running no more of its code) when it is stopped.
#include <coroutine>
#include <cstdint>
#include <functional>

namespace tr {

/// What a suspended routine waits for.
enum class RoutineWait : std::uint8_t { NextFrame, Seconds, Until };

/// A routine's coroutine, owned: the frame is destroyed with the last owner. Move-only.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    /// An empty routine; starting it is refused.
    Routine() = default;
    /// Takes over the other's frame, leaving it empty.
    Routine(Routine&& other) noexcept : m_handle(other.m_handle) { other.m_handle = {}; }
    /// Destroys the frame held, then takes over the other's.
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    /// Destroys the coroutine frame if this routine still owns it.
    ~Routine();

    /// True when this holds a coroutine (not moved from, not default-made).
    bool IsValid() const { return static_cast<bool>(m_handle); }
    /// True once the coroutine ran to its end.
    bool IsDone() const { return m_handle && m_handle.done(); }

private:
    friend class RoutineRunner;
    friend struct RoutineAwaiter;
    explicit Routine(Handle h) : m_handle(h) {}
    Handle m_handle;
};

/// The coroutine's state: what it waits for, and the routines it awaits or is awaited by. A routine starts
/// suspended (the runner resumes it) and stays suspended at its end (its owner destroys it).
struct Routine::promise_type {
    RoutineWait wait = RoutineWait::NextFrame;
    double seconds = 0;  // Seconds: how long
    double waited = 0;   // Seconds: stepped so far
    std::function<bool()> until;
    Handle child;   // routine this one awaits
    Handle parent;  // routine awaiting this one

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    /// Logs the escape as an error; the routine then ends.
    void unhandled_exception();
};

/// Awaitable of the waits below; only routines can await it. It always suspends, recording the wait.
struct RoutineWaitAwaiter {
    RoutineWait kind;
    double seconds;
    std::function<bool()> until;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        auto& p = h.promise();
        p.wait = kind;
        p.seconds = seconds;
        p.waited = 0;
        p.until = std::move(until);
    }
    void await_resume() const noexcept {}
};

/// Awaitable of a nested routine: it starts at once and the caller continues when it has ended (at once,
/// without waiting a step, when it ends without waiting).
struct RoutineAwaiter {
    Routine child;
    Routine::Handle parent;
    bool await_ready() const noexcept { return !child.m_handle || child.m_handle.done(); }
    bool await_suspend(Routine::Handle h);
    void await_resume() noexcept;
};

/// Resumes in the next step.
RoutineWaitAwaiter NextFrame();
/// Resumes in the first step at which the time stepped since the wait began reaches `seconds`
/// (a negative wait logs an error and waits one step).
RoutineWaitAwaiter WaitSeconds(float seconds);
/// Resumes in the first step at which `condition` returns true; it is checked once per step.
RoutineWaitAwaiter WaitUntil(std::function<bool()> condition);
/// Resumes in the first step at which `condition` returns false.
RoutineWaitAwaiter WaitWhile(std::function<bool()> condition);
/// Runs `routine` as a step of the awaiting one, which continues once it has ended.
RoutineAwaiter operator co_await(Routine&& routine);

}  // namespace tr
