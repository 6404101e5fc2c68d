#pragma once
// The hammer serves two blows, on the vase and on the box, whichever comes first.
namespace game {

class Mission10;

/// True when the hammer is selected; the blow is struck: the first leaves the hammer in the bag,
/// the second uses it up.
bool StrikeWithHammer(Mission10& mission);

}  // namespace game
