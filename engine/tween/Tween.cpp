/*
 * Carries out the calls made on tween handles by looking up the record each handle names. Queries
 * and settings go through Find, which yields null for a handle whose manager or tween is gone.
 * Settings that a sequence depends on must also pass Editable, which may refuse them for nested
 * tweens. Playback calls use the manager's ResolveRoot instead, and leave rewinding, completing
 * and killing to the manager. A null record at any of these steps turns the call into a no-op.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenNode.h"

namespace tr {

using tween::detail::Node;

namespace {

Node* RootOf(Node* n) {
    while (n->parent) n = n->parent;
    return n;
}

// A node whose settings may still change: nested ones only before their sequence plays, and their
// timing only before they were added (the sequence laid out its steps with it).
Node* Editable(Node* n, const char* what, bool timing) {
    // Null passes straight through, so callers can hand over the result of Find unchecked and a
    // dead handle stays silent.
    if (!n || !n->parent) return n;
    // Timing is tested before the lock, so it is refused even while the sequence is still being
    // built.
    if (timing) {
        Log::Error(std::string("tween: ") + what + " on a tween inside a sequence; set it before adding the tween");
        return nullptr;
    }
    // The lock is read from the outermost sequence, which covers tweens nested several levels
    // deep.
    if (RootOf(n)->locked) {
        Log::Error(std::string("tween: ") + what + " on a tween of a sequence that already plays");
        return nullptr;
    }
    return n;
}

}  // namespace

// The stored pointer may outlive its manager, so it is checked together with the serial before
// anything is called through it.
TweenManager* Tween::Manager() const { return TweenManager::IsLive(m_manager, m_serial) ? m_manager : nullptr; }

Node* Tween::Find(TweenManager** manager) const {
    TweenManager* m = Manager();
    if (manager) *manager = m;
    return m ? m->Resolve(*this) : nullptr;
}

bool Tween::IsActive() const {
    Node* n = Find();
    return n != nullptr;
}

bool Tween::IsPlaying() const {
    Node* n = Find();
    if (!n) return false;
    Node* root = RootOf(n);
    // Whether a nested tween plays is decided by its root's flags, but it can be complete before
    // the root is.
    return root->playing && !root->complete && !n->complete;
}

bool Tween::IsComplete() const {
    Node* n = Find();
    return n && n->complete;
}

float Tween::Elapsed() const {
    Node* n = Find();
    // With loops of 2 seconds, 3 finished loops and 0.5 seconds into the next, this gives 6.5.
    return n ? static_cast<float>(n->completedLoops * n->duration + n->loopTime) : 0.0f;
}

float Tween::Duration() const {
    Node* n = Find();
    return n ? static_cast<float>(n->duration) : 0.0f;
}

int Tween::CompletedLoops() const {
    Node* n = Find();
    return n ? n->completedLoops : 0;
}

Tween Tween::SetEase(Ease ease, float shape, float period) const {
    Node* n = Find();
    if (ease >= Ease::Count) {
        // The error is logged only for a live tween; on a dead handle even a bad argument is
        // ignored quietly.
        if (n) Log::Error("tween: SetEase with an unknown curve");
        return *this;
    }
    if ((n = Editable(n, "SetEase", false))) {
        n->ease = ease;
        n->shape = shape;
        n->period = period;
    }
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    Node* n = Find();
    // Checked before Editable, so a bad count is reported as such even on a nested tween.
    if (n && (count == 0 || count < -1)) {
        Log::Error("tween: SetLoops needs a count of 1 or more, or -1 for endless; got " + std::to_string(count));
        return *this;
    }
    if ((n = Editable(n, "SetLoops", true))) {
        n->loops = count;
        n->loopType = type;
    }
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    Node* n = Find();
    if (n && (!(seconds >= 0) || !std::isfinite(seconds))) {
        Log::Error("tween: SetDelay needs zero or more seconds, got " + std::to_string(seconds));
        return *this;
    }
    if ((n = Editable(n, "SetDelay", true))) n->delay = seconds;
    return *this;
}

Tween Tween::SetAutoKill(bool autoKill) const {
    Node* n = Find();
    // No Editable check here or in the callback setters below, so these can change on a nested
    // tween at any time.
    if (n) n->autoKill = autoKill;
    return *this;
}

Tween Tween::SetRelative(bool relative) const {
    Node* n = Find();
    if ((n = Editable(n, "SetRelative", false))) n->relative = relative;
    return *this;
}

Tween Tween::SetTarget(const Object& target) const {
    TweenManager* m = nullptr;
    Node* n = Find(&m);
    // `m` needs no null check: Find yields a node only when it also found a manager.
    if ((n = Editable(n, "SetTarget", false))) m->SetTargetOf(n, &target);
    return *this;
}

Tween Tween::OnComplete(std::function<void()> fn) const {
    Node* n = Find();
    // Assignment replaces an earlier callback; a tween holds one function per event.
    if (n) n->onComplete = std::move(fn);
    return *this;
}

Tween Tween::OnStepComplete(std::function<void()> fn) const {
    Node* n = Find();
    if (n) n->onStepComplete = std::move(fn);
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> fn) const {
    Node* n = Find();
    if (n) n->onUpdate = std::move(fn);
    return *this;
}

Tween Tween::OnKill(std::function<void()> fn) const {
    Node* n = Find();
    if (n) n->onKill = std::move(fn);
    return *this;
}

Tween Tween::Pause() const {
    TweenManager* m = Manager();
    if (Node* n = m ? m->ResolveRoot(*this, "Pause") : nullptr) n->playing = false;
    return *this;
}

Tween Tween::Play() const {
    TweenManager* m = Manager();
    if (Node* n = m ? m->ResolveRoot(*this, "Play") : nullptr) n->playing = true;
    return *this;
}

void Tween::Restart() const {
    TweenManager* m = Manager();
    // Restart and Rewind share RewindRoot; the flag says whether the tween plays on afterwards.
    if (Node* n = m ? m->ResolveRoot(*this, "Restart") : nullptr) m->RewindRoot(n, true);
}

void Tween::Rewind() const {
    TweenManager* m = Manager();
    if (Node* n = m ? m->ResolveRoot(*this, "Rewind") : nullptr) m->RewindRoot(n, false);
}

void Tween::Complete() const {
    TweenManager* m = Manager();
    // A tween kept alive after its end is skipped, so completing it again does not run OnComplete
    // a second time.
    if (Node* n = m ? m->ResolveRoot(*this, "Complete") : nullptr; n && !n->complete) m->CompleteRoot(n);
}

void Tween::Kill() const {
    TweenManager* m = Manager();
    if (Node* n = m ? m->ResolveRoot(*this, "Kill") : nullptr) m->Kill(n, true);
}

}  // namespace tr
