// Easing curves against their standard definitions at sample points.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/tween/Easing.h"

using namespace tr;

namespace {

// The points sit symmetrically around 0.5, so an Out row is its In row reversed and taken from 1:
// OutQuad at 0.1 is 0.19, which is 1 - 0.81, the InQuad value at 0.9. For the InOut curves 0.1 and
// 0.3 test the first half, 0.5 the join, 0.7 and 0.9 the second half. The ends 0 and 1 are left
// out because the test compares them exactly.
constexpr std::array<float, 5> kAt{0.1f, 0.3f, 0.5f, 0.7f, 0.9f};

// values[i] belongs to kAt[i], so a change to the points means recomputing all the rows. InOutQuad
// shows how a number arises: its first half is 2t², which gives 0.18 at 0.3.
struct Row {
    Ease ease;
    std::array<float, 5> values;  // at kAt
};

// Values from the standard (Penner) definitions: back overshoot 1.70158, elastic amplitude 1 and
// period 0.3 (0.45 in-out), bounce 7.5625 / 2.75.
const Row kStandard[] = {
    {Ease::Linear, {0.1f, 0.3f, 0.5f, 0.7f, 0.9f}},
    {Ease::InSine, {0.0123116594f, 0.108993476f, 0.292893219f, 0.5460095f, 0.843565535f}},
    {Ease::OutSine, {0.156434465f, 0.4539905f, 0.707106781f, 0.891006524f, 0.987688341f}},
    {Ease::InOutSine, {0.0244717419f, 0.206107374f, 0.5f, 0.793892626f, 0.975528258f}},
    {Ease::InQuad, {0.01f, 0.09f, 0.25f, 0.49f, 0.81f}},
    {Ease::OutQuad, {0.19f, 0.51f, 0.75f, 0.91f, 0.99f}},
    {Ease::InOutQuad, {0.02f, 0.18f, 0.5f, 0.82f, 0.98f}},
    {Ease::InCubic, {0.001f, 0.027f, 0.125f, 0.343f, 0.729f}},
    {Ease::OutCubic, {0.271f, 0.657f, 0.875f, 0.973f, 0.999f}},
    {Ease::InOutCubic, {0.004f, 0.108f, 0.5f, 0.892f, 0.996f}},
    {Ease::InQuart, {0.0001f, 0.0081f, 0.0625f, 0.2401f, 0.6561f}},
    {Ease::OutQuart, {0.3439f, 0.7599f, 0.9375f, 0.9919f, 0.9999f}},
    {Ease::InOutQuart, {0.0008f, 0.0648f, 0.5f, 0.9352f, 0.9992f}},
    {Ease::InQuint, {1e-05f, 0.00243f, 0.03125f, 0.16807f, 0.59049f}},
    {Ease::OutQuint, {0.40951f, 0.83193f, 0.96875f, 0.99757f, 0.99999f}},
    {Ease::InOutQuint, {0.00016f, 0.03888f, 0.5f, 0.96112f, 0.99984f}},
    {Ease::InExpo, {0.001953125f, 0.0078125f, 0.03125f, 0.125f, 0.5f}},
    {Ease::OutExpo, {0.5f, 0.875f, 0.96875f, 0.9921875f, 0.998046875f}},
    {Ease::InOutExpo, {0.001953125f, 0.03125f, 0.5f, 0.96875f, 0.998046875f}},
    {Ease::InCirc, {0.00501256289f, 0.0460607986f, 0.133974596f, 0.285857157f, 0.564110106f}},
    {Ease::OutCirc, {0.435889894f, 0.714142843f, 0.866025404f, 0.953939201f, 0.994987437f}},
    {Ease::InOutCirc, {0.0101020514f, 0.1f, 0.5f, 0.9f, 0.989897949f}},
    {Ease::InBack, {-0.01431422f, -0.08019954f, -0.0876975f, 0.09286774f, 0.59117202f}},
    {Ease::OutBack, {0.40882798f, 0.90713226f, 1.0876975f, 1.08019954f, 1.01431422f}},
    {Ease::InOutBack, {-0.037518552f, -0.078833484f, 0.5f, 1.07883348f, 1.03751855f}},
    {Ease::InElastic, {0.001953125f, -0.00390625f, -0.015625f, 0.125f, -0.25f}},
    {Ease::OutElastic, {1.25f, 0.875f, 1.015625f, 1.00390625f, 0.998046875f}},
    {Ease::InOutElastic, {0.000339156597f, 0.0239388888f, 0.5f, 0.976061111f, 0.999660843f}},
    {Ease::InBounce, {0.011875f, 0.069375f, 0.234375f, 0.319375f, 0.924375f}},
    {Ease::OutBounce, {0.075625f, 0.680625f, 0.765625f, 0.930625f, 0.988125f}},
    {Ease::InOutBounce, {0.03f, 0.045f, 0.5f, 0.955f, 0.97f}},
};

// Calls EaseValue without shape and period, so the back and elastic rows also pin the defaults.
// InBack at 0.5 is 0.25 * (2.70158 * 0.5 - 1.70158) = -0.0876975, which holds for an overshoot of
// 1.70158 and no other.
TEST(Easing, EveryStandardCurveMatchesItsDefinitionAtSamplePoints) {
    for (const Row& row : kStandard) {
        SCOPED_TRACE(EaseName(row.ease));
        for (std::size_t i = 0; i < kAt.size(); ++i)
            EXPECT_NEAR(EaseValue(row.ease, kAt[i]), row.values[i], 2e-6f) << kAt[i];
        // The ends are compared without tolerance. The bare formula 2^(10(t - 1)) of InExpo would
        // give about 0.001 at 0, so a curve of that kind needs its start handled apart.
        EXPECT_EQ(EaseValue(row.ease, 0), 0);
        EXPECT_EQ(EaseValue(row.ease, 1), 1);
        // Without the clamp InQuad would return 0.25 for -0.5 and 2.25 for 1.5.
        EXPECT_EQ(EaseValue(row.ease, -0.5f), 0);  // progress is clamped
        EXPECT_EQ(EaseValue(row.ease, 1.5f), 1);
    }
}

// The third argument is the overshoot for back curves and the amplitude for elastic ones; the
// fourth is the elastic period, where 0 gives the same result as 0.3. OutBack at 0.5 with
// overshoot 3 is 1 + 0.25 * (4 * -0.5 + 3) = 1.25.
TEST(Easing, ShapeAndPeriodTuneBackAndElastic) {
    struct Case {
        Ease ease;
        float t, shape, period, value;
    };
    const Case cases[] = {
        {Ease::InBack, 0.5f, 0, 0, 0.125f},             // no overshoot: a cubic
        {Ease::OutBack, 0.5f, 3, 0, 1.25f},
        {Ease::OutElastic, 0.3f, 2, 0.5f, 0.973867884f},
        {Ease::OutElastic, 0.15f, 1.5f, 0, 1.35355339f},
        {Ease::InElastic, 0.7f, 0.5f, 0, 0.125f},        // amplitude below 1 counts as 1
        {Ease::InElastic, 0.8f, 1, 0.6f, -0.125f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(EaseValue(c.ease, c.t, c.shape, c.period), c.value, 2e-6f) << EaseName(c.ease) << " at " << c.t;
}

// Flash curves take the number of legs where the others take shape. Progress times the count tells
// the leg, and odd legs rise while even ones fall: 0.75 with 2 flashes is 1.5, halfway down the
// second leg. The easing applies inside a leg, from where that leg starts, so InFlash has there
// covered 0.5² of the way down and stands at 0.75.
TEST(Easing, FlashCurvesTravelBackAndForthOncePerFlash) {
    struct Case {
        Ease ease;
        float t, flashes, period, value;
    };
    // A positive period shrinks the distance from the resting value by period * t. With 3 flashes
    // the rest is 1, and at 2/3 the plain curve is at 0; a period of 0.5 leaves 2/3 of that
    // distance, hence 1/3. A period of -1 scales the distance by t instead, so 0.5 at a quarter
    // becomes 0.125.
    const Case cases[] = {
        {Ease::Flash, 0.25f, 2, 0, 0.5f},      {Ease::Flash, 0.5f, 2, 0, 1},        {Ease::Flash, 0.75f, 2, 0, 0.5f},
        {Ease::Flash, 1, 2, 0, 0},              // an even count settles back at the start
        {Ease::Flash, 1, 3, 0, 1},              {Ease::Flash, 1 / 3.f, 3, 0, 1},
        {Ease::InFlash, 0.25f, 2, 0, 0.25f},   {Ease::InFlash, 0.75f, 2, 0, 0.75f},
        {Ease::OutFlash, 0.25f, 2, 0, 0.75f},  {Ease::OutFlash, 0.75f, 2, 0, 0.25f},
        {Ease::InOutFlash, 0.125f, 2, 0, 0.125f}, {Ease::InOutFlash, 0.375f, 2, 0, 0.875f},
        {Ease::Flash, 0.5f, 2, 1, 0.5f},       // fading toward the resting value
        {Ease::Flash, 2 / 3.f, 3, 0.5f, 1 / 3.f},
        {Ease::Flash, 0.5f, 2, -1, 0.5f},      // growing from nothing
        {Ease::Flash, 0.25f, 2, -1, 0.125f},
        // A flash named without a count flashes once: one plain rise to the end value.
        {Ease::Flash, 0.2f, kEaseDefaultParam, 0, 0.2f},     {Ease::Flash, 0.5f, kEaseDefaultParam, 0, 0.5f},
        {Ease::Flash, 1, kEaseDefaultParam, 0, 1},           {Ease::InFlash, 0.5f, kEaseDefaultParam, 0, 0.25f},
        {Ease::OutFlash, 0.5f, kEaseDefaultParam, 0, 0.75f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(EaseValue(c.ease, c.t, c.flashes, c.period), c.value, 1e-5f)
            << EaseName(c.ease) << " at " << c.t << ", " << c.flashes << " flashes, period " << c.period;
    // Fading does not disturb the start, which stays exactly 0.
    EXPECT_EQ(EaseValue(Ease::Flash, 0, 4, 0.5f), 0);
}

// Runs up to Ease::Count, so a new curve is covered without touching the test and fails it until
// both lookups know its name.
TEST(Easing, NamesRoundTripAndTheDefaultIsOutQuad) {
    for (int i = 0; i < static_cast<int>(Ease::Count); ++i) {
        // back starts as Linear, so for Linear itself the returned true is what shows that the
        // lookup worked.
        Ease e = static_cast<Ease>(i), back = Ease::Linear;
        ASSERT_FALSE(EaseName(e).empty()) << i;
        ASSERT_TRUE(EaseFromName(EaseName(e), back)) << EaseName(e);
        EXPECT_EQ(back, e);
    }
    // A failed lookup must leave the output alone. InBounce is neither Linear nor the default
    // curve, so a fallback written there would show.
    Ease untouched = Ease::InBounce;
    EXPECT_FALSE(EaseFromName("Wobbly", untouched));
    EXPECT_EQ(untouched, Ease::InBounce);
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

}  // namespace
