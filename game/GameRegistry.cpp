#include "game/GameRegistry.h"

#include "engine/assets/ClassRegistry.h"

namespace game {

void RegisterGameClasses(tr::ClassRegistry& /*registry*/) {
    // The game's windows, framework pieces and levels are declared here as they are built.
}

}  // namespace game
