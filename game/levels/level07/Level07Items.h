#pragma once
// The items of the daughter's cabin: every name level 7's data or code gives or tests.
#include <string>
#include <vector>

namespace game::level07 {

inline const std::string kDoll = "Doll";      // on the bed; opens its own close-up from the bag
inline const std::string kKnife = "Knife";    // on the bed; cuts the doll's head and hand open
inline const std::string kCard1 = "Card1";    // in the doll's head
inline const std::string kCard2 = "Card2";    // behind the sorted ships in the cupboard
inline const std::string kCard3 = "Card3";    // in the glass-topped table
inline const std::string kKey = "Key";        // in the doll's hand; opens the cupboard and the table
inline const std::string kCandle = "Candle";  // in the glass-topped table; burns the sorted cards

inline const std::vector<std::string> kItems = {kDoll, kKnife, kCard1, kCard2, kCard3, kKey, kCandle};

}  // namespace game::level07
