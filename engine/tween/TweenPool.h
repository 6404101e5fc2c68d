#pragma once
// Internal to the tween library: the records of TweenManager's pool and the guard of its public calls.
#include <cstdint>
#include <memory>

#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenNode.h"

namespace tr {

struct TweenManager::Slot {
    std::unique_ptr<Node> node;
    std::uint32_t generation = 1;
};

// Marks a public call in progress; records are freed when the outermost one returns.
struct TweenManager::Busy {
    TweenManager& m;
    explicit Busy(TweenManager& manager) : m(manager) { ++m.m_busy; }
    ~Busy() {
        if (--m.m_busy == 0) m.FreeDying();
    }
};

}  // namespace tr
