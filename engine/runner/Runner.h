#pragma once
// Runs the game in the mode the options ask for: a window, headless frames with a screenshot,
// a replay, the monkey, or the asset check. The game supplies its classes and first scene.
#include <functional>
#include <string>
#include <vector>

#include "engine/runner/Monkey.h"
#include "engine/runner/Options.h"
#include "platform/Platform.h"

namespace tr {

class Engine;
class ClassRegistry;

struct GameHooks {
    /// Declares the game's classes (after the engine's own).
    std::function<void(ClassRegistry&)> registerClasses;
    /// Builds the first scene of the game.
    std::function<void(Engine&, const Options&)> startGame;
    /// Runs once the first scene stands, whichever prefab it came from (testers' tools go here).
    std::function<void(Engine&, const Options&)> sceneReady;
    /// The game's own asset checks (they log an error line per fault).
    std::function<void(Engine&)> checkAssets;
    /// Invariants the monkey checks after every frame.
    std::vector<Monkey::Invariant> invariants;
};

/// Runs until the window closes or the scripted run ends; returns the process exit code.
int Run(const Options& options, Platform platform, const GameHooks& hooks);

}  // namespace tr
