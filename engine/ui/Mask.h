#pragma once
// Clips everything below its object (not the object's own graphics) to the object's rectangle:
// drawing is cut to the rectangle's axis-aligned canvas bounds, touches outside the exact
// (rotated) rectangle miss. Masks inside masks intersect.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace tr {

class Mask : public Component {
public:
    /// Axis-aligned canvas bounds of the rectangle's world corners (what drawing is clipped to).
    Rect ClipRect() const;
    /// True when the world point lies inside the rectangle, rotation and scale honoured.
    bool Contains(Vec2 world) const;
};

}  // namespace tr
