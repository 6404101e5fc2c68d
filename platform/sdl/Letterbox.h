#pragma once
// Where the canvas lands in the window: scale and centring, and canvas rectangles turned into
// pixel rectangles. Pure arithmetic, no SDL.
#include "engine/core/Math.h"

namespace tr {

/// A rectangle of whole pixels in top-down window coordinates.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    constexpr bool operator==(const PixelRect&) const = default;
    /// True when the rectangle covers no pixel.
    constexpr bool Empty() const { return w <= 0 || h <= 0; }
};

/// The canvas fitted into a screen: scale s = min(W / canvas width, H / canvas height), centred.
struct Letterbox {
    Vec2 screen;      // pixels
    Vec2 canvas;      // canvas units
    float scale = 0;  // pixels per canvas unit; 0 when either size is empty

    /// Fits `canvasSize` into `screenSize`.
    static Letterbox Fit(Vec2 screenSize, Vec2 canvasSize);
    /// Canvas point (origin at the centre, y up) to window pixels (origin top-left, y down).
    Vec2 ToPixels(Vec2 canvasPoint) const {
        return {screen.x * 0.5f + canvasPoint.x * scale, screen.y * 0.5f - canvasPoint.y * scale};
    }
    /// The pixels the canvas covers; everything outside is the black bars.
    PixelRect Area() const;
    /// A canvas rectangle as the whole pixels whose centres it covers, cut to Area().
    PixelRect ToPixelRect(Rect canvasRect) const;
};

}  // namespace tr
