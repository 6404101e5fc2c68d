#pragma once
// What must hold after every frame of play, whatever the player touched; the random player checks
// these and reports a break by the invariant's name.
#include <string>
#include <vector>

#include "engine/runner/Monkey.h"

namespace game {

/// Views that may not be up together: two windows that hold the player, the start window over a
/// level, the bag's big picture over a close-up.
std::string CheckExclusiveViews(tr::Engine& engine);
/// Every shown close-up has its entry on the overlay's pop stack, no hidden one has, and the pop
/// close button shows exactly while the stack holds something.
std::string CheckPopStack(tr::Engine& engine);
/// Every bag slot that holds an item shows that item's icon, every empty one shows none, the item
/// count matches, and the selection is a slot that holds an item.
std::string CheckBagSlots(tr::Engine& engine);
/// The touch ring is either shrunk away or shrinking: never left standing on the screen.
std::string CheckTouchRing(tr::Engine& engine);
/// The black mask is either clear and lets touches through, or fading: never left up.
std::string CheckBlackMask(tr::Engine& engine);

/// All of the above, each naming itself in what it reports.
std::vector<tr::Monkey::Invariant> GameInvariants();

}  // namespace game
