#pragma once
// Lays a label's rich text out into lines of styled runs inside a rectangle: wrapping at spaces for
// alphabetic scripts and Korean, between any two characters for Chinese and Japanese (keeping
// closing punctuation off the start of a line and opening punctuation off its end), inside a word
// only when it is longer than a line; explicit "\n" breaks, alignment and line spacing. Lines never
// break at a no-break space, at a word joiner (U+2060, not drawn), inside a word listed to be kept
// together, or after a one-letter Cyrillic word. Measures through IFonts only, so it runs with any
// font service.
#include <string>
#include <vector>

#include "engine/ui/RichText.h"
#include "platform/Fonts.h"

namespace tr {

/// Where the block of lines sits in the rectangle, and where each line sits across it.
enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

/// How text is fitted into its rectangle.
struct TextLayoutOptions {
    Vec2 size;              // the rectangle, canvas units (= font pixels)
    bool wrap = true;       // break lines to fit the width; otherwise only at "\n" and let them overflow
    float lineSpacing = 1;  // multiplies each line's height (negative counts as 0)
    TextAnchor alignment = TextAnchor::UpperLeft;
    CjkFace cjk = CjkFace::SimplifiedChinese;
    /// Words that no line breaks inside (compounds of scripts written without spaces); may be null.
    const std::vector<std::u32string>* keepTogether = nullptr;
};

/// One picture's worth of a line: characters in one style.
struct LaidRun {
    std::string text;  // UTF-8 without line breaks
    FontStyle font;
    Color color;
    bool colored = false;  // color came from a tag and replaces the label colour
    bool underline = false, strikethrough = false;
    float x = 0, y = 0;        // top-left corner of the picture from the rectangle's top-left, y down
    int width = 0, height = 0;  // Measure wide (the picture may overhang), ascent + descent tall
    int ascent = 0;            // top of the picture to its baseline
    int line = 0;              // index of its line
};

/// The laid-out text.
struct TextLayout {
    std::vector<LaidRun> runs;  // in reading order; a run of only spaces is kept
    int lines = 0;
    float width = 0;   // of the widest line, trailing spaces left out
    float height = 0;  // top of the first line to the bottom of the last
};

/// Lays spans out in the rectangle; no characters give no lines. Tabs count as spaces; other
/// control characters are dropped.
TextLayout LayoutText(const std::vector<RichSpan>& spans, const TextLayoutOptions& options, IFonts& fonts);

}  // namespace tr
