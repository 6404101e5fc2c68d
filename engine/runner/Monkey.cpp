/*
 * Plays the game with random gestures and watches the invariants. NextStep picks a point and
 * queues one gesture and a pause on the pointer, which the engine's frames then use up; AfterFrame
 * runs the checks and records new breaks under the current step number.
 */
#include "engine/runner/Monkey.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/runner/Engine.h"
#include "engine/runner/GesturePointer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTraversal.h"

namespace tr {
namespace {

// Screen centres of the graphics a player could tap right now.
std::vector<Vec2> TappableCentres(Engine& engine) {
    Camera cam = engine.MainCamera();
    std::vector<Vec2> centres;
    ForEachGraphicInDrawOrder(engine.GetScene().Root(), [&](Graphic& g) {
        if (!g.Clickable()) return;
        Vec2 c = cam.WorldToScreen(g.Layout().LocalToWorld().Apply(g.Layout().LocalRect().Center()));
        // A clickable graphic counts when the raycast at its centre hits the graphic itself, so
        // one covered there by another is left out.
        if (engine.Events().RaycastTop(engine.GetScene(), c, cam) == &g) centres.push_back(c);
    });
    return centres;
}

Vec2 RandomPoint(const Camera& cam) {
    return {Random::Value01() * cam.screenSize.x, Random::Value01() * cam.screenSize.y};
}

}  // namespace

// m_broken takes its size from the member, as the parameter has been moved from by then;
// m_invariants must stay declared before m_broken.
Monkey::Monkey(Engine& engine, GesturePointer& pointer, std::vector<Invariant> invariants)
    : m_engine(engine), m_pointer(pointer), m_invariants(std::move(invariants)), m_broken(m_invariants.size(), false) {}

void Monkey::NextStep() {
    ++m_steps;
    m_report.steps = m_steps;
    Camera cam = m_engine.MainCamera();
    std::vector<Vec2> targets = TappableCentres(m_engine);
    int roll = Random::Range(0, 100);
    Vec2 at = (!targets.empty() && roll < 85) ? targets[Random::Range(0, static_cast<int>(targets.size()))] : RandomPoint(cam);
    // One roll decides both point and gesture. With targets on screen, 0-69 taps a target, 70-84
    // drags from one, 85-91 taps a random point, 92-97 drags from a random point and the rest
    // press back. Without targets the point is random for every roll.
    if (roll < 70 || (roll >= 85 && roll < 92)) {
        m_pointer.Tap(at);
    } else if (roll < 98) {
        float reach = 400.0f * cam.Scale();
        Vec2 delta{(Random::Value01() * 2 - 1) * reach, (Random::Value01() * 2 - 1) * reach};
        m_pointer.Drag(at, at + delta, Random::Range(2, 40));
    } else {
        m_pointer.Back();
    }
    m_pointer.Idle(Random::Range(1, 30));
}

void Monkey::AfterFrame() {
    for (std::size_t i = 0; i < m_invariants.size(); ++i) {
        std::string broken = m_invariants[i](m_engine);
        bool was = m_broken[i];
        m_broken[i] = !broken.empty();
        // Reports on the change from held to broken: a check that fails for ten frames in a row
        // gives one line, and holding once clears its flag so that the next failure is reported.
        if (broken.empty() || was) continue;
        std::string line = kInvariantBroken + std::to_string(m_steps) + ": " + broken;
        Log::Error(line);
        m_report.invariants.push_back(std::move(line));
    }
}

}  // namespace tr
