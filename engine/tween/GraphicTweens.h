#pragma once
// Tweens of a drawn element's colour (any Graphic: image, raw image, text label). The graphic itself is
// the target: tweens of another component of the same object are separate.
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTarget.h"

namespace tr {
class Graphic;
}

namespace tr::tween {

/// Fades the alpha to `end`.
Tween FadeAlpha(Target<Graphic> graphic, float end, float duration);
/// Changes the whole colour, alpha included, to `end`.
Tween ColorTo(Target<Graphic> graphic, Color end, float duration);
/// Changes the colour by (end - colour on the first run), adding its change to the graphic's current
/// colour each frame, so several blending tweens on one graphic add up instead of overwriting each other.
/// Made relative, `end` is the change itself.
Tween BlendColorTo(Target<Graphic> graphic, Color end, float duration);

}  // namespace tr::tween
