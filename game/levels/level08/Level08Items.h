#pragma once
// The items of the chart room: every name level 8's data or code gives or tests.
#include <string>
#include <vector>

namespace game::level08 {

inline const std::string kTip = "Tip";        // the card in the round table's box; its big picture shows the drawer's code
inline const std::string kPuzzle = "Puzzle";  // the chart's missing piece, in the square table's drawer
inline const std::string kKey = "Key";        // in the globe's box; opens the door

inline const std::vector<std::string> kItems = {kTip, kPuzzle, kKey};

}  // namespace game::level08
