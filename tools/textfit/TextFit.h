#pragma once
// The text-fit check: every text of the text table, in every language, laid out by the game's own
// labels and fonts in the box that shows it (the dialogue line and name tags for the levels'
// dialogues, the dialog box, banner, hint window and start window for the fixed interface texts).
// Each fault is one line: the id, the language, the box and what is wrong (the text overflows the
// box, a line breaks inside a word, or a character has no glyph in the language's faces).
#include <string>
#include <vector>

#include "platform/sdl/SdlFonts.h"

namespace tr {
class Engine;
}  // namespace tr

namespace textfit {

/// The language codes of the text table's columns, in column order.
extern const char* const kColumnLanguages[7];

/// The faces the game ships, for measuring: Latin from the system folder the game reads it from,
/// CJK only from the cut faces in `cutFolder` (no full system face behind them), so a character
/// the cut lacks is a missing glyph.
tr::SdlFontFolders ShippedFaces(const std::string& cutFolder);

/// The cut faces' file names that are not in `cutFolder`.
std::vector<std::string> MissingCutFaces(const std::string& cutFolder);

/// Checks every text of the engine's text table; one line per fault, in table order. The game
/// classes must be registered with the engine. The text language and kept words are left at
/// English and none.
std::vector<std::string> CheckTextFit(tr::Engine& engine, tr::SdlFonts& fonts);

}  // namespace textfit
