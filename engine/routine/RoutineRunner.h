#pragma once
// Placeholder until timed routines land: the frame loop's entry points only.
namespace tr {

class RoutineRunner {
public:
    void Step(float /*dt*/) {}
    static RoutineRunner* Current() { return s_current; }
    static void SetCurrent(RoutineRunner* m) { s_current = m; }

private:
    static inline RoutineRunner* s_current = nullptr;
};

}  // namespace tr
