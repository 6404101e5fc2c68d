/*
 * Turns the progress of a tween, 0 to 1, into an eased value. EaseValue handles bad input and the
 * end points, then calls the curve in the table row numbered by the Ease value; the name look-ups
 * use the same rows. The curves share one signature, but each family reads the two extra numbers
 * its own way: shape is the overshoot for Back, the amplitude for Elastic and the number of
 * flashes for Flash, while other curves ignore both. Curves may rely on t lying within 0 to 1.
 */
#include "engine/tween/Easing.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace tr {
namespace {

constexpr double kPiD = 3.14159265358979323846;
constexpr double kTwoPi = 2 * kPiD;
constexpr double kBackDefault = 1.70158;
constexpr double kFlashDefault = 1;

using Curve = double (*)(double t, double shape, double period);

// NaN stands for "not given", which leaves 0 usable as a real value.
double Pick(double shape, double fallback) { return std::isnan(shape) ? fallback : shape; }

double Linear(double t, double, double) { return t; }

double InSine(double t, double, double) { return 1 - std::cos(t * kPiD / 2); }
double OutSine(double t, double, double) { return std::sin(t * kPiD / 2); }
double InOutSine(double t, double, double) { return -(std::cos(kPiD * t) - 1) / 2; }

// Polynomial curves of degree N (multiplied out: std::pow is slow on the per-frame path).
template <int N>
constexpr double Pow(double x) {
    double r = 1;
    for (int i = 0; i < N; ++i) r *= x;
    return r;
}
template <int N>
double InPow(double t, double, double) { return Pow<N>(t); }
// The In curve turned round: for N = 2 and t = 0.25 it gives 1 - 0.75 * 0.75 = 0.4375.
template <int N>
double OutPow(double t, double, double) { return 1 - Pow<N>(1 - t); }
template <int N>
double InOutPow(double t, double, double) {
    // The factor 2^(N-1) makes the halves meet at 0.5. For N = 3 the left one reaches 4 * 0.125 =
    // 0.5, and the right one starts at 1 - 1 / 2.
    return t < 0.5 ? Pow<N - 1>(2.0) * Pow<N>(t) : 1 - Pow<N>(-2 * t + 2) / 2;
}

// The power alone gives 2^-10, about 0.001, at t = 0, so the start is set to exactly 0.
double InExpo(double t, double, double) { return t == 0 ? 0 : std::pow(2, 10 * t - 10); }
double OutExpo(double t, double, double) { return t == 1 ? 1 : 1 - std::pow(2, -10 * t); }
double InOutExpo(double t, double, double) {
    if (t == 0 || t == 1) return t;
    return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : (2 - std::pow(2, -20 * t + 10)) / 2;
}

// Above t = 1 the root would be taken of a negative number; EaseValue keeps t in range.
double InCirc(double t, double, double) { return 1 - std::sqrt(1 - t * t); }
double OutCirc(double t, double, double) { return std::sqrt(1 - (t - 1) * (t - 1)); }
double InOutCirc(double t, double, double) {
    return t < 0.5 ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
}

double InBack(double t, double shape, double) {
    double s = Pick(shape, kBackDefault);
    // Dips below 0 before rising: with the default s, t = 0.5 gives 0.25 * (1.35079 - 1.70158),
    // about -0.088.
    return t * t * ((s + 1) * t - s);
}
double OutBack(double t, double shape, double) {
    double s = Pick(shape, kBackDefault), u = t - 1;
    return u * u * ((s + 1) * u + s) + 1;
}
double InOutBack(double t, double shape, double) {
    double s = Pick(shape, kBackDefault) * 1.525;
    // The first half is InBack at 2t, halved; the second is OutBack at 2t - 1, halved and raised
    // by 0.5, both with the enlarged s.
    if (t < 0.5) return (2 * t) * (2 * t) * ((s + 1) * 2 * t - s) / 2;
    double u = 2 * t - 2;
    return (u * u * ((s + 1) * u + s) + 2) / 2;
}

// Elastic: amplitude a (at least 1) and period p; s is the phase that makes the curve start at 0.
struct ElasticShape {
    double a, p, s;
};
ElasticShape Elastic(double shape, double period, double defaultPeriod) {
    double a = Pick(shape, 1), p = period > 0 ? period : defaultPeriod;
    // asin(1 / a) is defined only for a of at least 1. With a = 1 and p = 0.3 the phase is p / 4 =
    // 0.075.
    if (a < 1) a = 1;
    return {a, p, p / kTwoPi * std::asin(1 / a)};
}
double InElastic(double t, double shape, double period) {
    if (t == 0 || t == 1) return t;
    ElasticShape e = Elastic(shape, period, 0.3);
    double u = t - 1;
    return -(e.a * std::pow(2, 10 * u) * std::sin((u - e.s) * kTwoPi / e.p));
}
double OutElastic(double t, double shape, double period) {
    // At t = 1 the decaying wave can still be off by up to a * 2^-10, so both ends are returned
    // exactly.
    if (t == 0 || t == 1) return t;
    ElasticShape e = Elastic(shape, period, 0.3);
    return e.a * std::pow(2, -10 * t) * std::sin((t - e.s) * kTwoPi / e.p) + 1;
}
double InOutElastic(double t, double shape, double period) {
    if (t == 0 || t == 1) return t;
    ElasticShape e = Elastic(shape, period, 0.45);
    double u = 2 * t - 1;
    double wave = e.a * std::sin((u - e.s) * kTwoPi / e.p);
    return u < 0 ? -0.5 * std::pow(2, 10 * u) * wave : 0.5 * std::pow(2, -10 * u) * wave + 1;
}

// Four parabolas that meet at 1. As n equals d * d, the first reaches 1 at t = 1 / d; the later
// ones are shifted to their low points and raised, so the second drops to 0.75 at t = 1.5 / d and
// is back at 1 at 2 / d.
double OutBounce(double t, double, double) {
    constexpr double n = 7.5625, d = 2.75;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) { t -= 1.5 / d; return n * t * t + 0.75; }
    if (t < 2.5 / d) { t -= 2.25 / d; return n * t * t + 0.9375; }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}
double InBounce(double t, double, double) { return 1 - OutBounce(1 - t, 0, 0); }
double InOutBounce(double t, double, double) {
    return t < 0.5 ? (1 - OutBounce(1 - 2 * t, 0, 0)) / 2 : (1 + OutBounce(2 * t - 1, 0, 0)) / 2;
}

// Flash: the value travels 0 -> 1 -> 0 ... once per flash; `shape` shapes the travel of one flash.
double FlashWave(double t, double count, double period, Curve shapeOf) {
    int n = std::max(1, static_cast<int>(std::lround(Pick(count, kFlashDefault))));
    double u = t * n;
    // At t = 1, u equals n; the cap keeps this at the end of the last flash instead of opening
    // another.
    int i = std::min(static_cast<int>(std::floor(u)), n - 1);
    double f = shapeOf(u - i, 0, 0);
    // Odd flashes run backwards: with two linear flashes, t = 0.75 gives u = 1.5, i = 1 and a
    // value of 1 - 0.5 = 0.5.
    double wave = (i % 2 == 0) ? f : 1 - f;
    // Where the wave ends at t = 1: at 1 after an odd number of flashes, at 0 after an even one.
    double rest = (n % 2 == 1) ? 1 : 0;
    double p = std::clamp(period, -1.0, 1.0);
    // A positive period fades the wave towards rest, a negative one makes it grow from the start.
    // With four linear flashes, the peaks at t = 0.25 and 0.75 are 0.75 and 0.25 for p = 1, and
    // 0.25 and 0.75 for p = -1.
    if (p >= 0) return rest + (wave - rest) * (1 - p * t);
    return wave * (1 + p * (1 - t));
}
double FlashLinear(double t, double c, double p) { return FlashWave(t, c, p, Linear); }
double FlashIn(double t, double c, double p) { return FlashWave(t, c, p, InPow<2>); }
double FlashOut(double t, double c, double p) { return FlashWave(t, c, p, OutPow<2>); }
double FlashInOut(double t, double c, double p) { return FlashWave(t, c, p, InOutPow<2>); }

struct Entry {
    std::string_view name;
    Curve fn;
};

// Indexed by Ease; the order must follow the enum.
constexpr Entry kCurves[] = {
    {"Linear", Linear},
    {"InSine", InSine}, {"OutSine", OutSine}, {"InOutSine", InOutSine},
    {"InQuad", InPow<2>}, {"OutQuad", OutPow<2>}, {"InOutQuad", InOutPow<2>},
    {"InCubic", InPow<3>}, {"OutCubic", OutPow<3>}, {"InOutCubic", InOutPow<3>},
    {"InQuart", InPow<4>}, {"OutQuart", OutPow<4>}, {"InOutQuart", InOutPow<4>},
    {"InQuint", InPow<5>}, {"OutQuint", OutPow<5>}, {"InOutQuint", InOutPow<5>},
    {"InExpo", InExpo}, {"OutExpo", OutExpo}, {"InOutExpo", InOutExpo},
    {"InCirc", InCirc}, {"OutCirc", OutCirc}, {"InOutCirc", InOutCirc},
    {"InBack", InBack}, {"OutBack", OutBack}, {"InOutBack", InOutBack},
    {"InElastic", InElastic}, {"OutElastic", OutElastic}, {"InOutElastic", InOutElastic},
    {"InBounce", InBounce}, {"OutBounce", OutBounce}, {"InOutBounce", InOutBounce},
    {"Flash", FlashLinear}, {"InFlash", FlashIn}, {"OutFlash", FlashOut}, {"InOutFlash", FlashInOut},
};
// Checks only the number of rows; two swapped rows would still compile and give the wrong curves.
static_assert(std::size(kCurves) == static_cast<std::size_t>(Ease::Count), "one table row per curve");

// Relies on the four Flash values standing together in the enum, from Flash to InOutFlash.
bool IsFlash(Ease e) { return e >= Ease::Flash && e <= Ease::InOutFlash; }

}  // namespace

float EaseValue(Ease ease, float t, float shape, float period) {
    auto index = static_cast<std::size_t>(ease);
    // A value outside the table, Ease::Count included, eases linearly and returns t before any
    // clamping.
    if (index >= std::size(kCurves)) return t;
    if (!(t > 0)) return 0;  // also NaN
    // Flash curves are left out because an even number of flashes ends at 0, not 1.
    if (t >= 1 && !IsFlash(ease)) return 1;
    return static_cast<float>(kCurves[index].fn(std::min(1.0, double(t)), shape, period));
}

std::string_view EaseName(Ease ease) {
    auto index = static_cast<std::size_t>(ease);
    return index < std::size(kCurves) ? kCurves[index].name : std::string_view{};
}

// The match is exact, including case; on failure out keeps its value.
bool EaseFromName(std::string_view name, Ease& out) {
    for (std::size_t i = 0; i < std::size(kCurves); ++i)
        if (kCurves[i].name == name) {
            out = static_cast<Ease>(i);
            return true;
        }
    return false;
}

}  // namespace tr
