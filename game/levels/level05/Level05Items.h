#pragma once
// The items of the gun deck: every name level 5's data or code gives or tests.
#include <string>
#include <vector>

namespace game::level05 {

inline const std::string kNeedle = "Needle";        // in the window frame; sets the cupboard's pins
inline const std::string kGun = "Gun";              // in the cupboard; goes into the cask
inline const std::string kCompass = "Compass";      // comes down in the cask; opens its own popup
inline const std::string kTelescope = "Telescope";  // comes down in the cask; shows the far view
inline const std::string kFire = "Fire";            // the torch from the brazier; fires the cannons

inline const std::vector<std::string> kItems = {kNeedle, kGun, kCompass, kTelescope, kFire};

}  // namespace game::level05
