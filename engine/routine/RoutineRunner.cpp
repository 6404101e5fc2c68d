/*
 * Owns the started routines and resumes them as their waits are met. Starting one runs it at once
 * to its first wait; after that each step drives it, or ends it when its owner is gone or
 * inactive. Routine code may start or stop routines while the runner is in the middle of a call,
 * so ending only marks an entry, and marked entries are erased when the outermost call returns. A
 * routine that is itself running is flagged and ended once it suspends.
 */
#include "engine/routine/RoutineRunner.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace tr {

// Entries are held by pointer, so a reference to one stays valid when a routine starts another and
// the vector grows.
struct RoutineRunner::Entry {
    RoutineId id;
    Ref<Component> owner;
    std::string name;
    Routine routine;
    bool executing = false;      // its code is on the stack: ending waits until it suspends
    bool stopRequested = false;  // asked to end while executing
    bool ended = false;
};

// Marks a call in progress; ended entries are dropped when the outermost one returns.
struct RoutineRunner::Depth {
    RoutineRunner& r;
    explicit Depth(RoutineRunner& runner) : r(runner) { ++r.m_depth; }
    ~Depth() {
        // Erasing at depth zero only keeps the indices and references of outer calls valid.
        if (--r.m_depth == 0) std::erase_if(r.m_entries, [](auto& e) { return e->ended; });
    }
};

namespace {
RoutineRunner*& current() {
    // One pointer for the whole process, shared by all threads.
    static RoutineRunner* c = nullptr;
    return c;
}
// A wait of whole frames of float time must not miss its step by a rounding error.
constexpr double kWaitSlack = 1e-6;
}  // namespace

RoutineRunner::RoutineRunner() = default;

RoutineRunner::~RoutineRunner() {
    if (current() == this) current() = nullptr;
    ++m_depth;  // frames destroyed below may call back; nothing is erased meanwhile
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        Entry& e = *m_entries[i];
        // Clearing the flag makes End destroy the frame now instead of leaving it for a later
        // suspend.
        e.executing = false;
        End(e);
    }
}

RoutineRunner* RoutineRunner::Current() { return current(); }
void RoutineRunner::SetCurrent(RoutineRunner* runner) { current() = runner; }

// An inactive owner counts as not alive, so deactivating an object ends its routines at the next
// step; they are not paused.
bool RoutineRunner::OwnerAlive(const Entry& e) const {
    Component* c = e.owner.Get();
    return c && !c->IsDestroying() && !c->Owner().IsDestroying() && c->Owner().ActiveInHierarchy();
}

void RoutineRunner::Step(float dt) {
    // A nested step could resume a coroutine that is already running, which is undefined.
    if (m_stepping) {
        Log::Error("RoutineRunner::Step: called from inside a routine; ignored");
        return;
    }
    // The negated comparison rejects NaN as well as negative values.
    if (!(dt >= 0) || !std::isfinite(dt)) {
        Log::Error("RoutineRunner::Step: dt must be zero or more seconds, got " + std::to_string(dt));
        return;
    }
    Depth depth(*this);
    m_stepping = true;
    // The count is taken before the loop because a routine started during this step has already
    // run to its first wait and must not advance twice.
    const std::size_t count = m_entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = *m_entries[i];
        if (e.ended) continue;
        if (!OwnerAlive(e)) End(e);
        else Drive(e, dt);
    }
    m_stepping = false;
}

// Advances one routine by a step. Only the innermost nested routine has a wait that matters, so
// its promise is the one examined and resumed.
void RoutineRunner::Drive(Entry& e, double dt) {
    e.executing = true;
    Routine::Handle leaf = e.routine.m_handle;
    while (leaf.promise().child) leaf = leaf.promise().child;
    auto& p = leaf.promise();
    bool ready = true;
    if (p.wait == RoutineWait::Seconds) {
        // Waiting 1 second with steps of 0.25 resumes in the fourth step.
        p.waited += dt;
        ready = p.waited + kWaitSlack >= p.seconds;
    } else if (p.wait == RoutineWait::Until && p.until) {
        ready = p.until();
    }
    // The condition just called may have stopped this very routine, so the request is checked
    // again before resuming.
    if (ready && !e.stopRequested) {
        // The old wait is cleared before resuming, as the routine records a new one when it next
        // suspends on a wait.
        p.wait = RoutineWait::NextFrame;
        p.until = nullptr;
        leaf.resume();
        // A nested routine that ended hands control back to the one awaiting it, in the same step.
        while (leaf.done() && leaf.promise().parent && !e.stopRequested) {
            // If A awaits B and B awaits C, the end of C resumes B, and if B then ends too, A. The
            // climb stops at a routine that suspends again.
            leaf = leaf.promise().parent;
            leaf.resume();
        }
    }
    // This must come before End, which would otherwise only note the request.
    e.executing = false;
    if (e.stopRequested || e.routine.m_handle.done()) End(e);
}

void RoutineRunner::End(Entry& e) {
    if (e.ended) return;
    // A coroutine may not be destroyed while it runs; Drive finishes the job after it suspends.
    if (e.executing) {
        e.stopRequested = true;
        return;
    }
    e.ended = true;
    // The entry is already marked ended, so calls made by those destructors skip it. Nested
    // routines live inside the awaiting frame and are destroyed with it.
    Routine frame = std::move(e.routine);  // destroyed here; its locals' destructors may call back
}

RoutineId RoutineRunner::Start(Component& owner, Routine routine, std::string name) {
    if (!routine.IsValid() || routine.IsDone()) {
        Log::Error("StartRoutine: the routine '" + name + "' is empty or already ran");
        return {};
    }
    if (owner.IsDestroying() || !owner.GetScene() || owner.Owner().IsDestroying() ||
        !owner.Owner().ActiveInHierarchy()) {
        Log::Error("StartRoutine: '" + name + "' on a component whose object is inactive or destroyed; not started");
        return {};
    }
    // Keeps the entry in place even if the routine ends at once, so its id can still be read for
    // the return.
    Depth depth(*this);
    auto entry = std::make_unique<Entry>();
    entry->id = {m_nextId++};
    entry->owner = &owner;
    entry->name = std::move(name);
    entry->routine = std::move(routine);
    Entry& e = *entry;
    m_entries.push_back(std::move(entry));
    // A new promise waits for the next frame, which Drive treats as ready, so the code runs now
    // with no time passed.
    Drive(e, 0);
    return e.id;
}

// A routine asked to stop counts as gone, even while its code is still finishing.
RoutineRunner::Entry* RoutineRunner::Find(RoutineId id) const {
    for (auto& e : m_entries)
        if (e->id == id && !e->ended && !e->stopRequested) return e.get();
    return nullptr;
}

int RoutineRunner::Stop(const Component& owner, std::string_view name) {
    if (name.empty()) {
        Log::Error("StopRoutine: needs the name the routine was started under");
        return 0;
    }
    Depth depth(*this);
    int count = 0;
    // The size is read again on each pass, because destructors run by End may add entries.
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        Entry& e = *m_entries[i];
        if (e.ended || e.stopRequested || e.owner.Id() != owner.Id() || e.name != name) continue;
        End(e);
        ++count;
    }
    return count;
}

bool RoutineRunner::Stop(RoutineId id) {
    Depth depth(*this);
    Entry* e = Find(id);
    if (e) End(*e);
    // True also when the routine is still running and ends only at its next suspend.
    return e != nullptr;
}

int RoutineRunner::StopAll(const Component& owner) {
    Depth depth(*this);
    int count = 0;
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        Entry& e = *m_entries[i];
        if (e.ended || e.stopRequested || e.owner.Id() != owner.Id()) continue;
        End(e);
        ++count;
    }
    return count;
}

int RoutineRunner::StopAll() {
    Depth depth(*this);
    int count = 0;
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        Entry& e = *m_entries[i];
        if (e.ended || e.stopRequested) continue;
        End(e);
        ++count;
    }
    return count;
}

bool RoutineRunner::IsRunning(RoutineId id) const { return id && Find(id) != nullptr; }

bool RoutineRunner::IsRunning(const Component& owner, std::string_view name) const {
    for (auto& e : m_entries)
        if (!e->ended && !e->stopRequested && e->owner.Id() == owner.Id() && e->name == name) return true;
    return false;
}

// Entries marked ended may still be in the list during a call, so its size would count too many.
std::size_t RoutineRunner::Count() const {
    return static_cast<std::size_t>(
        std::count_if(m_entries.begin(), m_entries.end(), [](auto& e) { return !e->ended && !e->stopRequested; }));
}

namespace {
// The free functions below share this lookup; without a current runner they log the error and
// return an empty result.
RoutineRunner* Need(const char* what) {
    RoutineRunner* r = RoutineRunner::Current();
    if (!r) Log::Error(std::string(what) + ": no routine runner is current");
    return r;
}
}  // namespace

RoutineId StartRoutine(Component& owner, Routine routine, std::string name) {
    RoutineRunner* r = Need("StartRoutine");
    // Without a runner the routine is destroyed with the parameter, never having run.
    return r ? r->Start(owner, std::move(routine), std::move(name)) : RoutineId{};
}

int StopRoutine(const Component& owner, std::string_view name) {
    RoutineRunner* r = Need("StopRoutine");
    return r ? r->Stop(owner, name) : 0;
}

bool StopRoutine(RoutineId id) {
    RoutineRunner* r = Need("StopRoutine");
    return r && r->Stop(id);
}

int StopAllRoutines(const Component& owner) {
    RoutineRunner* r = Need("StopAllRoutines");
    return r ? r->StopAll(owner) : 0;
}

}  // namespace tr
