// Prefab names, fields and handlers of the testers' tools.
#include "engine/assets/ClassRegistry.h"
#include "game/GameRegistry.h"
#include "game/debug/LogToScreen.h"

namespace game {

void RegisterDebugClasses(tr::ClassRegistry& registry) {
    registry.Class<LogToScreen>("LogToScreen")
        .Field("restrictLogCount", &LogToScreen::restrictLogCount, "true: only the newest maxLogs lines are kept")
        .Field("maxLogs", &LogToScreen::maxLogs, "the most lines kept while restrictLogCount is on");
}

}  // namespace game
