#pragma once
// Replays: small scripts, one step per line, '#' starts a comment. They act on objects by their
// path from the scene root, through real hit testing, and check what the player would see.
//   scene PATH                    (first step only) open this prefab instead of the game's first scene
//   tap PATH                      tap the object's centre
//   tap-at X Y                    tap a canvas point (reference units, origin at the centre)
//   drag PATH DX DY SECONDS       press at the object's centre and move by (DX, DY) canvas units
//   drag-at X Y DX DY SECONDS     the same from a canvas point
//   wait SECONDS | wait-frames N  let time pass
//   back                          the platform's back action
//   screenshot FILE               write the current frame as a PNG
//   expect-active PATH | expect-inactive PATH
//   expect-clickable PATH | expect-unclickable PATH   a player could (not) tap it (see WhyNotClickable)
//   expect-log TEXT               some log line so far contains TEXT; error lines that contain the
//                                 text of an expect-log step do not fail the replay
//   expect-setting KEY VALUE      the settings store holds VALUE under KEY
//   setting KEY VALUE             (at the top only) stored before the first frame, so a script can
//                                 start from a store of its own on a fresh data folder
//   wait-until PATH active|inactive|clickable SECONDS
//                                 steps frames until the object is in that state; fails at the limit
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace tr {

class Engine;
class GesturePointer;
class SettingsStore;

struct ReplayStep {
    enum class Kind { Tap, TapAt, Drag, DragAt, Wait, WaitFrames, Back, Screenshot, ExpectActive, ExpectInactive,
                      ExpectClickable, ExpectUnclickable, ExpectLog, ExpectSetting, WaitUntil };
    /// What a wait-until step waits for.
    enum class Until { Active, Inactive, Clickable };
    Kind kind = Kind::Wait;
    Until until = Until::Active;
    int line = 0;
    std::string text;  // path, file or log text
    Vec2 point, delta;
    float seconds = 0;
    int frames = 0;  // also the value of expect-setting
};

struct ReplayScript {
    std::string file;
    std::string scene;  // prefab to open first, when the script names one
    std::vector<std::pair<std::string, int>> settings;  // stored before the first frame, in order
    std::vector<ReplayStep> steps;
    /// True when an expect-log step names a text that the line contains (an error the script expects).
    bool Expects(const std::string& logLine) const;
};

/// Parses a replay; on failure fills error with "FILE:LINE: message".
std::optional<ReplayScript> ParseReplay(const std::string& text, const std::string& file, std::string& error);

/// Plays a parsed replay against a running engine, one step at a time.
class ReplayPlayer {
public:
    ReplayPlayer(ReplayScript script, Engine& engine, GesturePointer& pointer);

    /// Runs steps until one queues pointer input or time; false once finished or failed.
    bool Advance();
    bool Failed() const { return !m_failure.empty(); }
    /// "FILE:LINE: message" of the failed step.
    const std::string& Failure() const { return m_failure; }

private:
    bool Fail(const ReplayStep& step, const std::string& message);
    bool RunStep(const ReplayStep& step);
    // One frame of a wait-until step: true while it goes on waiting (a frame is queued).
    bool KeepWaiting();

    ReplayScript m_script;
    Engine& m_engine;
    GesturePointer& m_pointer;
    std::size_t m_next = 0;
    std::optional<std::size_t> m_waiting;  // the wait-until step being waited on
    int m_waitFramesLeft = 0;
    std::string m_failure;
    LogCapture m_log;
};

/// Screen point at the centre of an object's rectangle; false when there is no such object.
bool ObjectCentreOnScreen(Engine& engine, const std::string& path, Vec2& screen);
/// True when a tap at the object's centre would reach it (or something below it).
bool TapReaches(Engine& engine, const std::string& path);
/// Why a player could not tap the object ("" when they could): it must be active in the tree, the
/// top-most clickable graphic at its centre must lie inside it (nothing covers it), and the button
/// that would take the click must be interactable.
std::string WhyNotClickable(Engine& engine, const std::string& path);
/// Stores the script's setting steps in the store, in order.
void ApplyReplaySettings(const ReplayScript& script, SettingsStore& store);

}  // namespace tr
