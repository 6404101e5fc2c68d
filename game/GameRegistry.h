#pragma once
// The one place where the game's classes become known to the prefab reader.
namespace tr {
class ClassRegistry;
}

namespace game {

void RegisterGameClasses(tr::ClassRegistry& registry);

}  // namespace game
