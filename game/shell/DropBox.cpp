/*
 * Builds the opening and closing motions of a box as paused sequences that survive completion, so
 * they can be restarted. Appended moves run one after another, while the backdrop fade is inserted
 * at 0 to run beside them.
 */
#include "game/shell/DropBox.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace game {

namespace {

constexpr float kTitleShownY = 277;
constexpr float kBodyShownY = 0;
constexpr float kCloseMarkHopY = 15;

}  // namespace

// The parts are dereferenced unchecked, so Complete() must hold. The moves end at 0.5 s, but the
// fade keeps the sequence running to 1 s.
tr::Sequence BuildDropIn(const DropBoxParts& parts) {
    return tr::tween::NewSequence()
        .Append(tr::tween::MoveAnchoredY(*parts.title, kTitleShownY, 0.1f))
        .Append(tr::tween::MoveAnchoredY(*parts.body, kBodyShownY, 0.4f).SetEase(tr::Ease::OutBounce))
        .Insert(0, tr::tween::FadeAlpha(*parts.backdrop, 0.5f, 1))
        .SetAutoKill(false)
        .Pause();
}

tr::Sequence BuildFlyOut(const DropBoxParts& parts, std::function<void()> done) {
    // The hidden places are where the scene data rests the parts, off screen above it.
    const float titleHiddenY = parts.title->Layout().anchoredPosition.y;
    // Build this while the parts still rest hidden; after a drop-in, 277 and 0 would be read as
    // the hidden places.
    const float bodyHiddenY = parts.body->Layout().anchoredPosition.y;
    return tr::tween::NewSequence()
        .Append(tr::tween::MoveAnchoredY(*parts.closeMark, kCloseMarkHopY, 0.1f).SetLoops(2, tr::LoopType::Yoyo))
        .Append(tr::tween::MoveAnchoredY(*parts.body, bodyHiddenY, 0.2f))
        .Append(tr::tween::MoveAnchoredY(*parts.title, titleHiddenY, 0.1f))
        .Insert(0, tr::tween::FadeAlpha(*parts.backdrop, 0, 0.5f))
        .SetAutoKill(false)
        .OnComplete(std::move(done))
        .Pause();
}

}  // namespace game
