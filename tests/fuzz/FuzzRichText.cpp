// Rich text and its layout: the tag parser, the helpers that count and strip, and the line layout,
// in a rectangle and with options taken from the input's first bytes.
#include <vector>

#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"
#include "platform/null/NullFonts.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch();
    static tr::NullFonts fonts;
    static const std::vector<std::u32string> keep = {U"ab", U"\u4e2d\u6587"};
    if (size < 3) return 0;
    std::uint8_t flags = data[0], width = data[1], height = data[2];
    std::string_view text(reinterpret_cast<const char*>(data + 3), size - 3);
    bool rich = flags & 1;
    tr::SplitRichText(text, rich);
    tr::VisibleUtf16Length(text, rich);
    tr::StripRichText(text);
    tr::RichStyle base;
    base.size = 8 + (flags >> 4) * 4;
    std::vector<tr::RichSpan> spans = tr::ParseRichText(text, rich, base);
    tr::TextLayoutOptions options;
    options.size = {static_cast<float>(width) * 8, static_cast<float>(height) * 4};
    options.wrap = flags & 2;
    options.alignment = static_cast<tr::TextAnchor>((flags >> 2) % 9);
    options.cjk = static_cast<tr::CjkFace>((flags >> 3) % 3);
    options.keepTogether = (flags & 0x80) ? &keep : nullptr;
    tr::LayoutText(spans, options, fonts);
    return 0;
}
