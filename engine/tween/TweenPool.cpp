// The manager's pool: records, handles, killing and freeing.
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenPool.h"

namespace tr {

using tween::detail::kNotRoot;

namespace {

// The mark covers the whole subtree, so handles to nested tweens stop resolving at once, while the
// records themselves stay in their slots until FreeDying takes them.
void MarkKilled(tween::detail::Node& n) {
    n.killed = true;
    ++n.epoch;
    for (auto* c : n.children) MarkKilled(*c);
}

// Lists a tree parent first. FreeDying needs the full list before it resets a record, because the
// reset also wipes the children links this walk follows.
void CollectTree(tween::detail::Node* n, std::vector<tween::detail::Node*>& out) {
    out.push_back(n);
    for (auto* c : n->children) CollectTree(c, out);
}

}  // namespace

// Slots and records are recycled separately. A reused slot keeps the generation FreeDying
// advanced, so handles from its earlier use stay stale. A sequence always starts with lane 0,
// which Place indexes without checking.
TweenManager::Node* TweenManager::NewNode(bool sequence) {
    std::uint32_t index;
    if (!m_freeSlots.empty()) {
        index = m_freeSlots.back();
        m_freeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(m_slots.size());
        m_slots.emplace_back();
    }
    std::unique_ptr<Node> node;
    if (!m_spareNodes.empty()) {
        node = std::move(m_spareNodes.back());
        m_spareNodes.pop_back();
    } else {
        node = std::make_unique<Node>();
    }
    node->kind = sequence ? tween::detail::Kind::Sequence : tween::detail::Kind::Tweener;
    node->ease = sequence ? Ease::Linear : kDefaultEase;  // a timeline runs evenly unless given a curve
    node->slot = index;
    if (sequence) node->lanes.emplace_back();
    Node* raw = node.get();
    m_slots[index].node = std::move(node);
    return raw;
}

Tween TweenManager::HandleOf(const Node* n) const {
    return Tween(const_cast<TweenManager*>(this), m_serial, n->slot, m_slots[n->slot].generation);
}

void TweenManager::AddRoot(Node* n) {
    // Compacts only when holes exceed 32 and fill over half the list: 40 holes in 70 entries do
    // (80 > 70), 40 in 100 do not. It waits while stepping, since it moves entries and changes
    // their indexes.
    if (!m_stepping && m_holes > 32 && m_holes * 2 > m_roots.size()) CompactRoots();
    n->rootIndex = static_cast<std::uint32_t>(m_roots.size());
    m_roots.push_back(n);
}

void TweenManager::SetTargetOf(Node* n, const Object* target) {
    n->target = target ? target->Id() : ObjectId{};
    n->targetOwner = {};
    if (auto* c = dynamic_cast<const Component*>(target); c && c->GetScene()) n->targetOwner = c->Owner().Id();
}

TweenManager::Node* TweenManager::Resolve(const Tween& handle) {
    // Slot 0 never resolves, so it can stand for no tween. A differing generation means the slot
    // was freed after the handle was made.
    if (handle.m_slot == 0 || handle.m_slot >= m_slots.size()) return nullptr;
    Slot& s = m_slots[handle.m_slot];
    if (s.generation != handle.m_generation || !s.node || s.node->killed) return nullptr;
    Node* n = s.node.get();
    Node* root = n;
    while (root->parent) root = root->parent;
    // A lookup can kill: when the root's target is gone the whole tree goes, without its onKill.
    if (!tween::detail::TargetAlive(*root)) {
        Kill(root, false);
        return nullptr;
    }
    return n == root || tween::detail::TargetAlive(*n) ? n : nullptr;  // a nested one goes quiet alone
}

TweenManager::Node* TweenManager::ResolveRoot(const Tween& handle, const char* what) {
    Node* n = Resolve(handle);
    if (n && n->parent) {
        Log::Error(std::string("tween: ") + what + " on a tween inside a sequence; control the sequence instead");
        return nullptr;
    }
    return n;
}

void TweenManager::Kill(Node* n, bool runOnKill) {
    if (n->killed) return;
    // Marking and queueing come before the callback, so inside it the handle no longer resolves
    // and a second Kill does nothing. Busy keeps the record in place until the callback has
    // returned.
    MarkKilled(*n);
    m_dying.push_back(n);
    if (runOnKill && n->onKill && !n->lost) {
        Busy busy(*this);
        std::function<void()> fn = std::move(n->onKill);
        n->onKill = nullptr;
        fn();
    } else if (m_busy == 0) {
        FreeDying();
    }
}

void TweenManager::FreeDying() {
    ++m_busy;  // destructors of captured state may call back into the manager
    while (!m_dying.empty()) {
        // Swapping leaves m_dying free to collect kills made by destructors during this pass; the
        // outer loop then frees those too.
        m_freeBatch.swap(m_dying);
        m_freeTree.clear();
        for (Node* n : m_freeBatch) CollectTree(n, m_freeTree);
        m_freeBatch.clear();
        for (Node* n : m_freeTree) {
            if (n->rootIndex != kNotRoot && n->rootIndex < m_roots.size() && m_roots[n->rootIndex] == n) {
                // The entry is nulled, not erased, so the indexes held by other roots stay right.
                m_roots[n->rootIndex] = nullptr;
                ++m_holes;
            }
            Slot& s = m_slots[n->slot];
            std::unique_ptr<Node> record = std::move(s.node);
            // The slot is given up before the reset because a destructor may create a tween that
            // takes it at once. The record becomes a spare only after its reset.
            ++s.generation;
            m_freeSlots.push_back(n->slot);
            *record = Node{};  // runs destructors of captured state; the record is out of every list here
            m_spareNodes.push_back(std::move(record));
        }
    }
    --m_busy;
}

void TweenManager::CompactRoots() {
    std::size_t out = 0;
    for (Node* n : m_roots) {
        if (!n) continue;
        n->rootIndex = static_cast<std::uint32_t>(out);
        m_roots[out++] = n;
    }
    m_roots.resize(out);
    m_holes = 0;
}

}  // namespace tr
