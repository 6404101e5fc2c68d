/*
 * Plays the steps of a parsed replay through the engine's scene and a scripted pointer. Advance
 * runs steps back to back until one leaves the pointer busy, then returns so that the caller can
 * run frames, and is called again once the pointer is free. Checks therefore see the state at that
 * moment, with no frame in between. A wait-until step stays in m_waiting and is tested again after
 * each idle frame. The first failure is kept in m_failure and ends the replay.
 */
#include "engine/runner/Replay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/SettingsStore.h"
#include "engine/runner/Engine.h"
#include "engine/runner/GesturePointer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace tr {
namespace {

// At least one frame; capped (about 19 days at 60 frames a second) so a huge number stays an int.
int FramesFor(float seconds) {
    // The small subtraction absorbs float error: 0.1f * 60 is slightly above 6 and would round up
    // to 7 frames, but 5.999 gives 6. Clamping comes before the cast because converting an
    // out-of-range double to int is undefined.
    return static_cast<int>(std::clamp(std::ceil(static_cast<double>(seconds) * 60.0 - 1e-3), 1.0, 1e8));
}

}  // namespace

bool ObjectCentreOnScreen(Engine& engine, const std::string& path, Vec2& screen) {
    SceneObject* o = engine.GetScene().FindPath(path);
    if (!o) return false;
    Rect r = o->Layout().LocalRect();
    // The centre goes from the object's local space to world and then to screen. Inactive objects
    // get a point too, so callers check activity themselves.
    screen = engine.MainCamera().WorldToScreen(o->Layout().LocalToWorld().Apply(r.Center()));
    return true;
}

// Tests activity and covering only; unlike WhyNotClickable it does not ask whether a button is
// interactable.
bool TapReaches(Engine& engine, const std::string& path) {
    SceneObject* o = engine.GetScene().FindPath(path);
    Vec2 screen;
    if (!o || !o->ActiveInHierarchy() || !ObjectCentreOnScreen(engine, path, screen)) return false;
    Graphic* top = engine.Events().RaycastTop(engine.GetScene(), screen, engine.MainCamera());
    return top && top->Owner().IsInside(*o);
}

std::string WhyNotClickable(Engine& engine, const std::string& path) {
    SceneObject* o = engine.GetScene().FindPath(path);
    Vec2 screen;
    if (!o || !ObjectCentreOnScreen(engine, path, screen)) return "there is no such object";
    if (!o->ActiveInHierarchy()) return "it is inactive";
    Graphic* top = engine.Events().RaycastTop(engine.GetScene(), screen, engine.MainCamera());
    if (!top) return "nothing at its centre catches touches";
    if (!top->Owner().IsInside(*o)) return "'" + top->Owner().Path() + "' covers it";
    // The click goes to the first live click handler from the touched object upwards.
    for (SceneObject* at = &top->Owner(); at; at = at->Parent()) {
        for (std::size_t i = 0; i < at->ComponentCount(); ++i) {
            Component* c = at->ComponentAt(i);
            if (!c->IsActiveAndEnabled() || c->IsDestroying() || !dynamic_cast<IPointerClickHandler*>(c)) continue;
            auto* button = dynamic_cast<Button*>(c);
            // The first live handler settles it either way; one that is not a Button gives no
            // reason against the tap.
            return button && !button->m_Interactable ? "its button '" + at->Path() + "' is not interactable" : "";
        }
    }
    return "";
}

void ApplyReplaySettings(const ReplayScript& script, SettingsStore& store) {
    for (const auto& [key, value] : script.settings) store.SetInt(key, value);
}

ReplayPlayer::ReplayPlayer(ReplayScript script, Engine& engine, GesturePointer& pointer)
    : m_script(std::move(script)), m_engine(engine), m_pointer(pointer) {}

bool ReplayPlayer::Fail(const ReplayStep& step, const std::string& message) {
    // The text is never empty, which Failed() relies on. Returning false lets callers fail and
    // leave in one statement.
    m_failure = m_script.file + ":" + std::to_string(step.line) + ": " + message;
    return false;
}

bool ReplayPlayer::Advance() {
    if (Failed()) return false;
    while (true) {
        if (m_waiting) {
            if (KeepWaiting()) return true;
            // KeepWaiting returns false both when the state is reached and when time runs out;
            // only the second is a failure.
            if (Failed()) return false;
        }
        if (m_next >= m_script.steps.size()) return false;
        // The index moves on before the step runs, so RunStep finds its own step at m_next - 1.
        const ReplayStep& s = m_script.steps[m_next++];
        if (!RunStep(s)) return false;
        if (m_pointer.Busy()) return true;
    }
}

bool ReplayPlayer::KeepWaiting() {
    using U = ReplayStep::Until;
    const ReplayStep& s = m_script.steps[*m_waiting];
    SceneObject* o = m_engine.GetScene().FindPath(s.text);
    std::string why;
    if (s.until == U::Clickable) why = WhyNotClickable(m_engine, s.text);
    else if (!o) why = "there is no such object";
    else if (o->ActiveInHierarchy() != (s.until == U::Active)) why = s.until == U::Active ? "it is inactive" : "it is still active";
    if (why.empty()) {
        m_waiting.reset();
        return false;
    }
    // The state is tested before the limit, so the last frame still counts. A limit of 3 frames
    // allows four tests: one at once and one after each frame.
    if (m_waitFramesLeft-- <= 0) {
        m_waiting.reset();
        const char* state = s.until == U::Active ? "active" : s.until == U::Inactive ? "inactive" : "clickable";
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%g", s.seconds);
        Fail(s, "waited " + std::string(seconds) + " s for '" + s.text + "' to be " + state + ", but " + why);
        return false;
    }
    m_pointer.Idle(1);
    return true;
}

bool ReplayPlayer::RunStep(const ReplayStep& s) {
    using K = ReplayStep::Kind;
    Camera cam = m_engine.MainCamera();
    Scene& scene = m_engine.GetScene();
    Vec2 screen;
    switch (s.kind) {
        case K::Tap:
            if (!ObjectCentreOnScreen(m_engine, s.text, screen)) return Fail(s, "no object '" + s.text + "'");
            // The lookup cannot be null here, since ObjectCentreOnScreen has just found the same
            // path. Whether something covers the object is not checked; expect-clickable does
            // that.
            if (!scene.FindPath(s.text)->ActiveInHierarchy()) return Fail(s, "object '" + s.text + "' is not active, a player cannot tap it");
            m_pointer.Tap(screen);
            return true;
        case K::TapAt:
            m_pointer.Tap(cam.WorldToScreen(s.point));
            return true;
        case K::Drag:
        case K::DragAt: {
            Vec2 from;
            if (s.kind == K::Drag) {
                if (!ObjectCentreOnScreen(m_engine, s.text, from)) return Fail(s, "no object '" + s.text + "'");
            } else {
                from = cam.WorldToScreen(s.point);
            }
            // The delta is a distance in canvas units, so it is only scaled; the start point is
            // already in screen units.
            m_pointer.Drag(from, from + s.delta * cam.Scale(), FramesFor(s.seconds));
            return true;
        }
        case K::Wait:
            // Zero must be skipped here because FramesFor returns at least one frame.
            if (s.seconds > 0) m_pointer.Idle(FramesFor(s.seconds));
            return true;
        case K::WaitFrames:
            m_pointer.Idle(s.frames);
            return true;
        case K::Back:
            m_pointer.Back();
            // The idle frame gives the game a chance to react before the next step looks at the
            // scene.
            m_pointer.Idle(1);
            return true;
        case K::Screenshot:
            if (!m_engine.SaveScreenshot(s.text)) return Fail(s, "could not write screenshot '" + s.text + "'");
            return true;
        case K::ExpectActive:
        case K::ExpectInactive: {
            SceneObject* o = scene.FindPath(s.text);
            if (!o) return Fail(s, "no object '" + s.text + "'");
            bool want = s.kind == K::ExpectActive;
            if (o->ActiveInHierarchy() != want)
                return Fail(s, "expected '" + s.text + "' to be " + (want ? "active" : "inactive"));
            return true;
        }
        case K::ExpectClickable:
        case K::ExpectUnclickable: {
            // Without this test a mistyped path would satisfy expect-unclickable, because
            // WhyNotClickable gives a reason for missing objects too.
            if (!scene.FindPath(s.text)) return Fail(s, "no object '" + s.text + "'");
            bool want = s.kind == K::ExpectClickable;
            std::string why = WhyNotClickable(m_engine, s.text);
            if (why.empty() != want)
                return Fail(s, "expected a tap at the centre of '" + s.text + "' " + (want ? "to reach it, but " + why : "not to reach it"));
            return true;
        }
        case K::WaitUntil:
            // Only sets up the wait; Advance makes the first test in the same call, before any new
            // frame.
            m_waiting = m_next - 1;
            m_waitFramesLeft = FramesFor(s.seconds);
            return true;
        case K::ExpectLog:
            if (!m_log.Contains(s.text)) return Fail(s, "no log line contains '" + s.text + "'");
            return true;
        case K::ExpectSetting: {
            // The fallback differs from the expected value (1 when 0 is expected, otherwise 0), so
            // a fallback result can never pass as a match.
            int stored = m_engine.Settings().GetInt(s.text, s.frames == 0 ? 1 : 0);
            if (!m_engine.Settings().HasKey(s.text) || stored != s.frames)
                return Fail(s, "setting '" + s.text + "' is " + (m_engine.Settings().HasKey(s.text) ? std::to_string(stored) : "absent") +
                                   ", not " + std::to_string(s.frames));
            return true;
        }
    }
    return true;
}

}  // namespace tr
