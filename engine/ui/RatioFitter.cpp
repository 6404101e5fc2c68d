/*
 * Sizes the owner's rectangle to a width-to-height ratio, from its own side in two modes and from
 * the parent's rectangle in the other two. A bad ratio changes nothing and is logged again only
 * after a good one.
 */
#include "engine/ui/RatioFitter.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace tr {

void AspectRatioFitter::Apply() {
    if (m_AspectMode == AspectMode::None) return;
    float ratio = m_AspectRatio;
    // The negated comparison catches NaN; infinity needs the second test.
    if (!(ratio > 0) || !std::isfinite(ratio)) {
        if (!m_reported) Log::Error("AspectRatioFitter on '" + Owner().Path() + "' has a bad ratio " + std::to_string(ratio));
        m_reported = true;
        return;
    }
    m_reported = false;
    RectTransform& r = Layout();
    Vec2 size = r.Size();
    switch (m_AspectMode) {
        case AspectMode::WidthControlsHeight: r.SetSize({size.x, size.x / ratio}); return;
        case AspectMode::HeightControlsWidth: r.SetSize({size.y * ratio, size.y}); return;
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: break;
        case AspectMode::None: return;
    }
    SceneObject* parent = Owner().Parent();
    if (!parent) return;
    Rect box = parent->Layout().LocalRect();
    // In a 400 by 200 box with ratio 1, FitInParent gives 200 by 200 and EnvelopeParent 400 by
    // 400.
    float width = m_AspectMode == AspectMode::FitInParent ? std::min(box.w, box.h * ratio) : std::max(box.w, box.h * ratio);
    Vec2 fitted{width, width / ratio};
    r.SetSize(fitted);
    Vec2 centre = box.Center();
    // The pivot is what gets placed: with pivot x 0 and width 200 it lies 100 left of the box's
    // centre.
    r.SetLocalPosition({centre.x + (r.pivot.x - 0.5f) * fitted.x, centre.y + (r.pivot.y - 0.5f) * fitted.y});
}

}  // namespace tr
