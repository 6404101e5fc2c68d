#pragma once
// Where two frames differ: the canvas rectangles a renderer that keeps its last frame has to
// draw again to show the new one. Used to redraw only what moved.
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace tr {

struct ChangedAreaLimits {
    int maxAreas = 6;             // more are merged, the pair that grows least first
    float maxCoverage = 0.5f;     // above this share of the canvas, drawing it all is cheaper
};

/// The canvas rectangles (canvas units, y up) where drawing `now` would change what drawing
/// `before` left on the screen: the old and the new place of every quad that differs, cut to its
/// clip, and of every quad whose picture changed or is still waiting for its pixels. Empty when
/// the two draw alike; nullopt when the whole canvas has to be drawn (a clip changed, or the
/// areas would cover more than the limit).
std::optional<std::vector<Rect>> ChangedAreas(const DrawList& before, const DrawList& now, Vec2 canvasSize,
                                              ChangedAreaLimits limits = {});

}  // namespace tr
