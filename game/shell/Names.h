#pragma once
// Level and window names; their text forms are asset names and settings keys.
#include <optional>
#include <string>

namespace game {

enum class MissionName { Mission1, Mission2, Mission3, Mission4, Mission5, Mission6, Mission7, Mission8, Mission9, Mission10 };
constexpr int kMissionCount = 10;

enum class WindowName { None, Window_Start, Window_Bag, Window_Tips, Window_Chat };

/// "Mission1" … "Mission10".
std::string ToString(MissionName name);
/// "None", "Window_Start", …
std::string ToString(WindowName name);
/// The level with this value (0 … 9), or nothing.
std::optional<MissionName> MissionFromIndex(int index);

}  // namespace game
