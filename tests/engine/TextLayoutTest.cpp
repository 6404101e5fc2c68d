// Laying text out with the fake fonts at size 10: a Latin or Cyrillic character is 5 wide, a CJK
// character 10; a line is 12 tall with its baseline 10 below its top.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/TextLayout.h"
#include "platform/null/NullFonts.h"

using namespace tr;

namespace {

using Lines = std::vector<std::string>;

struct Setup {
    float width = 1000, height = 100;
    bool wrap = true;
    float spacing = 1;
    TextAnchor alignment = TextAnchor::UpperLeft;
};

TextLayout Lay(std::string_view text, Setup s = {}) {
    NullFonts fonts;
    RichStyle base;
    base.size = 10;
    TextLayoutOptions o;
    o.size = {s.width, s.height};
    o.wrap = s.wrap;
    o.lineSpacing = s.spacing;
    o.alignment = s.alignment;
    return LayoutText(ParseRichText(text, true, base), o, fonts);
}

Lines LinesOf(const TextLayout& layout) {
    Lines lines(static_cast<std::size_t>(layout.lines));
    for (const LaidRun& r : layout.runs) lines[static_cast<std::size_t>(r.line)] += r.text;
    return lines;
}

Lines Wrapped(std::string_view text, float width) { return LinesOf(Lay(text, {.width = width})); }

struct WrapCase {
    const char* text;
    float width;
    Lines lines;
};

void ExpectWraps(const std::vector<WrapCase>& cases) {
    for (const WrapCase& c : cases) EXPECT_EQ(Wrapped(c.text, c.width), c.lines) << c.text << " at " << c.width;
}

TEST(TextLayout, WrapsAlphabeticTextAtSpaces) {
    ExpectWraps({
        {"hello world foo", 50, {"hello", "world foo"}},
        {"aaaa bbbbb", 50, {"aaaa bbbbb"}},               // exactly the width
        {"aaaaa     bbbbb", 25, {"aaaaa", "bbbbb"}},      // spaces hang past the edge and vanish
        {"  ab cd", 100, {"  ab cd"}},                    // leading spaces stay
        {"Привет мир", 40, {"Привет", "мир"}},
        {"well-known", 30, {"well-", "known"}},           // after a hyphen between letters
        {"ab x-5", 25, {"ab", "x-5"}},                    // but not before a digit
        {"Il dit : oui", 35, {"Il", "dit :", "oui"}},     // a colon after a space stays on its line
        {"« Oui » dit-il", 40, {"« Oui »", "dit-il"}},    // guillemets keep their spaced words
    });
}

TEST(TextLayout, WrapsCjkBetweenCharactersKeepingPunctuationInPlace) {
    ExpectWraps({
        {"你好世界和平", 30, {"你好世", "界和平"}},
        {"你好。世界", 20, {"你", "好。", "世界"}},          // 。 never starts a line
        {"你好「世界」", 30, {"你好", "「世", "界」"}},       // 「 never ends one
        {"他说：“好”。", 30, {"他说：", "“好”。"}},
        {"他说“好”", 25, {"他说", "“好”"}},                  // “ 5 wide would fit, but not at the end
        {"（注）你好", 30, {"（注）", "你好"}},
        {"カードです", 20, {"カー", "ドで", "す"}},         // ー stays with its kana
        {"おきゃく", 20, {"お", "きゃ", "く"}},              // small kana too
        {"你好!", 20, {"你", "好!"}},                        // ASCII closers as well
        {"你好…", 20, {"你", "好…"}},
        {"한국 문장", 35, {"한국", "문장"}},                  // Korean words break at spaces,
        {"한국어입니다", 20, {"한국", "어입", "니다"}},         // or between syllables when too long
        {"Hello世界", 30, {"Hello", "世界"}},               // between Latin and CJK
        {"世界Hello", 40, {"世界", "Hello"}},
        {"日本語(にほんご)", 40, {"日本語", "(にほん", "ご)"}},
    });
}

TEST(TextLayout, KeepsWordsThatMustNotBeSplitTogether) {
    const std::vector<std::u32string> kept = {U"保存", U"進み具合", U"x"};  // one letter is no word to keep
    struct Case {
        const char* text;
        float width;
        Lines lines;
    };
    const Case cases[] = {
        {"ここは保存", 40, {"ここは", "保存"}},                // a listed word moves to the next line whole
        {"保存保存", 30, {"保存", "保存"}},                     // every occurrence
        {"進み具合は", 30, {"進み具", "合は"}},                 // longer than a line: broken after all
        {"具合は", 20, {"具合", "は"}},                         // only the whole listed word is kept
        {"漢字漢\u2060字", 30, {"漢字", "漢字"}},              // a word joiner glues and is not drawn
        {"Прогресс в ней", 55, {"Прогресс", "в ней"}},          // a one-letter word goes with the next
        {"Да и нет", 25, {"Да", "и нет"}},
        {"Он (в доме)", 45, {"Он", "(в доме)"}},                // also after an opening bracket
        {"Прогресс в\u00a0ней", 55, {"Прогресс", "в\u00a0ней"}},  // a no-break space never breaks
        {"x a bc", 20, {"x a", "bc"}},                          // Latin one-letter words are left alone
    };
    for (const Case& c : cases) {
        NullFonts fonts;
        RichStyle base;
        base.size = 10;
        TextLayoutOptions o;
        o.size = {c.width, 100};
        o.keepTogether = &kept;
        EXPECT_EQ(LinesOf(LayoutText(ParseRichText(c.text, true, base), o, fonts)), c.lines) << c.text << " at " << c.width;
    }
}

TEST(TextLayout, BreaksOverlongWordsBetweenCharacters) {
    ExpectWraps({
        {"abcdefghij", 20, {"abcd", "efgh", "ij"}},
        {"xy abcdefghij", 20, {"xy", "abcd", "efgh", "ij"}},
        {"abcdefghij xy", 20, {"abcd", "efgh", "ij", "xy"}},
        {"Bonjour !", 35, {"Bonjour", "!"}},  // no line starts with the space
        {"abc", 3, {"a", "b", "c"}},           // a character wider than the line gets one of its own
    });
}

TEST(TextLayout, BreaksAtNewlinesAndOnlyThereWithoutWrapping) {
    ExpectWraps({
        {"a\nb", 100, {"a", "b"}},
        {"a\n\nb", 100, {"a", "", "b"}},
        {"a\n", 100, {"a", ""}},
        {"a\tb\rc\x01", 100, {"a bc"}},  // a tab is a space; other control characters go
        {"", 100, {}},
    });
    TextLayout unwrapped = Lay("hello world\nab", {.width = 10, .wrap = false});
    EXPECT_EQ(LinesOf(unwrapped), (Lines{"hello world", "ab"}));
    EXPECT_EQ(unwrapped.width, 55);  // overflows the rectangle
}

TEST(TextLayout, MeasuresWidestLineAndTotalHeight) {
    TextLayout unwrapped = Lay("ab\nabcdef   \nabc", {.wrap = false});
    EXPECT_EQ(unwrapped.width, 30);   // trailing spaces do not count
    EXPECT_EQ(unwrapped.height, 36);  // three lines of 12
    TextLayout wrapped = Lay("aaaa bbbb cccc", {.width = 45});
    EXPECT_EQ(LinesOf(wrapped), (Lines{"aaaa bbbb", "cccc"}));
    EXPECT_EQ(wrapped.width, 45);
    EXPECT_EQ(wrapped.height, 24);
    EXPECT_EQ(Lay("").height, 0);
    EXPECT_EQ(Lay("\n").height, 24);  // empty lines still take their height
}

TEST(TextLayout, AlignsTheBlockAndEachLineInTheRectangle) {
    struct Case {
        TextAnchor alignment;
        float x0, x1, y0;  // first line's run, second line's run, top of the block
    };
    // Lines "ab" (10 wide) and "abcd" (20 wide), 24 tall together, in 100 x 60.
    const Case cases[] = {
        {TextAnchor::UpperLeft, 0, 0, 0},      {TextAnchor::UpperCenter, 45, 40, 0}, {TextAnchor::UpperRight, 90, 80, 0},
        {TextAnchor::MiddleLeft, 0, 0, 18},    {TextAnchor::MiddleCenter, 45, 40, 18},
        {TextAnchor::MiddleRight, 90, 80, 18}, {TextAnchor::LowerLeft, 0, 0, 36},    {TextAnchor::LowerCenter, 45, 40, 36},
        {TextAnchor::LowerRight, 90, 80, 36},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        TextLayout l = Lay("ab\nabcd", {.width = 100, .height = 60, .alignment = c.alignment});
        ASSERT_EQ(l.runs.size(), 2u);
        EXPECT_EQ(l.runs[0].x, c.x0);
        EXPECT_EQ(l.runs[1].x, c.x1);
        EXPECT_EQ(l.runs[0].y, c.y0);
        EXPECT_EQ(l.runs[1].y, c.y0 + 12);
    }
    // Overflowing text centres across the rectangle's edges.
    TextLayout wide = Lay("abcdefghij", {.width = 20, .wrap = false, .alignment = TextAnchor::UpperCenter});
    EXPECT_EQ(wide.runs[0].x, -15);
}

TEST(TextLayout, LineSpacingScalesTheStepBetweenLines) {
    struct Case {
        float spacing, secondTop, height;
    };
    for (Case c : {Case{1, 12, 24}, Case{2, 24, 36}, Case{0.5f, 6, 18}, Case{-1, 0, 12}}) {
        TextLayout l = Lay("a\nb", {.spacing = c.spacing});
        ASSERT_EQ(l.runs.size(), 2u);
        EXPECT_EQ(l.runs[1].y, c.secondTop) << c.spacing;
        EXPECT_EQ(l.height, c.height) << c.spacing;
    }
}

TEST(TextLayout, CutsLinesIntoRunsOfOneStyleOnACommonBaseline) {
    TextLayout l = Lay("a<b>b</b><color=red>c</color><size=20>D</size>");
    ASSERT_EQ(l.runs.size(), 4u);
    const float xs[] = {0, 5, 10, 15};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(l.runs[i].x, xs[i]) << i;
    EXPECT_TRUE(l.runs[1].font.bold);
    EXPECT_FALSE(l.runs[2].font.bold);
    EXPECT_EQ(l.runs[2].color, Color(1, 0, 0, 1));
    EXPECT_EQ(l.runs[3].font.size, 20);
    // Baselines meet 20 below the top: the small runs sit 10 lower than the big one.
    EXPECT_EQ(l.runs[0].y, 10);
    EXPECT_EQ(l.runs[3].y, 0);
    EXPECT_EQ(l.runs[3].y + l.runs[3].ascent, l.runs[0].y + l.runs[0].ascent);
    EXPECT_EQ(l.height, 25);  // the tallest run's line height
}

// A word far longer than a line is broken a character at a time; each character is measured
// once per style, not once per place, so a huge unbroken run stays cheap.
TEST(TextLayout, AHugeUnbrokenWordCostsAMeasurePerLineNotPerCharacter) {
    NullFonts fonts;
    RichStyle base;
    base.size = 10;
    TextLayoutOptions o;
    o.size = {200, 100};
    const std::string word = std::string(100000, 'a') + std::string(100000, 'b');
    TextLayout l = LayoutText(ParseRichText(word, true, base), o, fonts);
    ASSERT_EQ(l.lines, 5000);  // 40 characters of 5 pixels a line
    EXPECT_EQ(l.runs.front().text, std::string(40, 'a'));
    EXPECT_EQ(l.runs.back().text, std::string(40, 'b'));
    EXPECT_LT(fonts.measureCalls, 3 * l.lines);
}

TEST(TextLayout, CutsVeryLongLinesIntoPicturesOfBoundedWidth) {
    TextLayout l = Lay(std::string(1000, 'a'), {.wrap = false});
    ASSERT_GT(l.runs.size(), 1u);
    float x = 0;
    for (const LaidRun& r : l.runs) {
        EXPECT_LE(r.width, 2048);
        EXPECT_EQ(r.x, x);  // pieces follow each other without gaps
        x += static_cast<float>(r.width);
    }
    EXPECT_EQ(x, 5000);
}

TEST(TextLayout, MeasuresInTheStyleAndFaceOfEachRun) {
    NullFonts fonts;
    RichStyle base;
    base.size = 10;
    TextLayoutOptions o;
    o.size = {100, 100};
    o.cjk = CjkFace::Japanese;
    TextLayout l = LayoutText(ParseRichText("<i>漢</i>", true, base), o, fonts);
    ASSERT_EQ(l.runs.size(), 1u);
    EXPECT_EQ(l.runs[0].font, (FontStyle{10, false, true, CjkFace::Japanese}));
    EXPECT_EQ(l.runs[0].width, 10);
    EXPECT_EQ(l.runs[0].height, 12);
}

// The fake fonts with kerning: every pair of neighbours in a measured run sits 1 closer, so a
// run measured whole is narrower than its pieces measured apart, as with real fonts.
class KerningFonts final : public IFonts {
public:
    LineMetrics Metrics(const FontStyle& style) override { return m_plain.Metrics(style); }
    int Measure(std::string_view utf8, const FontStyle& style) override {
        int characters = 0;
        for (std::size_t i = 0, n = 0; i < utf8.size(); i += n) DecodeUtf8(utf8.substr(i), n), ++characters;
        return characters == 0 ? 0 : m_plain.Measure(utf8, style) - (characters - 1);
    }
    bool Rasterise(std::string_view utf8, const FontStyle& style, DecodedImage& out) override {
        return m_plain.Rasterise(utf8, style, out);
    }

private:
    NullFonts m_plain;
};

TEST(TextLayout, ARectangleAsWideAsTheTextsPreferredWidthHoldsItOnOneLine) {
    for (const char* text : {"ナレーション", "旁白", "Narrator", "Рассказчик Ада", "a b c d", "<b>Ada</b> and Pip"}) {
        SCOPED_TRACE(text);
        KerningFonts fonts;
        RichStyle base;
        base.size = 10;
        std::vector<RichSpan> spans = ParseRichText(text, true, base);
        TextLayoutOptions o;
        o.wrap = false;
        float preferred = LayoutText(spans, o, fonts).width;
        o.wrap = true;
        o.size = {preferred, 100};
        TextLayout l = LayoutText(spans, o, fonts);
        EXPECT_EQ(l.lines, 1);
        EXPECT_FLOAT_EQ(l.width, preferred);
        // One unit narrower, it does wrap.
        o.size.x = preferred - 1;
        EXPECT_EQ(LayoutText(spans, o, fonts).lines, 2);
    }
}

}  // namespace
