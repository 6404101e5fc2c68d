#pragma once
// The random player: taps and drags random clickable objects and random points, and reports
// every error line and every broken invariant. The game's standing robustness test.
#include <functional>
#include <string>
#include <vector>

namespace tr {

class Engine;
class GesturePointer;

struct MonkeyReport {
    int steps = 0;
    std::vector<std::string> errors;      // error lines logged during the run
    std::vector<std::string> invariants;  // invariant breaks, with the step they were found at
};

/// How each invariant break starts, in the log and in the report.
inline constexpr const char* kInvariantBroken = "invariant broken at step ";

class Monkey {
public:
    /// An invariant check returns a description of what is broken, or an empty string.
    using Invariant = std::function<std::string(Engine&)>;

    Monkey(Engine& engine, GesturePointer& pointer, std::vector<Invariant> invariants = {});

    /// Queues the next random gesture; call when the pointer is idle.
    void NextStep();
    /// Runs the checks after a frame. A check that starts failing writes one error line naming it
    /// and is recorded; it is reported again only after it has held once more.
    void AfterFrame();
    int Steps() const { return m_steps; }
    MonkeyReport& Report() { return m_report; }

private:
    Engine& m_engine;
    GesturePointer& m_pointer;
    std::vector<Invariant> m_invariants;
    std::vector<bool> m_broken;  // per invariant: failing at the last check
    int m_steps = 0;
    MonkeyReport m_report;
};

}  // namespace tr
