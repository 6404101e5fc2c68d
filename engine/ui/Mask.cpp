/*
 * Turns the owner's world corners into clip bounds and passes point tests to the layout.
 */
#include "engine/ui/Mask.h"

#include "engine/scene/SceneObject.h"

namespace tr {

Rect Mask::ClipRect() const {
    auto corners = Layout().WorldCorners();
    Vec2 lo = corners[0], hi = corners[0];
    // A 100 by 100 square turned 45 degrees gets bounds about 141 wide.
    for (Vec2 c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool Mask::Contains(Vec2 world) const { return Layout().ContainsWorldPoint(world); }

}  // namespace tr
