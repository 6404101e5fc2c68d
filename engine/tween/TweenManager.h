#pragma once
// Owns every tween and sequence in a pool and advances them once per frame. Tweens may be created,
// completed or killed from any callback, including during Step; freed records are reused only after
// the outermost call returns, and handles to them read as gone.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenValue.h"

namespace tr {

namespace tween::detail {
struct Node;
}

class TweenManager {
public:
    /// An empty manager; make it current for the tween-creating functions.
    TweenManager();
    /// Frees every tween without running callbacks; handles to them read as gone.
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    /// The manager the tween-creating functions use, or null.
    static TweenManager* Current();
    /// Makes `manager` the one the tween-creating functions use (null for none).
    static void SetCurrent(TweenManager* manager);

    /// Advances every playing tween by dt seconds (once per frame, after routines). Tweens created
    /// during the step start on the next one. A negative dt logs an error and does nothing.
    void Step(float dt);

    /// Creates a playing tween that drives `value` over `duration` seconds. A non-null `target` ties the
    /// tween to that object: it dies silently with it and is found by CompleteAll/KillAll. A negative
    /// duration logs an error and gives an empty handle; a target already being destroyed gives one silently.
    Tween Create(std::unique_ptr<TweenValue> value, float duration, const Object* target = nullptr);
    /// Creates an empty, playing sequence.
    Sequence CreateSequence();

    /// Completes every top-level tween of exactly this target; returns how many it completed.
    int CompleteAll(const Object& target);
    /// Kills every top-level tween of exactly this target; returns how many it killed.
    int KillAll(const Object& target);
    /// Kills every tween; returns how many top-level tweens it killed.
    int KillAll();
    /// True when some top-level tween of exactly this target is playing.
    bool IsTweening(const Object& target) const;
    /// Top-level tweens and sequences alive (a sequence counts once).
    std::size_t ActiveCount() const;

private:
    friend class Tween;
    friend class Sequence;
    using Node = tween::detail::Node;
    struct Slot;
    struct Busy;

    static bool IsLive(const TweenManager* manager, std::uint32_t serial);
    Node* NewNode(bool sequence);
    Tween HandleOf(const Node* n) const;
    void AddRoot(Node* n);
    void SetTargetOf(Node* n, const Object* target);
    /// The live node behind a handle, or null (a root whose target died is killed on the way).
    Node* Resolve(const Tween& handle);
    /// The live top-level node behind a handle; logs an error naming `what` when it is nested.
    Node* ResolveRoot(const Tween& handle, const char* what);
    void CompleteRoot(Node* n);
    void RewindRoot(Node* n, bool play);
    void Kill(Node* n, bool runOnKill);
    void AfterPlay(Node* n);
    void FreeDying();
    void CompactRoots();
    // Sequence building (TweenSequence.cpp).
    enum class AddMode { Append, Join, Insert };
    /// The sequence behind a handle if it may still take children; logs why not otherwise.
    Node* Buildable(const Sequence& seq, const char* what);
    /// The tween behind a handle if it may join a sequence; logs why not otherwise.
    Node* Addable(Node* seq, const Tween& child, const char* what);
    /// Lays the node out on the sequence's timeline and hands it over to the sequence.
    void Place(Node* seq, Node* child, AddMode mode, double time);
    Node* NewChild(double duration);

    std::uint32_t m_serial;
    std::vector<Slot> m_slots;
    std::vector<std::uint32_t> m_freeSlots;
    std::vector<Node*> m_roots;  // creation order; null holes until compacted
    std::size_t m_holes = 0;
    std::vector<Node*> m_dying;  // killed, freed once no call is running
    std::vector<Node*> m_freeBatch, m_freeTree;       // scratch of FreeDying
    std::vector<std::unique_ptr<Node>> m_spareNodes;  // freed records, reset, for reuse
    int m_busy = 0;
    bool m_stepping = false;
};

}  // namespace tr
