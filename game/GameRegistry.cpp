#include "game/GameRegistry.h"

#include "engine/assets/ClassRegistry.h"
#include "game/debug/LogToScreen.h"
#include "game/shell/MissionBase.h"
#include "game/shell/SoundManager.h"
#include "game/shell/WindowBase.h"

namespace game {

void RegisterGameClasses(tr::ClassRegistry& registry) {
    // Shell pieces first: windows and levels derive from them.
    registry.Class<WindowBase>("WindowBase").Handler("Btn_CloseWindow", &WindowBase::Btn_CloseWindow);
    registry.Class<MissionBase>("MissionBase");
    registry.Class<UIPlaySound>("UIPlaySound");

    registry.Class<LogToScreen>("LogToScreen")
        .Field("restrictLogCount", &LogToScreen::restrictLogCount)
        .Field("maxLogs", &LogToScreen::maxLogs);
}

}  // namespace game
