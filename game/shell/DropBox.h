#pragma once
// The motion shared by the dialog box and the hint window: the title drops in, the body bounces
// down after it and a backdrop dims; closing, the close mark hops, the body flies up, then the
// title, and the backdrop clears. Both parts rest off screen above it while hidden. Both sequences are built once, paused and replayed by restart.
#include <functional>

#include "engine/tween/Tween.h"

namespace tr {
class Image;
class SceneObject;
}  // namespace tr

namespace game {

struct DropBoxParts {
    tr::SceneObject* title = nullptr;
    tr::SceneObject* body = nullptr;
    tr::SceneObject* closeMark = nullptr;
    tr::Image* backdrop = nullptr;
    bool Complete() const { return title && body && closeMark && backdrop; }
};

/// 1 s: title to anchored y 277 in 0.1 s, then the body to 0 in 0.4 s (out-bounce); the backdrop
/// to alpha 0.5 over the whole second.
tr::Sequence BuildDropIn(const DropBoxParts& parts);
/// 0.5 s: the close mark to y 15 and back (0.2 s), the body back to its hidden y (0.2 s), then the
/// title (0.1 s); the backdrop to alpha 0 over the half second. The hidden places are the parts'
/// anchored y when this is built, as the scene data rests them. `done` runs when it completes.
tr::Sequence BuildFlyOut(const DropBoxParts& parts, std::function<void()> done);

}  // namespace game
