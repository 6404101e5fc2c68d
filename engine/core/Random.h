#pragma once
// The game's one source of randomness. The same seed gives the same numbers on every platform and
// standard library, so a replay recorded with --seed plays back identically. Main thread only.
#include <cstdint>

namespace tr {

class Random {
public:
    /// Fixed seed used until Seed is called.
    static constexpr std::uint64_t kDefaultSeed = 0x5EED;

    /// Restarts the sequence from the seed.
    static void Seed(std::uint64_t seed);
    /// A uniform whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    /// A uniform number in [0, 1), in steps of 2^-24.
    static float Value01();
};

}  // namespace tr
