/*
 * Maps points between screen pixels and canvas units by one uniform scale about the screen centre.
 */
#include "engine/ui/Camera.h"

#include <algorithm>

#include "engine/scene/RectTransform.h"

namespace tr {

// The smaller ratio lets the whole canvas fit: a 960x1080 screen with a 1920x1080 reference gives
// min(0.5, 1) = 0.5.
float Camera::Scale() const {
    if (referenceSize.x <= 0 || referenceSize.y <= 0) return 1;
    return std::min(screenSize.x / referenceSize.x, screenSize.y / referenceSize.y);
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
    float s = Scale();
    if (s <= 0) return {};
    return (screen - screenSize * 0.5f) / s;
}

Vec2 Camera::WorldToScreen(Vec2 world) const { return screenSize * 0.5f + world * Scale(); }

bool ScreenPointToLocalPoint(const RectTransform& rect, Vec2 screen, const Camera& camera, Vec2& local) {
    return rect.WorldToLocal(camera.ScreenToWorld(screen), local);
}

}  // namespace tr
