#pragma once
// Reading rich text: splits a UTF-8 string into markup tags and visible characters, and counts
// visible length in UTF-16 code units (what per-character timings are based on).
// Supported tags: <b> <i> <u> <s> and <color=VALUE> <size=VALUE>, each with its closing </name>.
// A colour is #rgb, #rgba, #rrggbb, #rrggbbaa or a name of letters; a size is a number with an optional
// px, em or % suffix; values may be quoted. Anything else starting with '<' is ordinary text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tr {

/// One piece of a string: a whole tag, or one visible character (a whole UTF-8 sequence).
struct TextPiece {
    std::size_t begin = 0;  // byte offset
    std::size_t size = 0;   // bytes
    bool tag = false;
    int units16 = 0;  // UTF-16 code units of a visible character (0 for tags)
};

/// Splits text into tags and characters in order; with `rich` false nothing is a tag. A byte that does
/// not start a valid UTF-8 sequence is a character of one unit on its own.
std::vector<TextPiece> SplitRichText(std::string_view text, bool rich = true);
/// Byte length of the supported tag at the start of text, or 0 when text does not start with one.
std::size_t RichTagLength(std::string_view text);
/// UTF-16 code units of the characters outside tags (a character beyond U+FFFF counts 2).
std::size_t VisibleUtf16Length(std::string_view text, bool rich = true);
/// The text without its tags.
std::string StripRichText(std::string_view text);

}  // namespace tr
