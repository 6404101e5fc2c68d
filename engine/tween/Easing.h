#pragma once
// Easing curves: pure functions from linear progress (0..1) to eased progress, kept in one table.
#include <cstdint>
#include <limits>
#include <string_view>

namespace tr {

enum class Ease : std::uint8_t {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    Flash, InFlash, OutFlash, InOutFlash,
    Count
};

/// The curve a tween uses unless told otherwise.
constexpr Ease kDefaultEase = Ease::OutQuad;
/// Marks "use the curve's own default" for the shape parameter.
constexpr float kEaseDefaultParam = std::numeric_limits<float>::quiet_NaN();

/// Eased progress at t (clamped to 0..1). `shape` is the overshoot of the back curves (default 1.70158),
/// the amplitude of the elastic curves (default 1, never below 1) or the number of flashes of the flash
/// curves (default 1, rounded, at least 1); NaN picks the default. `period` is the elastic period
/// (0 picks 0.3, or 0.45 for in-out) or, for flashes, a damping in -1..1 (0 = every flash full, positive
/// fades the flashes toward their resting value, negative grows them from nothing).
/// Every curve gives exactly 0 at t = 0 and 1 at t = 1, except a flash with an even count, which ends at 0.
float EaseValue(Ease ease, float t, float shape = kEaseDefaultParam, float period = 0);

/// Name of the curve as written in data ("OutQuad"), or "" for a value outside the enum.
std::string_view EaseName(Ease ease);
/// The curve with this name; false (and `out` untouched) when no curve has it.
bool EaseFromName(std::string_view name, Ease& out);

}  // namespace tr
