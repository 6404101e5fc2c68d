#pragma once
// Value handles to tweens and sequences living in a TweenManager's pool. A handle holds a
// generation-checked id, so it never dangles: once its tween is gone every method does nothing and
// every query returns its default. Copying a handle copies the id, not the tween.
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/tween/Easing.h"

namespace tr {

class Object;
class TweenManager;
namespace tween::detail {
struct Node;
}

/// How a looping tween starts its next loop: from the start again, or back the way it came.
enum class LoopType : std::uint8_t { Restart, Yoyo };

class Tween {
public:
    /// An empty handle: every method does nothing.
    Tween() = default;

    /// True while the tween exists (not killed, not removed after completing, target alive).
    bool IsActive() const;
    /// Same as IsActive.
    explicit operator bool() const { return IsActive(); }
    /// True while it exists, is not paused and has not completed.
    bool IsPlaying() const;
    /// True once it reached its end (and was kept alive to tell).
    bool IsComplete() const;
    /// Seconds played, over all loops, without the start delay.
    float Elapsed() const;
    /// Seconds of one loop, without the delay.
    float Duration() const;
    /// Loops finished so far.
    int CompletedLoops() const;
    /// True when the two handles name the same tween.
    bool operator==(const Tween&) const = default;

    /// Curve of every loop; `shape` and `period` tune back, elastic and flash curves (see EaseValue).
    Tween SetEase(Ease ease, float shape = kEaseDefaultParam, float period = 0) const;
    /// Plays `count` loops (-1 = endless); a yoyo loop goes back the way it came.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Waits this many seconds before its first loop (and again after a restart).
    Tween SetDelay(float seconds) const;
    /// Removes the tween once it completes (true, the default); false keeps it for Restart.
    Tween SetAutoKill(bool autoKill) const;
    /// Makes the end value an offset from the start value read on the first run.
    Tween SetRelative(bool relative = true) const;
    /// Ties the tween to an object: it dies silently with it, and CompleteAll/KillAll find it by it.
    Tween SetTarget(const Object& target) const;
    /// Runs once when the tween reaches its end after all loops, or is completed by a call.
    Tween OnComplete(std::function<void()> fn) const;
    /// Runs each time a loop ends while playing, the last one included; not when completed by a call.
    Tween OnStepComplete(std::function<void()> fn) const;
    /// Runs after every frame in which the tween wrote its value.
    Tween OnUpdate(std::function<void()> fn) const;
    /// Runs once when the tween is killed or removed after completing; never when its target died.
    Tween OnKill(std::function<void()> fn) const;

    /// Stops advancing until Play; the value stays where it is.
    Tween Pause() const;
    /// Resumes a paused tween; a completed one stays complete (use Restart).
    Tween Play() const;
    /// Plays again from the start values read on its first run, delay included.
    void Restart() const;
    /// Goes back to the start values read on its first run and pauses.
    void Rewind() const;
    /// Jumps to the value after all loops, runs OnComplete once (not OnStepComplete), then auto-kills.
    void Complete() const;
    /// Stops in place; runs nothing but OnKill.
    void Kill() const;

protected:
    friend class TweenManager;
    Tween(TweenManager* manager, std::uint32_t serial, std::uint32_t slot, std::uint32_t generation)
        : m_manager(manager), m_serial(serial), m_slot(slot), m_generation(generation) {}
    // The live manager of this handle, and the live record it names (null when gone).
    TweenManager* Manager() const;
    tween::detail::Node* Find(TweenManager** manager = nullptr) const;

    TweenManager* m_manager = nullptr;
    std::uint32_t m_serial = 0;
    std::uint32_t m_slot = 0;
    std::uint32_t m_generation = 0;
};

/// A timeline of tweens: steps run one after another, each step a group of tweens run together, plus
/// tweens and callbacks inserted at fixed times. Build it completely before it first plays; a tween
/// added to it is played by it alone (its own Play, Pause, Kill... are refused).
class Sequence : public Tween {
public:
    /// An empty handle: every method does nothing.
    Sequence() = default;

    /// Bends the timeline: the sequence's progress goes through the curve and puts its children
    /// there (linear until set). Where a curve turns back (back, elastic, bounce) the children go
    /// back with it, and callbacks fire again each time the timeline passes them going forward.
    Sequence SetEase(Ease e, float shape = kEaseDefaultParam, float period = 0) const {
        return Same(Tween::SetEase(e, shape, period));
    }
    // The other settings of Tween, returning the sequence so building can go on after them.
    Sequence SetLoops(int count, LoopType type = LoopType::Restart) const { return Same(Tween::SetLoops(count, type)); }
    Sequence SetDelay(float seconds) const { return Same(Tween::SetDelay(seconds)); }
    Sequence SetAutoKill(bool autoKill) const { return Same(Tween::SetAutoKill(autoKill)); }
    Sequence SetTarget(const Object& target) const { return Same(Tween::SetTarget(target)); }
    Sequence OnComplete(std::function<void()> fn) const { return Same(Tween::OnComplete(std::move(fn))); }
    Sequence OnStepComplete(std::function<void()> fn) const { return Same(Tween::OnStepComplete(std::move(fn))); }
    Sequence OnUpdate(std::function<void()> fn) const { return Same(Tween::OnUpdate(std::move(fn))); }
    Sequence OnKill(std::function<void()> fn) const { return Same(Tween::OnKill(std::move(fn))); }
    Sequence Pause() const { return Same(Tween::Pause()); }
    Sequence Play() const { return Same(Tween::Play()); }

    /// Adds the tween as a new step after everything already on the timeline.
    Sequence Append(const Tween& tween) const;
    /// Runs the tween together with the last appended step (starting with it).
    Sequence Join(const Tween& tween) const;
    /// Starts the tween at `time` seconds into the sequence, alongside whatever runs then.
    Sequence Insert(float time, const Tween& tween) const;
    /// Adds a step that calls `fn` once, after everything already on the timeline.
    Sequence AppendCallback(std::function<void()> fn) const;
    /// Calls `fn` once at `time` seconds into the sequence.
    Sequence InsertCallback(float time, std::function<void()> fn) const;
    /// Adds a step that waits `seconds`.
    Sequence AppendInterval(float seconds) const;

private:
    friend class TweenManager;
    using Tween::Tween;
    Sequence Same(const Tween&) const { return *this; }
};

}  // namespace tr
