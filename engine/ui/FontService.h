#pragma once
// The process-wide text services: which font service draws labels, the current text language (it
// picks the regional Han forms) and the shared cache of rasterised runs.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Fonts.h"

namespace tr {

class FontService {
public:
    /// Draws labels with this font service from now on (null: labels draw nothing); the engine
    /// hands over the platform's. The cache is emptied and every label lays out again.
    static void SetFonts(IFonts* fonts);
    /// The font service in use, or null.
    static IFonts* Fonts();

    /// Sets the text language as a code such as "ja" or "zh-cn"; a change lays every label out again.
    static void SetTextLanguage(std::string language);
    /// The current text language, lower case; "en" until set.
    static const std::string& TextLanguage();
    /// The Han forms for a language: Japanese for "ja", Korean for "ko", Simplified Chinese otherwise.
    static CjkFace CjkFaceFor(std::string_view language);
    /// The Han forms of the current text language.
    static CjkFace CurrentCjkFace();

    /// Words that lines never break inside, e.g. Japanese compounds of the current text language
    /// (UTF-8; words shorter than two characters are left out). A change lays every label out again.
    static void SetKeepTogether(const std::vector<std::string>& words);
    /// The words of SetKeepTogether, decoded; empty until set.
    static const std::vector<std::u32string>& KeepTogether();

    /// Changes whenever laid-out text may look different (fonts, language or kept words changed).
    static std::uint64_t Generation();

    /// The picture of a run, shared by every label showing the same text in the same style while any
    /// of them holds it; rasterised on first use. Null when nothing can be drawn.
    static std::shared_ptr<Texture> RunTexture(std::string_view text, const FontStyle& style);
    /// Runs in the cache that some label still holds.
    static std::size_t CachedRunCount();
};

}  // namespace tr
