#pragma once
// The items aboard the ship: every name level 9's data or code gives or tests.
#include <string>
#include <vector>

namespace game::level09 {

inline const std::string kKnife = "Knife";          // behind the figurehead's gems; cuts the boat's ropes
inline const std::string kTelescope = "Telescope";  // in the mast box; the town is watched through it
inline const std::string kTip = "Tip";              // in the music box; its big picture shows the bells' order

inline const std::vector<std::string> kItems = {kKnife, kTelescope, kTip};

}  // namespace game::level09
