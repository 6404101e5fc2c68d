#pragma once
// What the saloon's two symbol locks share: the panel behind each lock shows the lock's symbols on
// its own labels, and the asset check tests that a lock's code can be set on its wheels.
#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace tr {
class Text;
}

namespace game {

class SPMBase;

/// Writes the symbol wheel `index` now shows on the panel's label of the same index.
void MirrorWheel(const SPMBase& lock, const std::vector<tr::Ref<tr::Text>>& labels, int index);

/// Empty when the code is made of exactly one alphabet symbol per wheel and the panel has one label
/// per wheel; otherwise what is wrong.
std::string SymbolLockFault(const SPMBase& lock, std::size_t labels);

}  // namespace game
