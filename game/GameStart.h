#pragma once
// The first scene of the game: the game manager's object and the overlay named "UIRoot".
namespace tr {
class Engine;
struct Options;
}  // namespace tr

namespace game {

/// Builds the first scene; the game manager starts everything else on the first frame.
void StartGame(tr::Engine& engine, const tr::Options& options);

}  // namespace game
