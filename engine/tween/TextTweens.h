#pragma once
// Tweens of a text label's string. Both honour rich text when the label has it on: tags are never cut
// or scrambled. Like every tween they use the default curve unless the caller sets another.
#include <string>
#include <string_view>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenTarget.h"

namespace tr {
class Text;
}

namespace tr::tween {

/// Types `text` in from empty: each frame shows the longest prefix ending on a whole character, with every
/// tag before it whole; the last character brings the tags after it, so it ends on `text` exactly. Lasts
/// `secondsPerUnit` times the whole text's length in UTF-16 code units, markup included (a character beyond
/// U+FFFF counts 2 and appears whole).
Tween TypeText(Target<Text> label, std::string text, float secondsPerUnit);
/// Changes the label's current string into `text` over `duration`: the settled part of `text` grows from the
/// front while every other visible character of `text` shows a random one from `charset` (letters and
/// digits when empty; spaces stay spaces), tags stay whole and in place, and it ends on `text` exactly.
Tween ScrambleText(Target<Text> label, std::string text, float duration, std::string_view charset = {});

}  // namespace tr::tween
