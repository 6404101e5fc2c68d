/*
 * Fits a canvas into a screen at one scale and turns canvas rectangles into whole pixels.
 * ToPixelRect clips to Area, which itself is clipped to the screen.
 */
#include "platform/sdl/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace tr {

namespace {
// First whole pixel whose centre lies at or after the edge; huge or NaN edges are held in a range
// an int can take.
int PixelEdge(float edge) {
    if (std::isnan(edge)) return 0;
    // Pixel 10 has its centre at 10.5, so an edge at 10.5 gives 10 and one at 10.6 gives 11.
    // Rectangles sharing an edge therefore neither overlap nor leave a gap.
    return static_cast<int>(std::ceil(std::clamp(edge, -1.0e7f, 1.0e7f) - 0.5f));
}
}  // namespace

Letterbox Letterbox::Fit(Vec2 screenSize, Vec2 canvasSize) {
    Letterbox box;
    box.screen = screenSize;
    box.canvas = canvasSize;
    if (screenSize.x > 0 && screenSize.y > 0 && canvasSize.x > 0 && canvasSize.y > 0) {
        // The smaller ratio lets both sides fit: 1280 x 720 on 1920 x 1200 gives 1.5, leaving 120
        // rows spare.
        box.scale = std::min(screenSize.x / canvasSize.x, screenSize.y / canvasSize.y);
    }
    return box;
}

PixelRect Letterbox::Area() const {
    if (scale <= 0) return {};
    Vec2 topLeft = ToPixels({-canvas.x * 0.5f, canvas.y * 0.5f});
    Vec2 bottomRight = ToPixels({canvas.x * 0.5f, -canvas.y * 0.5f});
    int x0 = std::max(0, PixelEdge(topLeft.x)), y0 = std::max(0, PixelEdge(topLeft.y));
    int x1 = std::min(static_cast<int>(screen.x), PixelEdge(bottomRight.x));
    int y1 = std::min(static_cast<int>(screen.y), PixelEdge(bottomRight.y));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

PixelRect Letterbox::ToPixelRect(Rect r) const {
    PixelRect area = Area();
    if (area.Empty() || r.w <= 0 || r.h <= 0) return {};
    // Canvas y grows upwards, so the top edge is r.y + r.h.
    Vec2 topLeft = ToPixels({r.x, r.y + r.h});
    Vec2 bottomRight = ToPixels({r.x + r.w, r.y});
    int x0 = std::max(area.x, PixelEdge(topLeft.x)), y0 = std::max(area.y, PixelEdge(topLeft.y));
    int x1 = std::min(area.x + area.w, PixelEdge(bottomRight.x));
    int y1 = std::min(area.y + area.h, PixelEdge(bottomRight.y));
    // A sliver from 10.6 to 11.4 covers no pixel centre and comes out empty.
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace tr
