/*
 * Turns level and window names into text, and checks a number before it becomes a level.
 */
#include "game/shell/Names.h"

namespace game {

// The enum counts from 0 and the text from 1: value 2 gives "Mission3".
std::string ToString(MissionName name) { return "Mission" + std::to_string(static_cast<int>(name) + 1); }

std::string ToString(WindowName name) {
    switch (name) {
        case WindowName::None: return "None";
        case WindowName::Window_Start: return "Window_Start";
        case WindowName::Window_Bag: return "Window_Bag";
        case WindowName::Window_Tips: return "Window_Tips";
        case WindowName::Window_Chat: return "Window_Chat";
    }
    return "None";
}

std::optional<MissionName> MissionFromIndex(int index) {
    if (index < 0 || index >= kMissionCount) return std::nullopt;
    return static_cast<MissionName>(index);
}

}  // namespace game
