#pragma once
// The items of the watchman's room: every name level 3's data or code gives or tests.
#include <string>
#include <vector>

namespace game::level03 {

inline const std::string kStick = "Stick";  // under the hammock's pillow; opens its own popup
inline const std::string kPaper = "Paper";  // the oiled paper in the telephone's box
inline const std::string kLight = "Light";  // the stick wrapped in paper and lit; set on the round table

inline const std::vector<std::string> kItems = {kStick, kPaper, kLight};

}  // namespace game::level03
