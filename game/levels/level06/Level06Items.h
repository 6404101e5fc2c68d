#pragma once
// The items of the captain's study: every name level 6's data or code gives or tests.
#include <string>
#include <vector>

namespace game::level06 {

inline const std::string kCandle = "Candle";          // on the table; lit at the fire
inline const std::string kFireCandle = "FireCandle";  // the candle once lit; lights the painting
inline const std::string kGlasses = "Glasses";        // the glass of water on the table; wets the painting
inline const std::string kKey = "Key";                // behind the painting; opens the second chest
inline const std::string kMagnifier = "Magnifier";    // in the second chest; reads the note and the map
inline const std::string kCoin = "Coin";              // in the first chest; goes into the skeleton's hand

inline const std::vector<std::string> kItems = {kCandle, kFireCandle, kGlasses, kKey, kMagnifier, kCoin};

}  // namespace game::level06
