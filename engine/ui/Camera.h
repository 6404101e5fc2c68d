#pragma once
// Converts between screen points (window pixels, origin bottom-left, y up) and canvas space
// (reference units, origin at the canvas centre) for a canvas letterboxed into the screen.
#include "engine/core/Math.h"

namespace tr {

class RectTransform;

struct Camera {
    Vec2 screenSize{1920, 1080};
    Vec2 referenceSize{1920, 1080};

    /// Canvas units to screen pixels factor.
    float Scale() const;
    Vec2 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec2 world) const;
};

/// Screen point into a layout node's local space (relative to its pivot); false when the node
/// collapses space (zero scale).
bool ScreenPointToLocalPoint(const RectTransform& rect, Vec2 screen, const Camera& camera, Vec2& local);
/// Screen position of a world point.
inline Vec2 WorldToScreenPoint(const Camera& camera, Vec2 world) { return camera.WorldToScreen(world); }

}  // namespace tr
