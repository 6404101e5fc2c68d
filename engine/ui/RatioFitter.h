#pragma once
// Keeps its object's rectangle at a width-to-height ratio during the layout phase: from its own
// width or height, or fitted inside / covering its parent's rectangle (centred there).
#include "engine/scene/Component.h"

namespace tr {

/// Which side follows which: None leaves the rectangle alone.
enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

class AspectRatioFitter : public Component {
public:
    /// How the ratio is kept.
    AspectMode m_AspectMode = AspectMode::None;
    /// Width divided by height; a ratio that is not a positive number is logged once and ignored.
    float m_AspectRatio = 1;

    /// Resizes (and for the parent modes, centres) the rectangle now.
    void Apply();

private:
    bool m_reported = false;
};

}  // namespace tr
