/*
 * Turns marked-up UTF-8 into styled spans in two stages. SplitRichText walks the string once,
 * asking RichTagLength whether a '<' starts a well-formed tag and OpenTags whether a closing tag
 * has something to close; what fails either test becomes ordinary characters. Counting, stripping
 * and ParseRichText all read that list of pieces, so they agree on what is visible. ParseRichText
 * then keeps counters and stacks, relying on the split for closing tags that match.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace tr {
namespace {

constexpr int kMinSize = 1, kMaxSize = 512;

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Valid only for characters that passed IsHex. Digits sort below letters, and | 0x20 folds upper
// case onto lower, so 'C' gives 2 + 10 = 12.
int HexValue(char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c | 0x20) : c; }

// Only a is folded, so b must already be lower case, as the names in kNames are.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != b[i]) return false;
    return true;
}

// A size value split into its parts; false when it is not one.
struct SizeValue {
    double number = 0;
    bool relative = false;  // written with a sign: a change of the current size
    enum Unit { Pixels, Em, Percent } unit = Pixels;
};

bool ParseSize(std::string_view v, SizeValue& out) {
    out = {};
    // The length tests leave a bare "px" or "%" unstripped, so the character scan below rejects
    // it.
    if (v.size() > 2 && v.substr(v.size() - 2) == "px") v.remove_suffix(2);
    else if (v.size() > 2 && v.substr(v.size() - 2) == "em") { v.remove_suffix(2); out.unit = SizeValue::Em; }
    else if (v.size() > 1 && v.back() == '%') { v.remove_suffix(1); out.unit = SizeValue::Percent; }
    double sign = 1;
    // The sign is read after the unit is gone: "-10%" ends up as number -10, relative, in Percent.
    if (!v.empty() && (v[0] == '+' || v[0] == '-')) {
        out.relative = true;
        sign = v[0] == '-' ? -1 : 1;
        v.remove_prefix(1);
    }
    std::size_t digits = 0, dots = 0;
    for (char c : v) {
        if (IsDigit(c)) ++digits;
        else if (c == '.') ++dots;
        else return false;
    }
    // Accepts "1.5", ".5" and "5.", but not a lone "." or an empty rest.
    if (digits == 0 || dots > 1) return false;
    // The copy supplies the terminating zero that strtod needs and a string_view does not promise.
    out.number = sign * std::strtod(std::string(v).c_str(), nullptr);
    return true;
}

// With a current size of 40, "50%" gives 20, "+50%" gives 60, "1.5em" gives 60 and "-4" gives 36.
int ResolveSize(const SizeValue& v, int current) {
    double amount = v.unit == SizeValue::Em ? v.number * current
                  : v.unit == SizeValue::Percent ? v.number * current / 100.0 : v.number;
    double size = v.relative ? current + amount : amount;
    if (!(size >= kMinSize)) return kMinSize;  // also catches NaN
    // The upper bound is tested before rounding, so a huge or infinite value never reaches the
    // conversion to int.
    return size > kMaxSize ? kMaxSize : static_cast<int>(std::lround(size));
}

std::string_view Unquote(std::string_view v) {
    return v.size() >= 2 && v.front() == '"' && v.back() == '"' ? v.substr(1, v.size() - 2) : v;
}

// The parts of a tag the scanner accepted: "<color=red>" gives name "color", value "red".
struct TagParts {
    std::string_view name, value;
    bool closing = false;
};

TagParts PartsOf(std::string_view tag) {
    // Needs both brackets to be present: on a shorter view size() - 2 would wrap around.
    std::string_view body = tag.substr(1, tag.size() - 2);
    TagParts p;
    p.closing = !body.empty() && body[0] == '/';
    if (p.closing) body.remove_prefix(1);
    std::size_t eq = body.find('=');
    // Without a '=' eq is npos, and substr then takes the whole body as the name.
    p.name = body.substr(0, eq);
    if (eq != std::string_view::npos) p.value = Unquote(body.substr(eq + 1));
    return p;
}

// The order matters: RichTagLength takes the indices below 4 for the tags that carry no value.
constexpr std::array<std::string_view, 6> kTagNames{"b", "i", "u", "s", "color", "size"};

int TagIndex(std::string_view name) {
    for (std::size_t i = 0; i < kTagNames.size(); ++i)
        if (kTagNames[i] == name) return static_cast<int>(i);
    return -1;
}

// Counts the open tags of each name so that a closing tag counts only when it closes one.
class OpenTags {
public:
    // Changes the counts as it answers, so it must see each tag once and in text order. Names are
    // counted separately, so overlapping tags such as "<b><i></b></i>" are all accepted.
    bool Accept(const TagParts& p) {
        int i = TagIndex(p.name);
        if (i < 0) return false;
        if (!p.closing) {
            ++m_open[static_cast<std::size_t>(i)];
            return true;
        }
        if (m_open[static_cast<std::size_t>(i)] == 0) return false;
        --m_open[static_cast<std::size_t>(i)];
        return true;
    }

private:
    std::array<int, kTagNames.size()> m_open{};
};

// Appends one visible character; a stray byte becomes U+FFFD on its own, so bytes on either side
// of a tag are never joined into a character that was not in the text.
void AppendPiece(std::string& out, std::string_view piece) {
    // A valid one-byte sequence lies below 0x80, so a single high byte can only be a stray one.
    if (piece.size() == 1 && static_cast<unsigned char>(piece[0]) >= 0x80) AppendUtf8(out, 0xFFFD);
    else out.append(piece);
}

}  // namespace

char32_t DecodeUtf8(std::string_view s, std::size_t& length) {
    constexpr char32_t kBad = 0xFFFD;
    // Set before any check, so that a failed decode still consumes one byte and a caller's loop
    // moves on.
    length = 1;
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char lead = byte(0);
    if (lead < 0x80) return lead;
    // Bytes 0x80 to 0xC1 and those above 0xF4 cannot start a sequence and give 0. The check below
    // also refuses a sequence cut short by the end of s, before byte(1) is read.
    std::size_t n = (lead >= 0xC2 && lead <= 0xDF) ? 2 : (lead >= 0xE0 && lead <= 0xEF) ? 3
                  : (lead >= 0xF0 && lead <= 0xF4) ? 4 : 0;
    if (n == 0 || n > s.size()) return kBad;
    // The second byte's range rules out overlong forms, surrogates and values beyond U+10FFFF.
    unsigned char lo = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    unsigned char hi = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    if (byte(1) < lo || byte(1) > hi) return kBad;
    // The mask keeps the lead byte's payload bits; for n = 3 it is 0x0F. The bytes E2 82 AC give
    // 0x2, then 0x82, then 0x20AC.
    char32_t c = lead & (0xFF >> (n + 1));
    for (std::size_t i = 1; i < n; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return kBad;
        c = (c << 6) | (byte(i) & 0x3F);
    }
    length = n;
    return c;
}

void AppendUtf8(std::string& out, char32_t c) {
    // Surrogates and values past U+10FFFF have no UTF-8 form. Replacing them first means that the
    // branches below see only values they can encode.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Writes out only on success, so a refused value leaves the caller's colour as it was.
bool ParseRichColor(std::string_view v, Color& out) {
    if (!v.empty() && v[0] == '#') {
        std::string_view hex = v.substr(1);
        if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return false;
        if (!std::all_of(hex.begin(), hex.end(), IsHex)) return false;
        bool shortForm = hex.size() <= 4;
        std::size_t channels = shortForm ? hex.size() : hex.size() / 2;
        // The fourth entry stays 1, fully opaque, for the forms without alpha.
        float c[4] = {1, 1, 1, 1};
        for (std::size_t i = 0; i < channels; ++i) {
            // Multiplying by 17 repeats a single digit: 'a' is 10, and 170 is 0xAA. So "#fa0"
            // reads the same as "#ffaa00".
            int value = shortForm ? HexValue(hex[i]) * 17 : HexValue(hex[2 * i]) * 16 + HexValue(hex[2 * i + 1]);
            c[i] = static_cast<float>(value) / 255.0f;
        }
        out = {c[0], c[1], c[2], c[3]};
        return true;
    }
    struct Named {
        std::string_view name;
        std::uint32_t rgb;
    };
    static constexpr Named kNames[] = {
        {"red", 0xFF0000},    {"green", 0x008000},  {"blue", 0x0000FF},   {"white", 0xFFFFFF},  {"black", 0x000000},
        {"yellow", 0xFFFF00}, {"cyan", 0x00FFFF},   {"magenta", 0xFF00FF}, {"grey", 0x808080},  {"gray", 0x808080},
        {"orange", 0xFFA500}, {"purple", 0x800080}, {"brown", 0xA52A2A},
    };
    for (const Named& n : kNames)
        if (EqualsNoCase(v, n.name)) {
            out = {float((n.rgb >> 16) & 0xFF) / 255.0f, float((n.rgb >> 8) & 0xFF) / 255.0f, float(n.rgb & 0xFF) / 255.0f, 1};
            return true;
        }
    return false;
}

std::size_t RichTagLength(std::string_view text) {
    if (text.size() < 3 || text[0] != '<') return 0;
    std::size_t close = text.find('>');
    if (close == std::string_view::npos) return 0;
    std::string_view tag = text.substr(0, close + 1);
    // A second '<' before the '>' makes the first one ordinary text. In "<b<i>" the characters
    // "<b" stay visible, and the split finds "<i>" when it gets there.
    if (tag.find('<', 1) != std::string_view::npos) return 0;
    TagParts p = PartsOf(tag);
    int index = TagIndex(p.name);
    if (index < 0) return 0;
    bool hasValue = tag.find('=') != std::string_view::npos;
    bool plain = index < 4;
    // A value is refused on closing and plain tags, so "</color=red>" and "<b=1>" remain text.
    if (p.closing || plain) return hasValue ? 0 : close + 1;
    if (!hasValue) return 0;
    // The values are parsed only to check them and then dropped; ParseRichText reads them again.
    // Both must use the same parsers, or an accepted opening tag might push nothing for its
    // closing tag to pop.
    Color color;
    SizeValue size;
    if (p.name == "color" && ParseRichColor(p.value, color)) return close + 1;
    if (p.name == "size" && ParseSize(p.value, size)) return close + 1;
    return 0;
}

std::vector<TextPiece> SplitRichText(std::string_view text, bool rich) {
    std::vector<TextPiece> pieces;
    // A piece covers at least one byte, so this capacity is never exceeded.
    pieces.reserve(text.size());
    OpenTags open;
    std::size_t i = 0;
    while (i < text.size()) {
        if (rich && text[i] == '<') {
            std::size_t tag = RichTagLength(text.substr(i));
            // Accept runs only for a well-formed tag, so refused markup leaves the counts alone.
            // When either test fails, just the '<' becomes a character and the scan goes on with
            // the next byte.
            if (tag && open.Accept(PartsOf(text.substr(i, tag)))) {
                pieces.push_back({i, tag, true, 0});
                i += tag;
                continue;
            }
        }
        std::size_t n = 1;
        char32_t c = DecodeUtf8(text.substr(i), n);
        // Characters from U+10000 up take a surrogate pair in UTF-16, hence 2. A stray byte
        // decodes as U+FFFD and counts 1.
        pieces.push_back({i, n, false, c >= 0x10000 ? 2 : 1});
        i += n;
    }
    return pieces;
}

std::size_t VisibleUtf16Length(std::string_view text, bool rich) {
    std::size_t units = 0;
    for (const TextPiece& p : SplitRichText(text, rich)) units += static_cast<std::size_t>(p.units16);
    return units;
}

std::string StripRichText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const TextPiece& p : SplitRichText(text))
        if (!p.tag) AppendPiece(out, text.substr(p.begin, p.size));
    return out;
}

std::vector<RichSpan> ParseRichText(std::string_view text, bool rich, const RichStyle& base) {
    std::vector<RichSpan> spans;
    RichStyle style = base;
    style.size = std::clamp(style.size, kMinSize, kMaxSize);
    int bold = 0, italic = 0, underline = 0, strike = 0;
    // The bottom entry of each stack is the base value. It is never popped, because a closing tag
    // arrives only after its opening one has pushed an entry, so back() stays valid.
    std::vector<Color> colors{base.color};
    std::vector<int> sizes{style.size};
    for (const TextPiece& p : SplitRichText(text, rich)) {
        std::string_view piece = text.substr(p.begin, p.size);
        if (!p.tag) {
            // A span starts only when a character arrives in a different style, so "<b></b>"
            // leaves no empty span and the text on either side of it joins up.
            if (spans.empty() || !(spans.back().style == style)) spans.push_back({{}, style});
            AppendPiece(spans.back().text, piece);
            continue;
        }
        // Split only hands over tags that apply here, so every closing tag has its opening one.
        TagParts t = PartsOf(piece);
        int step = t.closing ? -1 : 1;
        if (t.name == "b") bold += step;
        else if (t.name == "i") italic += step;
        else if (t.name == "u") underline += step;
        else if (t.name == "s") strike += step;
        else if (t.name == "color") {
            Color c;
            if (t.closing) colors.pop_back();
            else if (ParseRichColor(t.value, c)) colors.push_back(c);
        } else if (t.name == "size") {
            SizeValue v;
            // A relative size works on the enclosing one, so nesting compounds: from 40, "+50%"
            // gives 60, and "50%" inside that gives 30.
            if (t.closing) sizes.pop_back();
            else if (ParseSize(t.value, v)) sizes.push_back(ResolveSize(v, sizes.back()));
        }
        // The style is derived afresh after each tag. Counters keep nested "<b><b>" bold until the
        // last one closes, and no tag can switch off what the base turns on.
        style.bold = base.bold || bold > 0;
        style.italic = base.italic || italic > 0;
        style.underline = base.underline || underline > 0;
        style.strikethrough = base.strikethrough || strike > 0;
        style.color = colors.back();
        // Tests the stack's depth and not the colour, so a tag naming the base colour still marks
        // its text as coloured.
        style.colored = base.colored || colors.size() > 1;
        style.size = sizes.back();
    }
    return spans;
}

}  // namespace tr
