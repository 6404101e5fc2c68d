#pragma once
// The items of the harbour tavern: every name level 10's data or code gives or tests.
#include <string>
#include <vector>

namespace game::level10 {

inline const std::string kHammer = "Hammer";    // by the fireplace; breaks the vase and the box
inline const std::string kTip = "Tip";          // the note in the vase: the candle order
inline const std::string kLighter = "Lighter";  // in the box; lights the candles
inline const std::string kChicken = "Chicken";  // roasted in the fireplace once the candles burn
inline const std::string kDrink = "Drink";      // in the locked drink cabinet
inline const std::string kPeanut = "Peanut";    // behind the billboard's lock
inline const std::string kDish = "Dish";        // the full dish, carried to the door

inline const std::vector<std::string> kItems = {kHammer, kTip, kLighter, kChicken, kDrink, kPeanut, kDish};

}  // namespace game::level10
