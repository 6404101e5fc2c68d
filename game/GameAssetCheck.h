#pragma once
// The game's own asset checks, run by --check-assets (and so by ./test).
namespace tr {
class Engine;
}

namespace game {

/// Every touch target in the prefabs (buttons, pickups, wheel and keypad touch areas) is at least
/// 120 x 120 reference pixels, as a thumb needs; each one smaller is an error line naming it.
void CheckTouchTargets(tr::Engine& engine);

/// Every text id a level's dialogues name, and every interface text, is in the text table with a
/// text in each of the seven languages; a speaker's name (M<level>_NAME_<who>) reads the same in
/// every level; the list of words kept together, when there is one, reads.
void CheckTextIds(tr::Engine& engine);

/// Every item name in a level's data (pickups, combine and split rules, bag-popup bindings, the
/// item a brush-only wall needs) is one of the names its script class declares (LevelItems); a
/// level that names items but declares none is a fault too.
void CheckItemNames(tr::Engine& engine);

/// Every component in the prefabs has data it can work with, as its DataFault tells: a joystick's
/// grid with its home cell on it and a code of cells the knob can move into, a dial's symbol table
/// and a code that fits its display, a level's own puzzle data; a joystick's knob and a dial's
/// wheel big enough for a thumb. One error line per fault.
void CheckComponentData(tr::Engine& engine);

/// The prefabs the game cannot start or play without (the overlay, every window, the first level),
/// the text table, the store links and the four sound clips are there; one error line for each
/// one missing.
void CheckRequiredAssets(tr::Engine& engine);

/// Both store addresses in Config/StoreLinks are present and ones the game may open.
void CheckStoreLinks(tr::Engine& engine);

/// All of them.
void CheckGameAssets(tr::Engine& engine);

}  // namespace game
