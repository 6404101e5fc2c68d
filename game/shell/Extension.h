#pragma once
// The shared fades every room, lock and window uses: each lasts one second, first completes what is
// running on its target (so a new fade starts from the old one's end), and changes only alpha.
#include "engine/tween/Tween.h"
#include "game/shell/TextID.h"

namespace tr {
class Image;
class RawImage;
class Text;
}  // namespace tr

namespace game {

struct Extension {
    /// Fades the image in; returns the fade so callers can add a delay or a callback.
    static tr::Tween ShowImage(tr::Image* image);
    /// Fades the image out. A picture that no touch handler answers stops catching touches, so
    /// nothing under a faded cover is blocked; one with a handler keeps its clickable flag.
    static tr::Tween HideImage(tr::Image* image);
    /// Sets the clickable flag first, then fades.
    static tr::Tween ShowImage(tr::Image* image, bool clickable);
    static tr::Tween HideImage(tr::Image* image, bool clickable);
    /// Fades the raw image out and deactivates its object when the fade completes.
    static void HideRawImage(tr::RawImage* image);
    /// Alpha 1 or 0 at once, the colour otherwise unchanged; hiding releases a cover as HideImage does.
    static void Visiable(tr::Image* image);
    static void InVisiable(tr::Image* image);
    static tr::Tween ShowText(tr::Text* label);
    static tr::Tween HideText(tr::Text* label);
    static void Visiable(tr::Text* label);
    static void InVisiable(tr::Text* label);
    /// Turns the label's text into "✓" over half a second, scrambling while it changes.
    static tr::Tween PasswordRight(tr::Text* label);
    /// The label's text from the text table; running tweens are left alone.
    static void SetText(tr::Text* label, TextID id);
};

}  // namespace game
