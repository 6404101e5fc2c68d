// Prefab names, fields and handlers of the testers' tools.
#include "engine/assets/ClassRegistry.h"
#include "game/GameRegistry.h"
#include "game/debug/LogToScreen.h"

namespace game {

void RegisterDebugClasses(tr::ClassRegistry& registry) {
    registry.Class<LogToScreen>("LogToScreen")
        .Field("restrictLogCount", &LogToScreen::restrictLogCount)
        .Field("maxLogs", &LogToScreen::maxLogs);
}

}  // namespace game
