// Playback of tweens and sequences: advancing with leftover time, seeking, completing and rewinding.
#include <algorithm>
#include <cmath>

#include "engine/tween/TweenNode.h"

namespace tr::tween::detail {
namespace {

// Calls a callback; the callback may replace itself, kill, complete or restart anything meanwhile.
void Fire(Node& n, std::function<void()> Node::*which) {
    std::function<void()>& slot = n.*which;
    if (!slot) return;
    std::function<void()> fn = std::move(slot);
    slot = nullptr;
    fn();
    if (!slot) slot = std::move(fn);
}

bool Backward(const Node& n, int loopIndex) { return n.loopType == LoopType::Yoyo && loopIndex % 2 == 1; }

// Sets the playback state for local time t without writing anything; `end` means after all loops.
void SetLocalState(Node& n, double t, bool end) {
    if (end) {
        n.delayTime = n.delay;
        n.completedLoops = n.loops >= 0 ? n.loops : n.completedLoops + 1;
        n.loopTime = 0;
        n.complete = true;
        return;
    }
    n.complete = false;
    t = std::max(0.0, t);
    n.delayTime = std::min(t, n.delay);
    double rest = std::max(0.0, t - n.delay);
    if (n.duration <= 0) {
        n.completedLoops = 0;
        n.loopTime = 0;
        return;
    }
    int k = static_cast<int>(std::floor(rest / n.duration));
    if (n.loops >= 0) k = std::min(k, n.loops - 1);
    n.completedLoops = std::max(0, k);
    n.loopTime = std::clamp(rest - n.completedLoops * n.duration, 0.0, n.duration);
}

// Time moves on for a node whose target died: no values, no callbacks.
double AdvanceSilently(Node& n, double dt) {
    double local = Local(n) + dt, total = Total(n);
    if (local + kSnap >= total) {
        SetLocalState(n, total, true);
        return std::max(0.0, local - total);
    }
    SetLocalState(n, local, false);
    return 0;
}

// After code that may have run game code: true when Advance must return `out` now: 0 when the root
// was killed or jumped, or the unused time (after moving on silently) when the node's target died.
bool Stopped(Node& n, const Guard& g, bool ranGameCode, double left, double& out) {
    out = 0;
    if (!g.Ok()) return true;
    if (!ranGameCode || TargetAlive(n)) return false;
    out = AdvanceSilently(n, left);
    return true;
}

// Sequences run their children's code; custom values may run any.
bool Impure(const Node& n) { return n.kind == Kind::Sequence || (n.value && !n.value->Pure()); }

bool Capture(Node& n, const Guard& g) {
    if (n.captured) return true;
    n.captured = true;
    if (n.value) n.value->Capture(n.relative);
    return g.Ok();
}

void SeekChildren(Node& seq, double inner, const Guard& g);

// A sequence whose own curve bends its timeline; a linear one plays its children as they are.
bool Eased(const Node& seq) { return seq.ease != Ease::Linear && seq.duration > 0 && std::isfinite(seq.duration); }

// Timeline position of a sequence at progress p (0..1) of a loop: through its curve, kept on the
// timeline when the curve overshoots.
double InnerAt(const Node& seq, double p) {
    if (!Eased(seq)) return p * seq.duration;
    double e = EaseValue(seq.ease, static_cast<float>(p), seq.shape, seq.period);
    return std::clamp(e, 0.0, 1.0) * seq.duration;
}

// After a seek: each lane goes on from its first step that has not finished.
void SyncLanes(Node& seq) {
    for (Lane& lane : seq.lanes) {
        lane.current = 0;
        while (lane.current < lane.steps.size() &&
               std::all_of(lane.steps[lane.current].nodes.begin(), lane.steps[lane.current].nodes.end(),
                           [](const Node* c) { return c->complete; }))
            ++lane.current;
    }
}

// Writes the value for loop `index` at progress p (0..1), or puts a sequence's children there.
void Render(Node& n, int index, double p, const Guard& g) {
    bool back = Backward(n, index);
    if (n.kind == Kind::Sequence) {
        SeekChildren(n, InnerAt(n, back ? 1 - p : p), g);
        SyncLanes(n);
        return;
    }
    if (!n.value) return;
    n.value->Apply(EaseValue(n.ease, static_cast<float>(back ? 1 - p : p), n.shape, n.period));
}

void RenderCurrent(Node& n, const Guard& g) {
    if (n.complete) {
        Render(n, std::max(0, n.completedLoops - 1), 1, g);
        return;
    }
    Render(n, n.completedLoops, n.duration > 0 ? n.loopTime / n.duration : 0, g);
}

// Puts the children at timeline position `inner`; only those whose time changes are touched, in
// timeline order going forward and in reverse going back, so the one nearest `inner` writes last.
void SeekChildren(Node& seq, double inner, const Guard& g) {
    bool back = inner < seq.innerTime;
    seq.innerTime = inner;
    auto visit = [&](Node& c) {
        double local = inner - c.startInParent, total = Total(c);
        bool end = local >= 0 && local + kSnap >= total;
        double t = end ? total : std::max(0.0, local);
        if (end == c.complete && t == Local(c)) return;
        Seek(c, t, end, g);
    };
    if (back) {
        for (auto it = seq.children.rbegin(); it != seq.children.rend() && g.Ok(); ++it) visit(**it);
    } else {
        for (std::size_t i = 0; i < seq.children.size() && g.Ok(); ++i) visit(*seq.children[i]);
    }
}

double StepRemaining(const Step& step) {
    double r = 0;
    for (const Node* c : step.nodes)
        if (!c->complete) r = std::max(r, Total(*c) - Local(*c));
    return r;
}

bool LanesDone(const Node& seq) {
    for (const Lane& lane : seq.lanes)
        if (lane.current < lane.steps.size()) return false;
    return true;
}

// Runs the lanes forward by dt. Every lane advances its current step; when the nearest step end
// falls inside dt, all lanes go exactly that far, the finished steps hand over, and the rest of dt
// continues, so callbacks fire in timeline order and chained steps lose no time.
double AdvanceLanes(Node& seq, double dt, const Guard& g) {
    while (true) {
        double boundary = std::numeric_limits<double>::infinity();
        for (const Lane& lane : seq.lanes)
            if (lane.current < lane.steps.size())
                boundary = std::min(boundary, StepRemaining(lane.steps[lane.current]));
        if (std::isinf(boundary)) return dt;
        bool reach = boundary <= dt + kSnap;
        double h = reach ? boundary : dt;
        bool moved = false;
        for (std::size_t li = 0; li < seq.lanes.size(); ++li) {
            Lane& lane = seq.lanes[li];
            if (lane.current >= lane.steps.size()) continue;
            bool done = true;
            for (Node* c : lane.steps[lane.current].nodes) {
                if (c->complete) continue;
                if (TargetAlive(*c)) Advance(*c, h, g);
                else AdvanceSilently(*c, h);
                if (!g.Ok()) return 0;
                done = done && c->complete;
            }
            if (done) {
                ++lane.current;
                moved = true;
            }
        }
        if (!reach) return 0;
        dt = std::max(0.0, dt - h);
        if (!moved && h <= kSnap) return 0;  // no step could finish: wait for the next frame
    }
}

// Moves an eased sequence's timeline to `inner`: forward through the lanes, so callbacks on the
// way fire in timeline order; back (a curve that turns round) by seeking, which fires nothing.
void MoveTimeline(Node& seq, double inner, const Guard& g) {
    if (inner + kSnap >= seq.innerTime) {
        AdvanceLanes(seq, std::max(0.0, inner - seq.innerTime), g);
        if (!g.Ok()) return;
    } else {
        SeekChildren(seq, inner, g);
        if (!g.Ok()) return;
        SyncLanes(seq);
    }
    seq.innerTime = inner;
}

// Prepares a sequence's children for the loop that begins now.
void BeginLoop(Node& n, const Guard& g) {
    if (n.kind != Kind::Sequence) return;
    if (Backward(n, n.completedLoops)) return;  // the children sit at their ends; the pass seeks them back
    if (n.loopType == LoopType::Restart) {
        for (auto it = n.children.rbegin(); it != n.children.rend() && g.Ok(); ++it) Seek(**it, 0, false, g);
        if (!g.Ok()) return;
    }
    for (Node* c : n.children) ResetState(*c);
    for (Lane& lane : n.lanes) lane.current = 0;
    n.innerTime = 0;
}

}  // namespace

double Total(const Node& n) {
    return n.loops < 0 ? std::numeric_limits<double>::infinity() : n.delay + n.duration * n.loops;
}

double Local(const Node& n) { return n.delayTime + n.completedLoops * n.duration + n.loopTime; }

bool TargetAlive(Node& n) {
    if (n.lost) return false;
    for (ObjectId id : {n.target, n.targetOwner}) {
        if (!id) continue;
        Object* o = Object::Find(id);
        if (!o || o->IsDestroying()) {
            n.lost = true;
            return false;
        }
    }
    return true;
}

double Advance(Node& n, double dt, const Guard& g) {
    if (n.complete) return dt;
    double left = dt, out = 0;
    if (n.delayTime < n.delay) {
        double need = n.delay - n.delayTime;
        if (left + kSnap < need) {
            n.delayTime += left;
            return 0;
        }
        left = std::max(0.0, left - need);
        n.delayTime = n.delay;
    }
    if (!n.captured) {
        Capture(n, g);
        if (Stopped(n, g, Impure(n), left, out)) return out;
    }
    while (true) {
        int index = n.completedLoops;
        bool ended;
        if (n.kind == Kind::Sequence && !Backward(n, index) && Eased(n)) {
            double need = n.duration - n.loopTime;
            ended = left + kSnap >= need;
            n.loopTime = ended ? n.duration : n.loopTime + left;
            left = ended ? std::max(0.0, left - need) : 0;
            MoveTimeline(n, ended ? n.duration : InnerAt(n, n.loopTime / n.duration), g);
            if (!g.Ok()) return 0;
        } else if (n.kind == Kind::Sequence && !Backward(n, index)) {
            double rest = AdvanceLanes(n, left, g);
            if (!g.Ok()) return 0;
            ended = LanesDone(n);
            n.loopTime = ended ? n.duration : std::min(n.duration, n.loopTime + left);
            n.innerTime = n.loopTime;
            left = ended ? rest : 0;
        } else {
            double need = n.duration - n.loopTime;
            ended = left + kSnap >= need;
            n.loopTime = ended ? n.duration : n.loopTime + left;
            left = ended ? std::max(0.0, left - need) : 0;
            Render(n, index, n.duration > 0 ? n.loopTime / n.duration : 1, g);
        }
        if (Stopped(n, g, Impure(n), left, out)) return out;
        if (n.onUpdate) {
            Fire(n, &Node::onUpdate);
            if (Stopped(n, g, true, left, out)) return out;
        }
        if (!ended) return 0;
        ++n.completedLoops;
        n.loopTime = 0;
        if (n.onStepComplete) {
            Fire(n, &Node::onStepComplete);
            if (Stopped(n, g, true, left, out)) return out;
        }
        if (n.loops >= 0 && n.completedLoops >= n.loops) {
            n.complete = true;
            Fire(n, &Node::onComplete);
            return g.Ok() ? left : 0;
        }
        BeginLoop(n, g);
        if (Stopped(n, g, Impure(n), left, out)) return out;
        if (n.duration <= 0) return 0;  // an endless zero-length loop runs once per frame
    }
}

void Seek(Node& n, double t, bool end, const Guard& g) {
    SetLocalState(n, t, end);
    if (!TargetAlive(n)) return;
    if (!n.captured) {
        if (!end && t <= n.delay) return;  // not started: leave the target alone
        if (!Capture(n, g) || !TargetAlive(n)) return;
    }
    RenderCurrent(n, g);
}

void CompleteNode(Node& n, const Guard& g) {
    if (n.complete) return;
    if (!TargetAlive(n)) {
        SetLocalState(n, Total(n), true);
        return;
    }
    if (!Capture(n, g)) return;
    if (!TargetAlive(n)) {
        SetLocalState(n, Total(n), true);
        return;
    }
    int last = n.loops >= 0 ? n.loops - 1 : n.completedLoops;
    bool back = Backward(n, last);
    if (n.kind == Kind::Sequence) {
        if (back) {
            for (auto it = n.children.rbegin(); it != n.children.rend() && g.Ok(); ++it) Seek(**it, 0, false, g);
        } else {
            for (std::size_t i = 0; i < n.children.size() && g.Ok(); ++i) {
                Node& c = *n.children[i];
                if (c.complete) Seek(c, Total(c), true, g);
                else CompleteNode(c, g);
            }
        }
        n.innerTime = back ? 0 : n.duration;
        for (Lane& lane : n.lanes) lane.current = lane.steps.size();
    } else {
        Render(n, last, 1, g);
    }
    if (!g.Ok()) return;
    n.delayTime = n.delay;
    n.completedLoops = last + 1;
    n.loopTime = 0;
    n.complete = true;
    if (TargetAlive(n)) Fire(n, &Node::onComplete);
}

void RewindNode(Node& n, const Guard& g) {
    if (n.captured && TargetAlive(n)) {
        if (n.kind == Kind::Sequence) {
            for (auto it = n.children.rbegin(); it != n.children.rend() && g.Ok(); ++it) Seek(**it, 0, false, g);
        } else {
            Render(n, 0, 0, g);
        }
    }
    ResetState(n);
}

void ResetState(Node& n) {
    n.delayTime = 0;
    n.loopTime = 0;
    n.completedLoops = 0;
    n.complete = false;
    n.innerTime = 0;
    for (Lane& lane : n.lanes) lane.current = 0;
    for (Node* c : n.children) ResetState(*c);
}

}  // namespace tr::tween::detail
