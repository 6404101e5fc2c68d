#pragma once
// A font service without fonts, for tests: fixed metrics and solid boxes for glyphs, so layouts and
// pictures can be worked out by hand. It counts its calls so tests can see what was redone.
#include "platform/Fonts.h"

namespace tr {

class NullFonts final : public IFonts {
public:
    /// Ascent = size, descent = size / 4, line height = ascent + descent (bold and italic alike).
    LineMetrics Metrics(const FontStyle& style) override;
    /// Sum of the characters' Advance.
    int Measure(std::string_view utf8, const FontStyle& style) override;
    /// Every character other than a space is a solid white box filling its advance but one column at
    /// each side, from size * 3 / 4 above the baseline down to it.
    bool Rasterise(std::string_view utf8, const FontStyle& style, DecodedImage& out) override;

    /// Width of one character: the size for CJK characters (IsCjkCharacter), half of it (at least 1)
    /// for everything else.
    static int Advance(char32_t c, int size);

    /// While false, every font is "missing": Measure gives 0 and Rasterise fails.
    bool available = true;
    /// Calls made so far.
    int metricsCalls = 0, measureCalls = 0, rasteriseCalls = 0;
};

}  // namespace tr
