#pragma once
// The asset checker behind --check-assets: loads every prefab (every field, reference and handler)
// every sprite and every sound, and lists each fault on its own line (a label's text too long to
// draw whole is one).
#include <functional>
#include <string>
#include <vector>

namespace tr {

class Engine;

/// Checks everything under the engine's asset root; extra runs the game's own checks, which
/// report faults as error log lines. Returns the fault lines found.
std::vector<std::string> CheckAssets(Engine& engine, const std::function<void(Engine&)>& extra = {});

}  // namespace tr
