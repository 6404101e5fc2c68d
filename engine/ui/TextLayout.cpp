#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <unordered_map>

namespace tr {
namespace {

// Runs are cut so no picture grows much beyond this width (textures have a size limit).
constexpr int kMaxRunPixels = 2048;

bool IsSpace(char32_t c) { return c == ' '; }

// Letters of the alphabetic scripts: a hyphen between two of them is a break opportunity.
bool IsLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) ||
           (c >= 0x370 && c <= 0x52F);
}

// Hangul: Korean words are set apart by spaces, so lines break there (and inside a word only when
// it is longer than a line).
bool IsHangul(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) || (c >= 0xA960 && c <= 0xA97F) ||
           (c >= 0xAC00 && c <= 0xD7FF);
}

// Characters a line may break before or after without a space: Han, kana and CJK punctuation.
bool BreaksFreely(char32_t c) { return IsCjkCharacter(c) && !IsHangul(c); }

bool InList(char32_t c, std::u32string_view list) { return list.find(c) != std::u32string_view::npos; }

// Characters that must not start a line: closing brackets and quotes, stops, iteration marks and
// small kana.
bool IsCloser(char32_t c) {
    return InList(c, U"、。，．・：；？！）」』】〕〉》〙〗〟”’»›,.!?:;)]}…‥ー々ゝゞヽヾ"
                     U"！），．：；？］｝｣ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ");
}

// Characters that must not end a line: opening brackets and quotes.
bool IsOpener(char32_t c) { return InList(c, U"（「『【〔〈《〘〖〝“‘«‹([{［｛｢"); }

// Cyrillic letters (not the signs and combining marks among them).
bool IsCyrillicLetter(char32_t c) { return (c >= 0x400 && c <= 0x481) || (c >= 0x48A && c <= 0x52F); }

constexpr char32_t kWordJoiner = 0x2060;

struct Glyph {
    char32_t c;
    std::uint32_t span;
    bool joinNext = false;  // no line break between this glyph and the next
};

// A piece between two break opportunities: its characters, then the spaces that hang after them.
struct Segment {
    std::size_t begin, contentEnd, end;
    float contentWidth, spaceWidth;
};

struct Line {
    std::size_t begin, end;  // characters shown, trailing spaces left out
    std::uint32_t span;      // whose style an empty line takes
};

class Layouter {
public:
    Layouter(const std::vector<RichSpan>& spans, const TextLayoutOptions& options, IFonts& fonts)
        : m_spans(spans), m_options(options), m_fonts(fonts) {}

    TextLayout Run() {
        Decode();
        if (m_glyphs.empty()) return {};
        JoinKeptWords();
        std::size_t start = 0;
        for (std::size_t i = 0; i <= m_glyphs.size(); ++i) {
            if (i < m_glyphs.size() && m_glyphs[i].c != '\n') continue;
            std::uint32_t span = m_glyphs[std::min(i, m_glyphs.size() - 1)].span;
            if (start < i) span = m_glyphs[start].span;
            BreakParagraph(start, i, span);
            start = i + 1;
        }
        return Place();
    }

private:
    void Decode() {
        for (std::uint32_t s = 0; s < m_spans.size(); ++s) {
            std::string_view text = m_spans[s].text;
            for (std::size_t i = 0, n = 0; i < text.size(); i += n) {
                char32_t c = DecodeUtf8(text.substr(i), n);
                if (c == '\t') c = ' ';
                if (c != '\n' && (c < 0x20 || (c >= 0x7F && c < 0xA0))) continue;
                if (c == kWordJoiner) {  // not drawn: it only glues its neighbours
                    if (!m_glyphs.empty()) m_glyphs.back().joinNext = true;
                    continue;
                }
                m_glyphs.push_back({c, s});
            }
        }
    }

    // Glues the characters of every occurrence of a word listed to be kept together.
    void JoinKeptWords() {
        if (!m_options.keepTogether) return;
        for (const std::u32string& word : *m_options.keepTogether) {
            if (word.size() < 2 || word.size() > m_glyphs.size()) continue;
            for (std::size_t at = 0; at + word.size() <= m_glyphs.size(); ++at) {
                std::size_t k = 0;
                while (k < word.size() && m_glyphs[at + k].c == word[k]) ++k;
                if (k < word.size()) continue;
                for (k = 0; k + 1 < word.size(); ++k) m_glyphs[at + k].joinNext = true;
            }
        }
    }

    // True for a one-letter Cyrillic word ending at glyph p: it stays with the word after it.
    bool IsLoneCyrillicLetter(std::size_t first, std::size_t p) const {
        if (!IsCyrillicLetter(m_glyphs[p].c)) return false;
        return p == first || IsSpace(m_glyphs[p - 1].c) || IsOpener(m_glyphs[p - 1].c);
    }

    FontStyle StyleOf(std::uint32_t span) const {
        const RichStyle& s = m_spans[span].style;
        return {s.size, s.bold, s.italic, m_options.cjk};
    }

    // Width of glyphs [begin, end) measured a style at a time.
    float Measure(std::size_t begin, std::size_t end) {
        float width = 0;
        while (begin < end) {
            std::uint32_t span = m_glyphs[begin].span;
            std::string text;
            for (; begin < end && m_glyphs[begin].span == span; ++begin) AppendUtf8(text, m_glyphs[begin].c);
            width += static_cast<float>(m_fonts.Measure(text, StyleOf(span)));
        }
        return width;
    }

    // Width of glyph i alone. A word longer than a line is broken a character at a time, so widths
    // are kept per style and character: a huge unbroken run costs one measure per distinct character.
    float MeasureOne(std::size_t i) {
        const Glyph& g = m_glyphs[i];
        std::uint64_t key = (std::uint64_t{g.span} << 32) | g.c;
        auto [it, added] = m_charWidths.try_emplace(key, 0.0f);
        if (added) it->second = Measure(i, i + 1);
        return it->second;
    }

    // True when a line may break between glyphs i - 1 and i of the paragraph starting at `first`.
    bool CanBreakBefore(std::size_t first, std::size_t i) const {
        char32_t a = m_glyphs[i - 1].c, b = m_glyphs[i].c;
        if (IsSpace(b)) return false;  // spaces hang at the end of the line they follow
        if (m_glyphs[i - 1].joinNext) return false;
        if (IsSpace(a)) {
            std::size_t p = i - 1;
            while (p > first && IsSpace(m_glyphs[p].c)) --p;
            if (IsSpace(m_glyphs[p].c)) return false;  // leading spaces stay with the first word
            if (IsLoneCyrillicLetter(first, p)) return false;  // "в", "и", "с" never end a line
            return !IsOpener(m_glyphs[p].c) && !IsCloser(b);
        }
        if (IsCloser(b) || IsOpener(a)) return false;
        if (a == '-' || a == 0x2010) return i >= first + 2 && IsLetter(m_glyphs[i - 2].c) && IsLetter(b);
        return BreaksFreely(a) || BreaksFreely(b);
    }

    std::vector<Segment> Segments(std::size_t begin, std::size_t end) {
        std::vector<Segment> segments;
        std::size_t start = begin;
        for (std::size_t i = begin + 1; i <= end; ++i) {
            if (i < end && !CanBreakBefore(begin, i)) continue;
            std::size_t contentEnd = i;
            while (contentEnd > start && IsSpace(m_glyphs[contentEnd - 1].c)) --contentEnd;
            segments.push_back({start, contentEnd, i, Measure(start, contentEnd), Measure(contentEnd, i)});
            start = i;
        }
        return segments;
    }

    void BreakParagraph(std::size_t begin, std::size_t end, std::uint32_t span) {
        const float limit = m_options.size.x + 0.01f;
        const bool wrap = m_options.wrap;
        Line line{begin, begin, span};
        float width = 0;  // of the line so far, hanging spaces included
        auto newLine = [&](std::size_t at) {
            m_lines.push_back(line);
            line = {at, at, m_glyphs[at].span};
            width = 0;
        };
        for (const Segment& s : Segments(begin, end)) {
            if (wrap && line.end > line.begin && width + s.contentWidth > limit) {
                // Pieces measured apart can add up wider than the line set as one (kerning, shaping,
                // rounding), so the line is measured whole before it is broken: a rectangle as wide
                // as the text's preferred width always holds it on one line.
                float whole = Measure(line.begin, s.contentEnd);
                if (whole > limit)
                    newLine(s.begin);
                else
                    width = whole - s.contentWidth;
            }
            if (wrap && s.contentWidth > limit) {
                // Too long for any line: break it between characters.
                for (std::size_t i = s.begin; i < s.contentEnd; ++i) {
                    float w = MeasureOne(i);
                    bool space = IsSpace(m_glyphs[i].c);  // spaces inside hang too: no line starts with one
                    if (!space && line.end > line.begin && width + w > limit) newLine(i);
                    width += w;
                    if (!space) line.end = i + 1;
                }
            } else {
                width += s.contentWidth;
                line.end = s.contentEnd;
            }
            width += s.spaceWidth;
        }
        m_lines.push_back(line);
    }

    LineMetrics MetricsOf(const FontStyle& style) {
        for (const auto& [s, m] : m_metrics)
            if (s == style) return m;
        LineMetrics m = m_fonts.Metrics(style);
        m_metrics.emplace_back(style, m);
        return m;
    }

    // Cuts each line into runs of one style, then stacks and aligns the lines.
    TextLayout Place() {
        TextLayout out;
        out.lines = static_cast<int>(m_lines.size());
        std::vector<float> widths, tops;
        std::vector<int> ascents;
        float top = 0, bottom = 0;
        const float spacing = std::max(0.0f, m_options.lineSpacing);
        for (std::size_t l = 0; l < m_lines.size(); ++l) {
            const Line& line = m_lines[l];
            std::size_t firstRun = out.runs.size();
            float x = 0;
            for (std::size_t i = line.begin; i < line.end;) {
                std::uint32_t span = m_glyphs[i].span;
                const RichStyle& rs = m_spans[span].style;
                LaidRun run;
                run.font = StyleOf(span);
                run.color = rs.color;
                run.colored = rs.colored;
                run.underline = rs.underline;
                run.strikethrough = rs.strikethrough;
                int cap = std::max(1, kMaxRunPixels / std::max(1, rs.size));
                for (int n = 0; i < line.end && m_glyphs[i].span == span && n < cap; ++i, ++n)
                    AppendUtf8(run.text, m_glyphs[i].c);
                run.width = m_fonts.Measure(run.text, run.font);
                run.x = x;
                run.line = static_cast<int>(l);
                x += static_cast<float>(run.width);
                out.runs.push_back(std::move(run));
            }
            LineMetrics lm{};
            if (firstRun == out.runs.size()) lm = MetricsOf(StyleOf(line.span));
            for (std::size_t r = firstRun; r < out.runs.size(); ++r) {
                LineMetrics m = MetricsOf(out.runs[r].font);
                out.runs[r].ascent = m.ascent;
                out.runs[r].height = m.ascent + m.descent;
                lm = {std::max(lm.ascent, m.ascent), std::max(lm.descent, m.descent), std::max(lm.lineHeight, m.lineHeight)};
            }
            widths.push_back(x);
            tops.push_back(top);
            ascents.push_back(lm.ascent);
            bottom = top + static_cast<float>(std::max(lm.lineHeight, lm.ascent + lm.descent));
            top += static_cast<float>(lm.lineHeight) * spacing;
            out.width = std::max(out.width, x);
        }
        out.height = bottom;

        int column = static_cast<int>(m_options.alignment) % 3, row = static_cast<int>(m_options.alignment) / 3;
        float offsetY = std::round((m_options.size.y - out.height) * 0.5f * static_cast<float>(row));
        for (LaidRun& run : out.runs) {
            auto l = static_cast<std::size_t>(run.line);
            float offsetX = std::round((m_options.size.x - widths[l]) * 0.5f * static_cast<float>(column));
            run.x += offsetX;
            run.y = std::round(tops[l]) + offsetY + static_cast<float>(ascents[l] - run.ascent);
        }
        return out;
    }

    const std::vector<RichSpan>& m_spans;
    const TextLayoutOptions& m_options;
    IFonts& m_fonts;
    std::vector<Glyph> m_glyphs;
    std::vector<Line> m_lines;
    std::vector<std::pair<FontStyle, LineMetrics>> m_metrics;
    std::unordered_map<std::uint64_t, float> m_charWidths;
};

}  // namespace

TextLayout LayoutText(const std::vector<RichSpan>& spans, const TextLayoutOptions& options, IFonts& fonts) {
    return Layouter(spans, options, fonts).Run();
}

}  // namespace tr
