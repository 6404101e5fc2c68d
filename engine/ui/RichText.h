#pragma once
// Reading rich text: splits a UTF-8 string into markup tags and visible characters, counts visible
// length in UTF-16 code units (what per-character timings are based on) and resolves the tags into
// styled spans for layout.
// Supported tags: <b> <i> <u> <s> and <color=VALUE> <size=VALUE>, each with its closing </name>.
// A colour is #rgb, #rgba, #rrggbb, #rrggbbaa or a known name (see ParseRichColor); a size is a
// number with an optional px, em or % suffix, or a signed change (+4, -10%); values may be quoted.
// Anything else starting with '<' is ordinary text, and so is a closing tag that closes nothing.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace tr {

/// One piece of a string: a whole tag, or one visible character (a whole UTF-8 sequence).
struct TextPiece {
    std::size_t begin = 0;  // byte offset
    std::size_t size = 0;   // bytes
    bool tag = false;
    int units16 = 0;  // UTF-16 code units of a visible character (0 for tags)
};

/// Splits text into tags and characters in order; with `rich` false nothing is a tag. A closing tag
/// with no open tag of its name is characters. A byte that does not start a valid UTF-8 sequence is
/// a character of one unit on its own.
std::vector<TextPiece> SplitRichText(std::string_view text, bool rich = true);
/// Byte length of the supported tag at the start of text, or 0 when text does not start with one
/// (whether a closing tag closes anything is up to the caller).
std::size_t RichTagLength(std::string_view text);
/// UTF-16 code units of the characters outside tags (a character beyond U+FFFF counts 2).
std::size_t VisibleUtf16Length(std::string_view text, bool rich = true);
/// The text without its tags; a byte that starts no valid UTF-8 sequence becomes U+FFFD.
std::string StripRichText(std::string_view text);

/// The look of a stretch of rich text.
struct RichStyle {
    int size = 36;  // pixels per em
    bool bold = false, italic = false, underline = false, strikethrough = false;
    Color color = Color::White();
    bool colored = false;  // a <color> tag sets it: the colour replaces the label's, alpha still fades
    constexpr bool operator==(const RichStyle&) const = default;
};

/// Visible characters in one style, as UTF-8 with the tags removed.
struct RichSpan {
    std::string text;
    RichStyle style;
};

/// Resolves the tags of text (none when `rich` is false) over the base style into spans in order;
/// neighbouring spans always differ in style. Tags nest; a tag left open lasts to the end. Sizes
/// are kept within 1..512 pixels. A byte that starts no valid UTF-8 sequence becomes U+FFFD, one
/// for each unit the visible length counts.
std::vector<RichSpan> ParseRichText(std::string_view text, bool rich, const RichStyle& base);
/// Reads a colour value: #rgb, #rgba, #rrggbb, #rrggbbaa, or one of red, green, blue, white, black,
/// yellow, cyan, magenta, grey, gray, orange, purple, brown (any case); false when it is none.
bool ParseRichColor(std::string_view value, Color& out);
/// Decodes the UTF-8 sequence at the start of a non-empty s and stores its byte length; a byte that
/// does not start a valid sequence decodes as U+FFFD with length 1.
char32_t DecodeUtf8(std::string_view s, std::size_t& length);
/// Appends the UTF-8 form of c (U+FFFD for a value that is no character).
void AppendUtf8(std::string& out, char32_t c);

}  // namespace tr
