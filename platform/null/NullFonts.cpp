/*
 * Gives text sizes and pictures by integer arithmetic on the font size alone. Measure and
 * Rasterise walk the text alike and add up Advance, so a picture is as wide as its measured text.
 */
#include "platform/null/NullFonts.h"

#include <algorithm>

#include "engine/ui/RichText.h"

namespace tr {

// At size 20 a CJK character is 20 wide and any other 10; sizes below 1 count as 1.
int NullFonts::Advance(char32_t c, int size) {
    size = std::max(size, 1);
    return IsCjkCharacter(c) ? size : std::max(1, size / 2);
}

LineMetrics NullFonts::Metrics(const FontStyle& style) {
    ++metricsCalls;
    int size = std::max(style.size, 1);
    return {size, size / 4, size + size / 4};
}

int NullFonts::Measure(std::string_view utf8, const FontStyle& style) {
    ++measureCalls;
    if (!available) return 0;
    int width = 0;
    // DecodeUtf8 sets n to the bytes it used, which moves i to the next character.
    for (std::size_t i = 0, n = 0; i < utf8.size(); i += n) width += Advance(DecodeUtf8(utf8.substr(i), n), style.size);
    return width;
}

bool NullFonts::Rasterise(std::string_view utf8, const FontStyle& style, DecodedImage& out) {
    ++rasteriseCalls;
    out = {};
    if (!available || utf8.empty()) return false;
    int size = std::max(style.size, 1);
    // Repeats the formula of Metrics, since calling it would raise metricsCalls.
    LineMetrics m{size, size / 4, size + size / 4};
    for (std::size_t i = 0, n = 0; i < utf8.size(); i += n) out.width += Advance(DecodeUtf8(utf8.substr(i), n), size);
    out.height = m.ascent + m.descent;
    out.rgba.assign(static_cast<std::size_t>(out.width) * out.height * 4, 0);
    int x = 0;
    for (std::size_t i = 0, n = 0; i < utf8.size(); i += n) {
        char32_t c = DecodeUtf8(utf8.substr(i), n);
        int advance = Advance(c, size);
        if (c != ' ') {
            // At size 20 the box fills rows 5 to 19 of 25, and a 10-wide character fills columns 1
            // to 8 of its advance. An advance of 2 or less draws nothing.
            for (int y = m.ascent - size * 3 / 4; y < m.ascent; ++y)
                for (int px = x + 1; px < x + advance - 1; ++px) {
                    std::uint8_t* p = &out.rgba[(static_cast<std::size_t>(y) * out.width + px) * 4];
                    p[0] = p[1] = p[2] = p[3] = 255;
                }
        }
        x += advance;
    }
    return true;
}

}  // namespace tr
