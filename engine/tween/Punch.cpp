#include "engine/tween/Punch.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace tr {
namespace {

// Peak j (1-based) of a punch with v swings: odd peaks on the punch side, even ones past the start.
float Peak(int j, int v, float elasticity) {
    if (j <= 0 || j > v) return 0;
    float size = float(v - j + 1) / float(v);
    return (j % 2 == 1) ? size : -size * elasticity;
}

}  // namespace

float PunchCurve(float t, int vibrato, float elasticity) {
    if (!(t > 0) || t >= 1) return 0;
    int v = std::max(1, vibrato);
    float e = std::clamp(elasticity, 0.0f, 1.0f);
    // v + 1 equal segments between rest, the v peaks and rest again; each eased in and out so the
    // motion turns smoothly at the peaks.
    float u = t * float(v + 1);
    int seg = std::min(static_cast<int>(u), v);
    float f = u - float(seg);
    float smooth = (1 - std::cos(f * kPi)) * 0.5f;
    return Lerp(Peak(seg, v, e), Peak(seg + 1, v, e), smooth);
}

}  // namespace tr
