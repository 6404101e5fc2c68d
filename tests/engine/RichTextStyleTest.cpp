// Resolving rich-text tags into styled spans, and what counts as a tag at all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RichText.h"

using namespace tr;

namespace {

constexpr Color kWhite{1, 1, 1, 1}, kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};

// The style that spans start from. A size of 20 gives round results for relative sizes, such as 10
// for 50%.
RichStyle Base() {
    RichStyle s;
    s.size = 20;
    return s;
}

// Builds an expected style as the base plus one change. The parameter is a plain function pointer,
// so the lambdas passed in cannot capture anything.
RichStyle With(void (*change)(RichStyle&)) {
    RichStyle s = Base();
    change(s);
    return s;
}

// Compares the spans one by one, text and whole style. A failed ASSERT leaves only this helper, so
// the calling test goes on with its next text.
void ExpectSpans(std::string_view text, const std::vector<RichSpan>& want, bool rich = true) {
    SCOPED_TRACE(std::string(text));
    std::vector<RichSpan> got = ParseRichText(text, rich, Base());
    // The loop below indexes both lists by the same i, so unequal sizes must stop here.
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].text, want[i].text) << i;
        EXPECT_EQ(got[i].style, want[i].style) << i;
    }
}

TEST(RichTextStyle, NestedTagsCombineAndUnwind) {
    RichStyle bold = With([](RichStyle& s) { s.bold = true; });
    RichStyle boldItalic = With([](RichStyle& s) { s.bold = s.italic = true; });
    RichStyle italic = With([](RichStyle& s) { s.italic = true; });
    // Bold covers "a", italic is added for "b", and both are closed again before "c", which is
    // back at the base style.
    ExpectSpans("<b>a<i>b</i></b>c", {{"a", bold}, {"b", boldItalic}, {"c", Base()}});
    ExpectSpans("<b><i>x</b>y</i>", {{"x", boldItalic}, {"y", italic}});  // crossed tags close by name
    ExpectSpans("<b>x", {{"x", bold}});                                    // an open tag lasts to the end
    ExpectSpans("<b>a</b><b>b</b>", {{"ab", bold}});                       // equal neighbours merge
    ExpectSpans("<u>a</u><s>b</s>", {{"a", With([](RichStyle& s) { s.underline = true; })},
                                     {"b", With([](RichStyle& s) { s.strikethrough = true; })}});
    // Empty input gives no span at all, not one span with empty text.
    ExpectSpans("", {});
}

TEST(RichTextStyle, ColoursByHexOrNameAndRestoredOnClose) {
    struct Case {
        const char* value;
        Color color;
    };
    // Hex colours have 3, 4, 6 or 8 digits, and the short forms double each digit: the 8 in #00f8
    // becomes 0x88 = 136, while #0000ff80 ends in 0x80 = 128. Names ignore case and may stand in
    // quotes.
    const Case cases[] = {
        {"#ff0000", kRed},           {"#F00", kRed},         {"#0000ff80", {0, 0, 1, 128 / 255.0f}},
        {"#00f8", {0, 0, 1, 136 / 255.0f}}, {"red", kRed},    {"Blue", kBlue},
        {"\"white\"", kWhite},      {"green", {0, 128 / 255.0f, 0, 1}}, {"grey", {128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1}},
        {"gray", {128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1}}, {"orange", {1, 165 / 255.0f, 0, 1}},
        {"purple", {128 / 255.0f, 0, 128 / 255.0f, 1}}, {"brown", {165 / 255.0f, 42 / 255.0f, 42 / 255.0f, 1}},
        {"yellow", {1, 1, 0, 1}},   {"cyan", {0, 1, 1, 1}}, {"magenta", {1, 0, 1, 1}}, {"black", {0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        std::string text = std::string("<color=") + c.value + ">x</color>";
        std::vector<RichSpan> spans = ParseRichText(text, true, Base());
        ASSERT_EQ(spans.size(), 1u) << text;
        EXPECT_EQ(spans[0].text, "x") << text;
        EXPECT_EQ(spans[0].style.color, c.color) << text;
        // The flag is checked apart from the colour, because a span must also record that a tag
        // chose its colour.
        EXPECT_TRUE(spans[0].style.colored) << text;
    }
    RichStyle red = With([](RichStyle& s) { s.color = kRed; s.colored = true; });
    RichStyle blue = With([](RichStyle& s) { s.color = kBlue; s.colored = true; });
    // Closing the inner colour goes back to the enclosing red, and only the second close reaches
    // the base.
    ExpectSpans("<color=red>a<color=blue>b</color>c</color>d", {{"a", red}, {"b", blue}, {"c", red}, {"d", Base()}});
}

TEST(RichTextStyle, SizesAbsoluteRelativeAndBounded) {
    struct Case {
        const char* value;
        int size;  // over a base of 20
    };
    // Signed values are added to the size and the others replace or scale it: from 20, -5 gives
    // 15, 1.5em gives 30 and +50% gives 20 + 10 = 30. Results are held within 1 and 512, so -100
    // ends at 1 and not at -80.
    const Case cases[] = {
        {"40", 40}, {"40px", 40}, {"+4", 24}, {"-5", 15}, {"50%", 10}, {"1.5em", 30}, {"+50%", 30},
        {"0", 1},   {"-100", 1},  {"99999", 512},
    };
    for (const Case& c : cases) {
        std::string text = std::string("<size=") + c.value + ">x</size>";
        std::vector<RichSpan> spans = ParseRichText(text, true, Base());
        ASSERT_EQ(spans.size(), 1u) << text;
        EXPECT_EQ(spans[0].style.size, c.size) << text;
    }
    // Nested sizes are relative to the enclosing one, and closing restores it.
    std::vector<RichSpan> nested = ParseRichText("<size=40>a<size=50%>b</size>c</size>d", true, Base());
    ASSERT_EQ(nested.size(), 4u);
    // Half of the enclosing 40 is 20; taking half of the base would give 10.
    EXPECT_EQ(nested[1].style.size, 20);
    EXPECT_EQ(nested[2].style.size, 40);
    EXPECT_EQ(nested[3].style.size, 20);
}

TEST(RichTextStyle, MalformedOrUnknownTagsShowAsText) {
    RichStyle bold = With([](RichStyle& s) { s.bold = true; });
    // Each of these must come back as a single span with its text unchanged. A refused opening tag
    // also turns its closing tag into text, as with <color=foo>, and a hex colour of seven digits
    // is refused like an unknown name.
    for (const char* text : {"<b", "<color=#zz>x", "</i>x", "a</b>", "<color=foo>x</color>", "<bold>x</bold>",
                             "<size=big>x", "<b=1>x", "1 < 2 > 0", "<color=#ff00000>x"})
        ExpectSpans(text, {{text, Base()}});
    // No italic is open, so </i> stays as text inside the bold span, and the </b> after it still
    // closes bold.
    ExpectSpans("<b>x</i></b>", {{"x</i>", bold}});
    ExpectSpans("<b>x</b></b>", {{"x", bold}, {"</b>", Base()}});  // the second close has nothing to close
    ExpectSpans("<b>x</b>", {{"<b>x</b>", Base()}}, false);          // rich text off
}

TEST(RichTextStyle, SplittingAgreesOnWhichClosingTagsCount) {
    struct Case {
        const char* text;
        std::string stripped;
    };
    // A closing tag counts only if a tag of that name is open. In "<b>x</b></b>" the first close
    // is used up by the <b>, and the second stays visible.
    const Case cases[] = {
        {"</b>x", "</b>x"}, {"<b>x</b></b>", "x</b>"}, {"<i>a</b>b</i>", "a</b>b"}, {"<color=red>x</color></color>", "x</color>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StripRichText(c.text), c.stripped) << c.text;
        // Joining the span texts drops the styles, so the parser's result can be held against what
        // StripRichText returns.
        std::string spans;
        for (const RichSpan& s : ParseRichText(c.text, true, Base())) spans += s.text;
        EXPECT_EQ(spans, c.stripped) << c.text;
    }
}

TEST(RichTextStyle, DecodesAndEncodesUtf8) {
    struct Case {
        const char* bytes;
        char32_t c;
        std::size_t length;
    };
    // The length is the number of bytes consumed. A malformed sequence consumes one byte and gives
    // U+FFFD, so decoding can go on at the very next byte: "\xe4\xbd" reports 1, not 2.
    const Case cases[] = {
        {"a", U'a', 1},          {"é", U'é', 2},         {"中", U'中', 3},        {"😀", U'😀', 4},
        {"\xff", 0xFFFD, 1},     {"\xe4\xbd", 0xFFFD, 1}, {"\xc0\x80", 0xFFFD, 1}, // cut off, overlong
        {"\xed\xa0\x80", 0xFFFD, 1},  // a surrogate
    };
    for (const Case& c : cases) {
        std::size_t n = 0;
        EXPECT_EQ(DecodeUtf8(c.bytes, n), c.c) << c.bytes;
        EXPECT_EQ(n, c.length) << c.bytes;
        // U+FFFD encodes to its own three bytes and not to the malformed input, so only the valid
        // cases can make the round trip.
        if (c.c != 0xFFFD) {
            std::string back;
            AppendUtf8(back, c.c);
            EXPECT_EQ(back, c.bytes);
        }
    }
}

// Whatever the bytes, the characters drawn are the characters counted: a stray byte is one U+FFFD,
// and bytes either side of a tag never join into a new character.
TEST(RichTextStyle, StrayBytesAreReplacedOneForOneAroundTags) {
    // U+FFFD written out as its three UTF-8 bytes.
    const std::string fffd = "\xef\xbf\xbd";
    struct Case {
        std::string text;
        std::string drawn;
    };
    // In the first case the tags part \xec from its two continuation bytes, so each of the three
    // is replaced alone. The literal "a\xff" "b" is split because b is also a hex digit and would
    // otherwise be read as part of the escape.
    const Case cases[] = {
        {"\xec<b></b>\x84\x9c", fffd + fffd + fffd},  // would be U+C11C if glued
        {"\xec\x84\x9c", "\xec\x84\x9c"},            // the same bytes together are one character
        {"a\xff" "b", "a" + fffd + "b"},
        {"\xe4\xbd<i>x</i>", fffd + fffd + "x"},           // a sequence cut short by a tag
        {"\xc0\x80", fffd + fffd},                        // overlong
    };
    for (const Case& c : cases) {
        std::string drawn;
        for (const RichSpan& s : ParseRichText(c.text, true, Base())) drawn += s.text;
        EXPECT_EQ(drawn, c.drawn) << c.text;
        EXPECT_EQ(StripRichText(c.text), c.drawn) << c.text;
        // The length counted from the tagged source must equal that of the text drawn, so
        // positions found by one hold for the other.
        EXPECT_EQ(VisibleUtf16Length(c.text), VisibleUtf16Length(drawn, false)) << c.text;
    }
}

}  // namespace
