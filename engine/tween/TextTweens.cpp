/*
 * Animates a label's string, either typed in from the front or settled out of random characters.
 * Both value classes split the final text into tag and character pieces once, when built, and turn
 * progress into a number of finished units through Reached. Each frame then builds the string for
 * that progress and passes it to Show. At t = 1 they bypass the counting and show the stored text
 * itself.
 */
#include "engine/tween/TextTweens.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/tween/TweenFunctions.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace tr::tween {
namespace {

void Show(Text& label, std::string_view s) {
    // Many frames reveal nothing new; comparing first spares them a SetText call.
    if (label.GetText() != s) label.SetText(std::string(s));
}

// How many of `count` whole units progress t has reached; the small bias keeps t = k / count at k.
std::size_t Reached(float t, std::size_t count) {
    // With count 10, t = 0.7f comes out just under 7, and floor alone would give 6.
    double n = std::floor(double(t) * double(count) + 1e-4);
    // A curve may leave 0..1, so both ends are bounded. The lower test must come before the cast,
    // as converting a negative double to an unsigned type is undefined.
    return n <= 0 ? 0 : std::min(count, static_cast<std::size_t>(n));
}

class TypeValue final : public TweenValue {
public:
    TypeValue(Text* label, std::string text) : m_label(label), m_text(std::move(text)) {
        for (const TextPiece& p : SplitRichText(m_text, label->m_RichText)) {
            if (p.tag) continue;
            m_units += static_cast<std::size_t>(p.units16);
            // Each cut holds running totals: a one-unit letter followed by a two-unit character
            // gives cuts at 1 and 3 units, so with 2 units reached only the letter shows.
            m_cuts.push_back({m_units, p.begin + p.size});
        }
        if (!m_cuts.empty()) m_cuts.back().bytes = m_text.size();  // the last character brings the closing tags
    }
    std::size_t Units() const { return m_units; }
    void Capture(bool) override {}
    bool Pure() const override { return true; }
    void Apply(float t) override {
        // Text made only of tags has no cuts, so it stays empty until this line shows it.
        if (t >= 1) return Show(*m_label, m_text);
        std::size_t shown = Reached(t, m_units), bytes = 0;
        for (const Cut& c : m_cuts) {
            if (c.units > shown) break;
            bytes = c.bytes;
        }
        Show(*m_label, std::string_view(m_text).substr(0, bytes));
    }

private:
    struct Cut {
        std::size_t units;  // visible units up to and including this character
        std::size_t bytes;  // bytes up to its end
    };
    Text* m_label;
    std::string m_text;
    std::vector<Cut> m_cuts;
    std::size_t m_units = 0;
};

bool IsSpace(std::string_view c) { return c == " " || c == "\t" || c == "\n" || c == "\r"; }

class ScrambleValue final : public TweenValue {
public:
    ScrambleValue(Text* label, std::string text, std::string_view charset, std::uint32_t seed)
        : m_label(label), m_to(std::move(text)), m_pieces(SplitRichText(m_to, label->m_RichText)), m_rng(seed) {
        for (const TextPiece& p : m_pieces) m_visible += !p.tag;
        if (charset.empty()) charset = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        for (const TextPiece& p : SplitRichText(charset, false)) {
            std::string_view c = charset.substr(p.begin, p.size);
            if (c != "<" && c != ">" && !IsSpace(c)) m_charset.emplace_back(c);  // no accidental tags
        }
        // Keeps the list from being empty, since Apply takes a remainder by its size.
        if (m_charset.empty()) m_charset.emplace_back("#");
    }
    void Capture(bool) override { m_from = m_label->GetText(); }
    bool Pure() const override { return true; }
    void Apply(float t) override {
        if (t <= 0) return Show(*m_label, m_from);
        if (t >= 1) return Show(*m_label, m_to);
        // Counts characters here, not UTF-16 units as TypeValue does.
        std::size_t settled = Reached(t, m_visible), index = 0;
        std::string out;
        out.reserve(m_to.size() + 8);
        for (const TextPiece& p : m_pieces) {
            std::string_view piece = std::string_view(m_to).substr(p.begin, p.size);
            // For "Go on" at t = 0.4, 2 of 5 characters are settled: "Go" is kept, the space stays
            // a space and the last two are random.
            if (p.tag || IsSpace(piece) || index < settled) out.append(piece);
            else out.append(m_charset[Next() % m_charset.size()]);
            index += !p.tag;
        }
        Show(*m_label, out);
    }

private:
    std::uint32_t Next() {  // xorshift32: cheap, and the same run after run for replays
        m_rng ^= m_rng << 13;
        m_rng ^= m_rng >> 17;
        m_rng ^= m_rng << 5;
        return m_rng;
    }
    Text* m_label;
    // m_to must stay declared before m_pieces, because members are built in declaration order and
    // m_pieces is split from m_to.
    std::string m_from, m_to;
    std::vector<TextPiece> m_pieces;
    std::vector<std::string> m_charset;
    std::size_t m_visible = 0;
    std::uint32_t m_rng;
};

}  // namespace

Tween TypeText(Target<Text> label, std::string text, float secondsPerUnit) {
    Text* l = label.Need("tween::TypeText");
    if (!l) return {};
    // The negated comparison catches NaN as well as negatives; isfinite catches infinity. Zero is
    // allowed and gives a duration of 0.
    if (!(secondsPerUnit >= 0) || !std::isfinite(secondsPerUnit)) {
        Log::Error("tween::TypeText: seconds per character must be zero or more, got " +
                   std::to_string(secondsPerUnit));
        return {};
    }
    // Markup is never shown half typed, but its characters still count in the duration.
    float duration = static_cast<float>(VisibleUtf16Length(text, false)) * secondsPerUnit;
    return Animate(std::make_unique<TypeValue>(l, std::move(text)), duration, l);
}

Tween ScrambleText(Target<Text> label, std::string text, float duration, std::string_view charset) {
    Text* l = label.Need("tween::ScrambleText");
    if (!l) return {};
    static std::uint32_t s_seeds = 0;
    // The seed depends only on how many calls came before, so a replay needs the same order of
    // calls, and the same frames, to show the same characters.
    std::uint32_t seed = 0x9E3779B9u * ++s_seeds;
    // A xorshift state of zero would stay zero for good, so the lowest bit is forced on.
    auto value = std::make_unique<ScrambleValue>(l, std::move(text), charset, seed | 1u);
    return Animate(std::move(value), duration, l);
}

}  // namespace tr::tween
