#pragma once
// The items of the cellar: every name level 1's data or code gives or tests.
#include <string>
#include <vector>

namespace game::level01 {

inline const std::string kKnife = "Knife";        // in the crate; cuts the window's cord
inline const std::string kBrush = "Brush";        // by the bucket; rubs the wall clean
inline const std::string kSkeleton = "Skeleton";  // the fish bone glowing in the dark straw
inline const std::string kWhistle = "Whistle";    // in the chest; calls the dog
inline const std::string kKey = "Key";            // on the dog's collar; opens the door

inline const std::vector<std::string> kItems = {kKnife, kBrush, kSkeleton, kWhistle, kKey};

}  // namespace game::level01
