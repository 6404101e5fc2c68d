#pragma once
// Text rules both platform backends share: which addresses may be opened and how a locale name
// becomes a language code. Pure functions, no SDL, so tests run them directly.
#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>

namespace tr {

namespace detail {
inline bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}
}  // namespace detail

/// True for an http:// or https:// address with something after the scheme and no spaces or
/// control characters; everything else (file:, javascript:, bare words) is refused.
inline bool IsWebAddress(std::string_view url) {
    std::string_view rest;
    if (detail::StartsWithNoCase(url, "https://")) {
        rest = url.substr(8);
    } else if (detail::StartsWithNoCase(url, "http://")) {
        rest = url.substr(7);
    } else {
        return false;
    }
    if (rest.empty() || rest.front() == '/') return false;
    for (char c : rest) {
        auto u = static_cast<unsigned char>(c);
        if (u <= ' ' || u == 0x7f) return false;
    }
    return true;
}

/// Longest address handed to the system browser. The system passes it on as one argument, and far
/// longer ones fail there while the call still reports success.
constexpr std::size_t kMaxWebAddressBytes = 8192;

/// Why an address may not be opened, or "" when it may.
inline std::string WebAddressRefusal(std::string_view url) {
    if (url.size() > kMaxWebAddressBytes)
        return "longer than " + std::to_string(kMaxWebAddressBytes) + " bytes: " + std::to_string(url.size());
    if (!IsWebAddress(url)) return "only http and https addresses";
    return "";
}

/// The address as it goes into a log line: whole when short, else its start.
inline std::string ShortAddress(std::string_view url) {
    constexpr std::size_t kShown = 200;
    if (url.size() <= kShown) return std::string(url);
    return std::string(url.substr(0, kShown)) + "...";
}

/// Turns a POSIX or BCP 47 locale name ("zh_TW.UTF-8", "de_DE@euro", "pt-BR") into a lower-case
/// language code with '-' separators ("zh-tw", "de-de", "pt-br"); "C", "POSIX", an empty name
/// or one with stray characters gives "", meaning the language is undetermined.
inline std::string NormaliseLocale(std::string_view name) {
    std::size_t cut = name.find_first_of(".@");
    if (cut != std::string_view::npos) name = name.substr(0, cut);
    std::string code;
    code.reserve(name.size());
    for (char c : name) {
        auto u = static_cast<unsigned char>(c);
        if (c == '_' || c == '-') {
            code += '-';
        } else if (std::isalnum(u)) {
            code += static_cast<char>(std::tolower(u));
        } else {
            return "";
        }
    }
    if (code == "c" || code == "posix") return "";
    if (code.empty() || code.front() == '-' || code.back() == '-') return "";
    return code;
}

/// The language the environment asks for: the first set one of LANGUAGE (its first entry),
/// LC_ALL, LC_MESSAGES and LANG, normalised; `getEnv` returns a variable's value or null.
template <typename GetEnv>
std::string LanguageFromEnvironment(GetEnv&& getEnv) {
    for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = getEnv(var);
        if (value == nullptr || *value == '\0') continue;
        std::string_view v = value;
        if (std::string_view(var) == "LANGUAGE") {
            // A priority list such as "zh_TW:zh:en"; the first entry is the wish.
            v = v.substr(0, v.find(':'));
            if (v.empty()) continue;
        }
        return NormaliseLocale(v);
    }
    return "";
}

}  // namespace tr
