/*
 * Keeps tweens running by walking m_roots, the top-level nodes, and leaves the playback itself to
 * tween::detail. Callbacks may create, kill or jump tweens meanwhile, so the walks that can run
 * them go by index up to the size at their start and skip null or killed entries. A jump bumps the
 * node's epoch, which makes Guards further up the stack fail. AfterPlay then decides whether a
 * played node stays.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/tween/TweenPool.h"

namespace tr {

using tween::detail::Guard;

namespace {

// Live managers and their serials, so handles can tell a destroyed manager from a live one.
struct Registry {
    std::vector<std::pair<const TweenManager*, std::uint32_t>> live;
    std::uint32_t nextSerial = 1;
    TweenManager* current = nullptr;
};

// Built on first use, so a manager with static storage can register before main, and the registry
// outlives it.
Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

TweenManager::TweenManager() : m_serial(registry().nextSerial++) {
    m_slots.emplace_back();  // slot 0 is never handed out
    registry().live.emplace_back(this, m_serial);
}

TweenManager::~TweenManager() {
    Registry& r = registry();
    if (r.current == this) r.current = nullptr;
    std::erase_if(r.live, [this](auto& e) { return e.first == this; });
    // Captured state of callbacks is destroyed here; the manager no longer answers handles.
    std::vector<Slot> slots;
    slots.swap(m_slots);
    m_roots.clear();
    m_dying.clear();
}

TweenManager* TweenManager::Current() { return registry().current; }
void TweenManager::SetCurrent(TweenManager* manager) { registry().current = manager; }

bool TweenManager::IsLive(const TweenManager* manager, std::uint32_t serial) {
    if (!manager) return false;
    // Compares the address without following it. If a manager with serial 1 dies and another lands
    // at its address with serial 2, a handle holding 1 is still refused.
    for (auto& e : registry().live)
        if (e.first == manager) return e.second == serial;
    return false;
}

Tween TweenManager::Create(std::unique_ptr<TweenValue> value, float duration, const Object* target) {
    // NaN fails the comparison, so the negated form catches it along with negatives; infinity
    // needs the second test.
    if (!(duration >= 0) || !std::isfinite(duration)) {
        Log::Error("tween: duration must be zero or more seconds, got " + std::to_string(duration));
        return {};
    }
    if (target && target->IsDestroying()) return {};
    Node* n = NewNode(false);
    n->value = std::move(value);
    n->duration = duration;
    SetTargetOf(n, target);
    AddRoot(n);
    return HandleOf(n);
}

Sequence TweenManager::CreateSequence() {
    Node* n = NewNode(true);
    AddRoot(n);
    Tween h = HandleOf(n);
    return Sequence(this, h.m_serial, h.m_slot, h.m_generation);
}

void TweenManager::Step(float dt) {
    if (m_stepping) {
        Log::Error("TweenManager::Step: called from inside a tween callback; ignored");
        return;
    }
    if (!(dt >= 0) || !std::isfinite(dt)) {
        Log::Error("TweenManager::Step: dt must be zero or more seconds, got " + std::to_string(dt));
        return;
    }
    Busy busy(*this);
    m_stepping = true;
    const std::size_t count = m_roots.size();
    for (std::size_t i = 0; i < count; ++i) {
        Node* n = m_roots[i];
        if (!n || n->killed) continue;
        if (!tween::detail::TargetAlive(*n)) {  // paused and kept-alive ones too
            Kill(n, false);
            continue;
        }
        if (!n->playing || n->complete) continue;
        // Set before Advance, so a callback run by it already finds a sequence closed to new
        // children.
        n->locked = true;
        Guard g(n);
        tween::detail::Advance(*n, dt, g);
        AfterPlay(n);
    }
    m_stepping = false;
    if (m_holes > 0) CompactRoots();
}

void TweenManager::AfterPlay(Node* n) {
    if (n->killed) return;
    // Tested first because a tween whose target died can also be complete after moving on
    // silently, and must then go without OnKill.
    if (n->lost) Kill(n, false);
    else if (n->complete && n->autoKill) Kill(n, true);
}

void TweenManager::CompleteRoot(Node* n) {
    Busy busy(*this);
    n->locked = true;
    ++n->epoch;  // anything of this tween still on the stack stops
    // Taken after the bump: if Step's guard holds 4, the epoch becomes 5 and this guard holds 5,
    // so only the older playback stops.
    Guard g(n);
    tween::detail::CompleteNode(*n, g);
    if (g.Ok()) AfterPlay(n);
}

void TweenManager::RewindRoot(Node* n, bool play) {
    Busy busy(*this);
    ++n->epoch;
    Guard g(n);
    tween::detail::RewindNode(*n, g);
    if (!g.Ok()) return;
    n->playing = play;
    if (play) n->locked = true;
    // RewindNode has cleared `complete`, so this can kill only a tween that has lost its target.
    AfterPlay(n);
}

int TweenManager::CompleteAll(const Object& target) {
    Busy busy(*this);
    // Copied up front because a callback may destroy the object; `target` is not touched again.
    const ObjectId id = target.Id();
    int count = 0;
    const std::size_t n = m_roots.size();
    for (std::size_t i = 0; i < n; ++i) {
        Node* node = m_roots[i];
        if (!node || node->killed || node->complete || node->target != id) continue;
        if (!tween::detail::TargetAlive(*node)) {
            Kill(node, false);
            continue;
        }
        CompleteRoot(node);
        ++count;
    }
    return count;
}

int TweenManager::KillAll(const Object& target) {
    Busy busy(*this);
    const ObjectId id = target.Id();
    int count = 0;
    const std::size_t n = m_roots.size();
    for (std::size_t i = 0; i < n; ++i) {
        Node* node = m_roots[i];
        if (!node || node->killed || node->target != id) continue;
        // A tween with a dead target goes without OnKill but is still counted, unlike in
        // CompleteAll.
        Kill(node, tween::detail::TargetAlive(*node));
        ++count;
    }
    return count;
}

int TweenManager::KillAll() {
    Busy busy(*this);
    int count = 0;
    const std::size_t n = m_roots.size();
    for (std::size_t i = 0; i < n; ++i) {
        Node* node = m_roots[i];
        if (!node || node->killed) continue;
        Kill(node, true);
        ++count;
    }
    return count;
}

bool TweenManager::IsTweening(const Object& target) const {
    if (target.IsDestroying()) return false;
    const ObjectId id = target.Id();
    // A tween still in its delay counts, since it is playing and not complete. The lost flag is
    // read as it stands; no target is looked up.
    for (Node* n : m_roots)
        if (n && !n->killed && !n->lost && n->playing && !n->complete && n->target == id) return true;
    return false;
}

std::size_t TweenManager::ActiveCount() const {
    std::size_t count = 0;
    for (Node* n : m_roots) count += n && !n->killed;
    return count;
}

}  // namespace tr
