#pragma once
// Runs routines on behalf of components, once per frame (before tweens). A routine ends, its frame
// destroyed and no more of its code run, when it finishes, is stopped, or its component's object is
// destroyed or inactive in the tree at a step. Starting and stopping routines from inside a routine is safe.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/Routine.h"

namespace tr {

class Component;

/// Names one started routine; empty when the start was refused.
struct RoutineId {
    std::uint64_t value = 0;
    /// False for the id of a refused start.
    explicit operator bool() const { return value != 0; }
    bool operator==(const RoutineId&) const = default;
};

class RoutineRunner {
public:
    /// A runner with no routines; make it current for the free functions.
    RoutineRunner();
    /// Destroys every routine's frame.
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    /// The runner StartRoutine and the other free functions use, or null.
    static RoutineRunner* Current();
    /// Makes `runner` the one the free functions use (null for none).
    static void SetCurrent(RoutineRunner* runner);

    /// Resumes every routine whose wait is over; routines started during the step wait for the next one.
    void Step(float dt);

    /// Runs `routine` at once up to its first wait, then on each step, for as long as `owner`'s object is
    /// alive and active. Refused with an error (and the routine destroyed) when the object is inactive,
    /// being destroyed or not in a scene, or the routine is empty.
    RoutineId Start(Component& owner, Routine routine, std::string name = {});
    /// Stops the owner's routines started under this name; returns how many.
    int Stop(const Component& owner, std::string_view name);
    /// Stops one routine; false when it already ended.
    bool Stop(RoutineId id);
    /// Stops every routine of the owner; returns how many.
    int StopAll(const Component& owner);
    /// Stops every routine; returns how many.
    int StopAll();

    /// True while the routine has not ended.
    bool IsRunning(RoutineId id) const;
    /// True while some routine of the owner under this name has not ended.
    bool IsRunning(const Component& owner, std::string_view name) const;
    /// Routines that have not ended.
    std::size_t Count() const;

private:
    struct Entry;
    struct Depth;
    bool OwnerAlive(const Entry& e) const;
    void Drive(Entry& e, double dt);
    void End(Entry& e);
    Entry* Find(RoutineId id) const;

    std::vector<std::unique_ptr<Entry>> m_entries;
    std::uint64_t m_nextId = 1;
    int m_depth = 0;
    bool m_stepping = false;
};

/// Starts a routine on the current runner (see RoutineRunner::Start); without one logs an error.
RoutineId StartRoutine(Component& owner, Routine routine, std::string name = {});
/// Stops the owner's routines of this name on the current runner; returns how many.
int StopRoutine(const Component& owner, std::string_view name);
/// Stops one routine on the current runner; false when it already ended.
bool StopRoutine(RoutineId id);
/// Stops every routine of the owner on the current runner; returns how many.
int StopAllRoutines(const Component& owner);

}  // namespace tr
