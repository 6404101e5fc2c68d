/*
 * Gives a routine's frame a single owner and builds the awaitables it suspends on. Awaiting
 * another routine links the two promises both ways, so the runner can follow the links down to the
 * one that waits and back up when it ends.
 */
#include "engine/routine/Routine.h"

#include <string>

#include "engine/core/Log.h"

namespace tr {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (m_handle) m_handle.destroy();
        m_handle = other.m_handle;
        other.m_handle = {};
    }
    return *this;
}

Routine::~Routine() {
    if (m_handle) m_handle.destroy();
}

void Routine::promise_type::unhandled_exception() { Log::Error("routine: an exception escaped it; the routine ends"); }

bool RoutineAwaiter::await_suspend(Routine::Handle h) {
    parent = h;
    Routine::Handle c = child.m_handle;
    // Both links are set before the child runs, since it may suspend inside resume().
    c.promise().parent = h;
    h.promise().child = c;
    c.resume();
    if (!c.done()) return true;
    h.promise().child = {};
    return false;  // ended at once: the caller goes on without waiting a step
}

// Unlinks a child that ended in a later step, so the runner does not follow a link to its frame.
// The parent is empty when the await never suspended.
void RoutineAwaiter::await_resume() noexcept {
    if (parent) parent.promise().child = {};
}

RoutineWaitAwaiter NextFrame() { return {RoutineWait::NextFrame, 0, {}}; }

RoutineWaitAwaiter WaitSeconds(float seconds) {
    // The negated test also catches NaN.
    if (!(seconds >= 0)) {
        Log::Error("WaitSeconds: the wait must be zero or more seconds, got " + std::to_string(seconds));
        seconds = 0;
    }
    return {RoutineWait::Seconds, seconds, {}};
}

RoutineWaitAwaiter WaitUntil(std::function<bool()> condition) {
    if (!condition) Log::Error("WaitUntil: no condition given; waiting one step");
    return {RoutineWait::Until, 0, std::move(condition)};
}

RoutineWaitAwaiter WaitWhile(std::function<bool()> condition) {
    if (!condition) {
        Log::Error("WaitWhile: no condition given; waiting one step");
        // An empty condition counts as met in the next step; wrapping it would call an empty
        // function.
        return {RoutineWait::Until, 0, {}};
    }
    return {RoutineWait::Until, 0, [c = std::move(condition)] { return !c(); }};
}

RoutineAwaiter operator co_await(Routine&& routine) {
    if (!routine.IsValid()) Log::Error("routine: awaiting an empty routine; going on at once");
    return {std::move(routine), {}};
}

}  // namespace tr
