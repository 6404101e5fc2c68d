#pragma once
// The items of the saloon: every name level 4's data or code gives or tests.
#include <string>
#include <vector>

namespace game::level04 {

inline const std::string kGun = "Gun";                          // in the gun box; has a big picture to combine on
inline const std::string kBullet = "Bullet";                    // behind the painting
inline const std::string kCotton = "Cotton";                    // inside the broken guitar
inline const std::string kGunCotton = "GunCotton";              // the gun with the cotton wad pushed in
inline const std::string kGunBullet = "GunBullet";              // the gun with the bullet in
inline const std::string kGunCottonBullet = "GunCottonBullet";  // the loaded gun; shoots the door lock

inline const std::vector<std::string> kItems = {kGun, kBullet, kCotton, kGunCotton, kGunBullet, kGunCottonBullet};

}  // namespace game::level04
