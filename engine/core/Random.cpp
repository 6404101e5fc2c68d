#include "engine/core/Random.h"

#include <random>

namespace tr {
namespace {

// mt19937_64's output is fixed by the standard; the mappings below are ours, so they are too.
std::mt19937_64& Engine() {
    static std::mt19937_64 engine(Random::kDefaultSeed);
    return engine;
}

}  // namespace

void Random::Seed(std::uint64_t seed) { Engine().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Reject the lowest 2^64 mod span draws so every remainder is equally likely.
    std::uint64_t threshold = (0 - span) % span;
    std::uint64_t r;
    do {
        r = Engine()();
    } while (r < threshold);
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(r % span));
}

float Random::Value01() { return static_cast<float>(Engine()() >> 40) * (1.0f / 16777216.0f); }

}  // namespace tr
