#pragma once
// The items of the kitchen: every name level 2's data or code gives or tests.
#include <string>
#include <vector>

namespace game::level02 {

// The foods are "Dish" and their food number: the dish table reads the number from the last character.
inline const std::string kSausage = "Dish1";   // in the first crate
inline const std::string kWine = "Dish2";      // in the first crate
inline const std::string kCoffee = "Dish3";    // on the stove
inline const std::string kTomato = "Dish4";    // in the nailed crate
inline const std::string kCrow = "Crow";       // on the side table; pries the nailed crate open
inline const std::string kPaperTip = "PaperTip";  // the cook's note on the side table
inline const std::string kTip = "Tip";         // the cook's drawing of the laid table, from the hatch
inline const std::string kPaint = "Paint";     // the cook's pay for the meal; mends the torn painting
inline const std::string kKey = "Key";         // in the drawer; opens the back door

/// The four foods, by food number - 1.
inline const std::vector<std::string> kFoods = {kSausage, kWine, kCoffee, kTomato};

inline const std::vector<std::string> kItems = {kSausage, kWine, kCoffee, kTomato, kCrow, kPaperTip, kTip, kPaint, kKey};

}  // namespace game::level02
