#pragma once
// Renders a score to mono samples in -1..1.
#include <vector>

#include "Score.h"

namespace synth {

/// The finished clip: every voice mixed, echo applied, normalised to the score's volume. A looping
/// score wraps every tail into the start, so the last sample runs on into the first.
std::vector<float> Render(const Score& score);

}  // namespace synth
