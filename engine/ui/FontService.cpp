/*
 * Keeps one process-wide state behind static methods: the font service in use, the language with
 * its Han face, the kept words and a cache of rasterised runs. Each change to the first three
 * raises the generation, so a remembered number tells whether laid-out text is stale. The cache
 * holds weak pointers: a texture lives only as long as someone outside holds it.
 */
#include "engine/ui/FontService.h"

#include <unordered_map>

#include "engine/ui/RichText.h"

namespace tr {
namespace {

struct State {
    IFonts* fonts = nullptr;
    std::string language = "en";
    CjkFace cjk = CjkFace::SimplifiedChinese;
    std::vector<std::u32string> keepTogether;
    std::uint64_t generation = 1;
    std::unordered_map<std::string, std::weak_ptr<Texture>> runs;
    std::size_t pruneAt = 64;  // size of the cache that triggers dropping expired entries
};

// Never destroyed: font services may go after static destructors have run.
State& S() {
    static State* state = new State;
    return *state;
}

// Set as IFonts::onDestroyed by SetFonts. A service that was already replaced may go without
// disturbing the current one or its cache.
void Forget(IFonts* fonts) {
    if (S().fonts == fonts) FontService::SetFonts(nullptr);
}

std::string RunKey(std::string_view text, const FontStyle& style) {
    std::string key(text);
    // The zero byte parts text from style, so "A1" at size 2 and "A" at size 12 get different
    // keys.
    key += '\0';
    key += std::to_string(style.size);
    key += style.bold ? 'b' : '-';
    key += style.italic ? 'i' : '-';
    key += static_cast<char>('0' + static_cast<int>(style.cjk));
    return key;
}

}  // namespace

void FontService::SetFonts(IFonts* fonts) {
    State& s = S();
    IFonts::onDestroyed = &Forget;
    s.fonts = fonts;
    // The key does not name the font service, so pictures made by the former one have to go here.
    s.runs.clear();
    s.pruneAt = 64;
    ++s.generation;
}

IFonts* FontService::Fonts() { return S().fonts; }

void FontService::SetTextLanguage(std::string language) {
    // Lowered before the comparison, so "JA" after "ja" is no change. ASCII letters only, whatever
    // the locale.
    for (char& c : language)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c | 0x20);
    State& s = S();
    if (language == s.language) return;
    s.language = std::move(language);
    s.cjk = CjkFaceFor(s.language);
    ++s.generation;
}

const std::string& FontService::TextLanguage() { return S().language; }

CjkFace FontService::CjkFaceFor(std::string_view language) {
    // "ja-jp" gives "ja"; without a separator the whole code is kept. The comparisons below expect
    // lower case.
    std::string_view primary = language.substr(0, language.find_first_of("-_"));
    if (primary == "ja") return CjkFace::Japanese;
    if (primary == "ko") return CjkFace::Korean;
    return CjkFace::SimplifiedChinese;
}

CjkFace FontService::CurrentCjkFace() { return S().cjk; }

void FontService::SetKeepTogether(const std::vector<std::string>& words) {
    std::vector<std::u32string> decoded;
    for (const std::string& word : words) {
        std::u32string w;
        // DecodeUtf8 reports in n how many bytes it used; the loop advances by that, so it must
        // not be 0.
        for (std::size_t i = 0, n = 0; i < word.size(); i += n) w += DecodeUtf8(std::string_view(word).substr(i), n);
        if (w.size() >= 2) decoded.push_back(std::move(w));
    }
    State& s = S();
    if (decoded == s.keepTogether) return;
    s.keepTogether = std::move(decoded);
    ++s.generation;
}

const std::vector<std::u32string>& FontService::KeepTogether() { return S().keepTogether; }

std::uint64_t FontService::Generation() { return S().generation; }

std::shared_ptr<Texture> FontService::RunTexture(std::string_view text, const FontStyle& style) {
    State& s = S();
    if (!s.fonts || text.empty()) return nullptr;
    std::string key = RunKey(text, style);
    // An expired entry fails lock(), so the run is rasterised again and stored under the same key.
    if (auto it = s.runs.find(key); it != s.runs.end())
        if (std::shared_ptr<Texture> cached = it->second.lock()) return cached;
    std::shared_ptr<Texture> texture = s.fonts->RasteriseTexture(text, style);
    // A failure is not cached: the next call tries again.
    if (!texture) return nullptr;
    s.runs[std::move(key)] = texture;
    if (s.runs.size() >= s.pruneAt) {
        std::erase_if(s.runs, [](const auto& entry) { return entry.second.expired(); });
        // With 10 survivors the next sweep comes at 84 entries, so sweeps stay rare as the cache
        // grows. The new run survives the sweep because the local pointer holds it.
        s.pruneAt = 2 * s.runs.size() + 64;
    }
    return texture;
}

std::size_t FontService::CachedRunCount() {
    std::size_t live = 0;
    for (const auto& entry : S().runs) live += !entry.second.expired();
    return live;
}

}  // namespace tr
