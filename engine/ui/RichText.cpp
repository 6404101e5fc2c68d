#include "engine/ui/RichText.h"

#include <array>

namespace tr {
namespace {

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsColorValue(std::string_view v) {
    if (!v.empty() && v[0] == '#') {
        std::string_view hex = v.substr(1);
        if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return false;
        for (char c : hex)
            if (!IsHex(c)) return false;
        return true;
    }
    if (v.empty()) return false;
    for (char c : v)
        if (!IsLetter(c)) return false;
    return true;
}

bool IsSizeValue(std::string_view v) {
    for (std::string_view suffix : {"px", "em", "%"})
        if (v.size() > suffix.size() && v.substr(v.size() - suffix.size()) == suffix) {
            v.remove_suffix(suffix.size());
            break;
        }
    if (!v.empty() && (v[0] == '+' || v[0] == '-')) v.remove_prefix(1);
    std::size_t digits = 0, dots = 0;
    for (char c : v) {
        if (IsDigit(c)) ++digits;
        else if (c == '.') ++dots;
        else return false;
    }
    return digits > 0 && dots <= 1;
}

// Length of the UTF-8 sequence at s[0] and its UTF-16 units; a stray byte is one unit on its own.
std::size_t Utf8Sequence(std::string_view s, int& units) {
    auto lead = static_cast<unsigned char>(s[0]);
    std::size_t n = lead < 0x80 ? 1 : (lead >= 0xC2 && lead <= 0xDF) ? 2 : (lead >= 0xE0 && lead <= 0xEF) ? 3
                                     : (lead >= 0xF0 && lead <= 0xF4) ? 4 : 0;
    if (n == 0 || n > s.size()) n = 1;
    for (std::size_t i = 1; i < n; ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) n = 1;
    units = n == 4 ? 2 : 1;
    return n;
}

}  // namespace

std::size_t RichTagLength(std::string_view text) {
    if (text.size() < 3 || text[0] != '<') return 0;
    std::size_t close = text.find('>');
    if (close == std::string_view::npos) return 0;
    std::string_view body = text.substr(1, close - 1);
    if (body.find('<') != std::string_view::npos) return 0;
    bool closing = !body.empty() && body[0] == '/';
    if (closing) body.remove_prefix(1);
    std::size_t eq = body.find('=');
    std::string_view name = body.substr(0, eq);
    static constexpr std::array<std::string_view, 4> kPlain{"b", "i", "u", "s"};
    bool plain = false;
    for (std::string_view p : kPlain) plain = plain || name == p;
    if (closing || plain) {
        bool known = plain || name == "color" || name == "size";
        return known && eq == std::string_view::npos ? close + 1 : 0;
    }
    if (eq == std::string_view::npos) return 0;
    std::string_view value = body.substr(eq + 1);
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    if (name == "color" && IsColorValue(value)) return close + 1;
    if (name == "size" && IsSizeValue(value)) return close + 1;
    return 0;
}

std::vector<TextPiece> SplitRichText(std::string_view text, bool rich) {
    std::vector<TextPiece> pieces;
    pieces.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (rich && text[i] == '<') {
            if (std::size_t tag = RichTagLength(text.substr(i))) {
                pieces.push_back({i, tag, true, 0});
                i += tag;
                continue;
            }
        }
        int units = 1;
        std::size_t n = Utf8Sequence(text.substr(i), units);
        pieces.push_back({i, n, false, units});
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
        if (!p.tag) out.append(text.substr(p.begin, p.size));
    return out;
}

}  // namespace tr
