// Building sequences: laying tweens, callbacks and intervals out on the timeline.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenNode.h"

namespace tr {

using tween::detail::Lane;
using tween::detail::Total;

namespace {

// NaN fails the comparison and infinity fails isfinite, so both are refused along with negatives;
// zero passes.
bool ValidTime(float seconds, const char* what) {
    if (seconds >= 0 && std::isfinite(seconds)) return true;
    Log::Error(std::string("sequence: ") + what + " needs zero or more seconds, got " + std::to_string(seconds));
    return false;
}

}  // namespace

// Gate for every building call. A nested sequence is refused because its parent laid out the
// timeline from the length it had when Place added it; growing it later would leave that layout
// wrong.
TweenManager::Node* TweenManager::Buildable(const Sequence& seq, const char* what) {
    Node* s = Resolve(seq);
    if (!s || s->kind != tween::detail::Kind::Sequence) {
        Log::Error(std::string("sequence: ") + what + " on a sequence that is gone");
        return nullptr;
    }
    if (s->parent) {
        Log::Error(std::string("sequence: ") + what + " on a sequence nested in another; build it before nesting it");
        return nullptr;
    }
    if (s->locked) {
        Log::Error(std::string("sequence: ") + what + " on a sequence that already plays");
        return nullptr;
    }
    return s;
}

// The null test must come first, as the later ones read the record. Together with Buildable this
// also rules out longer cycles: if the child already held this sequence, the sequence would have a
// parent and be refused there.
TweenManager::Node* TweenManager::Addable(Node* seq, const Tween& child, const char* what) {
    Node* c = Resolve(child);
    const char* why = nullptr;
    if (!c) why = "the tween is gone";
    else if (c == seq) why = "a sequence cannot contain itself";
    else if (c->parent) why = "the tween is already in a sequence";
    else if (c->locked) why = "the tween already played";
    if (why) {
        Log::Error(std::string("sequence: ") + what + ": " + why);
        return nullptr;
    }
    // A negative loop count means endless, which has no finite length to lay out. The count is
    // changed on the tween itself.
    if (c->loops < 0) {
        Log::Warning(std::string("sequence: ") + what + ": an endless tween plays one loop inside a sequence");
        c->loops = 1;
    }
    return c;
}

// Makes the plain nodes used for gaps, intervals and callbacks. They are not added to the roots;
// Place attaches them to their sequence.
TweenManager::Node* TweenManager::NewChild(double duration) {
    Node* n = NewNode(false);
    n->duration = duration;
    return n;
}

// Lays a child out in a lane, then files it in the list sorted by start time and recomputes the
// duration. Lane 0 holds appended and joined steps; each insert gets a lane of its own.
void TweenManager::Place(Node* seq, Node* child, AddMode mode, double time) {
    if (child->rootIndex != tween::detail::kNotRoot) {
        m_roots[child->rootIndex] = nullptr;
        ++m_holes;
        child->rootIndex = tween::detail::kNotRoot;
    }
    child->parent = seq;
    child->playing = true;
    const double total = Total(*child);
    // With no earlier step to run beside, a join becomes an append.
    if (mode == AddMode::Join && seq->lanes[0].steps.empty()) mode = AddMode::Append;
    double start = 0;
    std::vector<Node*> added;
    if (mode == AddMode::Join) {
        auto& step = seq->lanes[0].steps.back();
        start = step.start;
        step.nodes.push_back(child);
        // The step lasts as long as its longest member: joining 3 seconds to a 2 second step makes
        // it 3, so the next append starts one second later.
        step.length = std::max(step.length, total);
    } else if (mode == AddMode::Append) {
        // After everything: inserts reaching past the appended steps push the new step back.
        double mainEnd = seq->lanes[0].Length();
        // If lane 0 ends at 2 and an insert reaches 5, a 3 second pad fills the gap and the new
        // step starts at 5. The kSnap margin keeps tiny rounding differences from creating pads.
        if (seq->duration > mainEnd + tween::detail::kSnap) {
            Node* pad = NewChild(seq->duration - mainEnd);
            pad->parent = seq;
            pad->startInParent = mainEnd;
            seq->lanes[0].steps.push_back({mainEnd, pad->duration, {pad}});
            added.push_back(pad);
            mainEnd = seq->duration;
        }
        start = mainEnd;
        seq->lanes[0].steps.push_back({start, total, {child}});
    } else {
        Lane lane;
        // The pad makes the lane begin at 0. A 2 second tween inserted at 1.5 gives a pad from 0
        // to 1.5 and a step from 1.5 to 3.5.
        if (time > 0) {
            Node* pad = NewChild(time);
            pad->parent = seq;
            lane.steps.push_back({0, time, {pad}});
            added.push_back(pad);
        }
        start = time;
        lane.steps.push_back({start, total, {child}});
        seq->lanes.push_back(std::move(lane));
    }
    child->startInParent = start;
    added.push_back(child);
    for (Node* n : added) {
        // upper_bound puts a node after those with the same start, so children that start together
        // keep the order in which they were added.
        auto at = std::upper_bound(seq->children.begin(), seq->children.end(), n->startInParent,
                                   [](double s, const Node* c) { return s < c->startInParent; });
        seq->children.insert(at, n);
    }
    seq->duration = 0;
    for (const Lane& lane : seq->lanes) seq->duration = std::max(seq->duration, lane.Length());
}

// Like the other building calls, this returns the same handle for chaining, and a refused call
// leaves the timeline as it was. Without a manager it does nothing.
Sequence Sequence::Append(const Tween& tween) const {
    TweenManager* m = Manager();
    if (auto* s = m ? m->Buildable(*this, "Append") : nullptr)
        if (auto* c = m->Addable(s, tween, "Append")) m->Place(s, c, TweenManager::AddMode::Append, 0);
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    TweenManager* m = Manager();
    if (auto* s = m ? m->Buildable(*this, "Join") : nullptr)
        if (auto* c = m->Addable(s, tween, "Join")) m->Place(s, c, TweenManager::AddMode::Join, 0);
    return *this;
}

Sequence Sequence::Insert(float time, const Tween& tween) const {
    TweenManager* m = Manager();
    if (!ValidTime(time, "Insert")) return *this;
    if (auto* s = m ? m->Buildable(*this, "Insert") : nullptr)
        if (auto* c = m->Addable(s, tween, "Insert")) m->Place(s, c, TweenManager::AddMode::Insert, time);
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> fn) const {
    TweenManager* m = Manager();
    auto* s = m ? m->Buildable(*this, "AppendCallback") : nullptr;
    if (!s) return *this;
    // A callback is a zero-length child whose onComplete is the function. It is created only after
    // the sequence is accepted, so a refusal leaves no unattached node in the pool.
    auto* c = m->NewChild(0);
    c->onComplete = std::move(fn);
    m->Place(s, c, TweenManager::AddMode::Append, 0);
    return *this;
}

// The callback does not shift existing steps, but one placed past the end extends the sequence: at
// 4 seconds in a 3 second sequence, the next append starts at 4.
Sequence Sequence::InsertCallback(float time, std::function<void()> fn) const {
    TweenManager* m = Manager();
    if (!ValidTime(time, "InsertCallback")) return *this;
    auto* s = m ? m->Buildable(*this, "InsertCallback") : nullptr;
    if (!s) return *this;
    auto* c = m->NewChild(0);
    c->onComplete = std::move(fn);
    m->Place(s, c, TweenManager::AddMode::Insert, time);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    TweenManager* m = Manager();
    if (!ValidTime(seconds, "AppendInterval")) return *this;
    if (auto* s = m ? m->Buildable(*this, "AppendInterval") : nullptr)
        m->Place(s, m->NewChild(seconds), TweenManager::AddMode::Append, 0);
    return *this;
}

}  // namespace tr
