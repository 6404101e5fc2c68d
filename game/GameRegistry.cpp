#include "game/GameRegistry.h"

#include "engine/assets/ClassRegistry.h"
#include "game/debug/LogToScreen.h"

namespace game {

void RegisterGameClasses(tr::ClassRegistry& registry) {
    // The game's windows, framework pieces and levels are declared here as they are built.
    registry.Class<LogToScreen>("LogToScreen")
        .Field("restrictLogCount", &LogToScreen::restrictLogCount)
        .Field("maxLogs", &LogToScreen::maxLogs);
}

}  // namespace game
