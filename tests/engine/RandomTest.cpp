#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <set>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {

std::vector<int> Draws(std::uint64_t seed, int count, int lo, int hi) {
    tr::Random::Seed(seed);
    std::vector<int> out;
    for (int i = 0; i < count; ++i) out.push_back(tr::Random::Range(lo, hi));
    return out;
}

TEST(Random, SameSeedReplaysTheSameSequence) {
    std::vector<int> first = Draws(1234, 200, 0, 1000);
    tr::Random::Seed(1234);
    std::vector<float> values;
    for (int i = 0; i < 50; ++i) values.push_back(tr::Random::Value01());

    EXPECT_EQ(Draws(1234, 200, 0, 1000), first);
    tr::Random::Seed(1234);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(tr::Random::Value01(), values[static_cast<std::size_t>(i)]);
    EXPECT_NE(Draws(1235, 200, 0, 1000), first);
}

// Pinned outputs: replays recorded on one machine must play back on every other, so the mapping
// from the engine's bits to numbers may never change silently.
TEST(Random, SeededOutputIsTheSameOnEveryPlatform) {
    EXPECT_EQ(Draws(20261223, 10, 0, 1000), (std::vector<int>{285, 843, 648, 311, 337, 583, 202, 279, 878, 526}));
    tr::Random::Seed(20261223);
    EXPECT_FLOAT_EQ(tr::Random::Value01(), 0.393912017f);
    EXPECT_FLOAT_EQ(tr::Random::Value01(), 0.242384493f);
    EXPECT_EQ(Draws(tr::Random::kDefaultSeed, 5, -50, 50), (std::vector<int>{-18, 41, -34, 29, -43}));
}

TEST(Random, RangeStaysWithinItsBounds) {
    struct Case {
        int lo, hi;
        std::set<int> expected;  // every value that must show up in 1000 draws
    };
    const std::vector<Case> cases = {
        {0, 5, {0, 1, 2, 3, 4}},
        {3, 4, {3}},
        {5, 5, {5}},   // empty range gives the minimum
        {7, 2, {7}},   // reversed range gives the minimum
        {-3, 1, {-3, -2, -1, 0}},
    };
    tr::LogCapture log;
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int v : Draws(99, 1000, c.lo, c.hi)) seen.insert(v);
        EXPECT_EQ(seen, c.expected) << "[" << c.lo << ", " << c.hi << ")";
    }
    EXPECT_TRUE(log.Lines().empty());
}

TEST(Random, FullIntRangeDoesNotOverflow) {
    tr::Random::Seed(7);
    bool sawNegative = false, sawPositive = false;
    for (int i = 0; i < 1000; ++i) {
        int v = tr::Random::Range(INT_MIN, INT_MAX);
        EXPECT_LT(v, INT_MAX);
        sawNegative |= v < 0;
        sawPositive |= v > 0;
    }
    EXPECT_TRUE(sawNegative && sawPositive);
}

TEST(Random, Value01IsInUnitInterval) {
    tr::Random::Seed(3);
    float lo = 1, hi = 0;
    for (int i = 0; i < 10000; ++i) {
        float v = tr::Random::Value01();
        ASSERT_GE(v, 0.0f);
        ASSERT_LT(v, 1.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_LT(lo, 0.01f);
    EXPECT_GT(hi, 0.99f);
}

TEST(Random, SmallRangeIsRoughlyUniform) {
    constexpr int kDraws = 50000;
    std::array<int, 5> counts{};
    for (int v : Draws(0xC0FFEE, kDraws, 0, 5)) ++counts[static_cast<std::size_t>(v)];
    double expected = kDraws / 5.0, chiSquare = 0;
    for (int n : counts) {
        EXPECT_NEAR(n, expected, expected * 0.05);
        chiSquare += (n - expected) * (n - expected) / expected;
    }
    // Four degrees of freedom: 18.5 is the 0.1% tail, so a fair source is far below this.
    EXPECT_LT(chiSquare, 25.0);
}

}  // namespace
