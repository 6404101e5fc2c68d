#pragma once
// Internal record of a tween or sequence in the manager's pool, and the playback functions that move
// it through time. Only the tween library includes this header.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenValue.h"

namespace tr::tween::detail {

/// Time differences below this count as reaching a boundary, so float frame times never leave a
/// sliver of a loop or step for the next frame.
constexpr double kSnap = 1e-9;
constexpr std::uint32_t kNotRoot = std::numeric_limits<std::uint32_t>::max();

struct Node;

/// One step of a sequence lane: tweens started together at `start`, lasting the longest of them.
struct Step {
    double start = 0;
    double length = 0;
    std::vector<Node*> nodes;
};

/// Steps run one after another; lane 0 holds appended steps, each insert gets a lane of its own.
struct Lane {
    std::vector<Step> steps;
    std::size_t current = 0;
    double Length() const { return steps.empty() ? 0 : steps.back().start + steps.back().length; }
};

enum class Kind : std::uint8_t { Tweener, Sequence };

struct Node {
    Kind kind = Kind::Tweener;
    std::uint32_t slot = 0;
    std::uint32_t rootIndex = kNotRoot;  // place in the manager's root list, or kNotRoot when nested
    Node* parent = nullptr;              // the sequence playing it
    double startInParent = 0;

    ObjectId target;       // liveness and by-target control
    ObjectId targetOwner;  // scene object of a component target

    // Settings.
    double duration = 0;
    double delay = 0;
    int loops = 1;  // -1 = endless
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    float shape = kEaseDefaultParam;
    float period = 0;
    bool autoKill = true;
    bool playing = true;
    bool relative = false;

    // Playback state: time spent in the delay, completed loops and time into the current loop.
    double delayTime = 0;
    double loopTime = 0;
    int completedLoops = 0;
    double innerTime = 0;  // sequences: timeline position the children were last put at
    bool captured = false;  // start values read
    bool complete = false;
    bool killed = false;
    bool lost = false;    // target died: inert, never calls back
    bool locked = false;  // roots: has played, so sequences refuse new children
    std::uint32_t epoch = 0;  // bumped by every jump (kill, complete, restart, rewind)

    std::function<void()> onComplete, onStepComplete, onUpdate, onKill;
    std::unique_ptr<TweenValue> value;  // tweeners; none for intervals and callbacks
    std::vector<Lane> lanes;            // sequences
    std::vector<Node*> children;        // sequences: direct children sorted by start time
};

/// Captures the root's epoch: playback stops as soon as a callback killed or jumped the root.
struct Guard {
    Node* root;
    std::uint32_t epoch;
    explicit Guard(Node* r) : root(r), epoch(r->epoch) {}
    bool Ok() const { return !root->killed && root->epoch == epoch; }
};

/// Delay plus all loops (infinity when endless).
double Total(const Node& n);
/// Time since the start, delay included.
double Local(const Node& n);
/// False once the node's target (or its scene object) is gone or being destroyed; marks it lost.
bool TargetAlive(Node& n);
/// Advances by dt seconds, firing callbacks; returns the time not used (after the node completed).
double Advance(Node& n, double dt, const Guard& g);
/// Puts the node at local time t (0..Total), or after all its loops when `end`, without callbacks.
void Seek(Node& n, double t, bool end, const Guard& g);
/// Jumps to the end of all loops and fires OnComplete (children in timeline order first).
void CompleteNode(Node& n, const Guard& g);
/// Puts the node back at its start values (if it ever read them) and resets its state.
void RewindNode(Node& n, const Guard& g);
/// Forgets progress (not the captured start values), recursively.
void ResetState(Node& n);

}  // namespace tr::tween::detail
