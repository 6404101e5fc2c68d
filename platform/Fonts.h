#pragma once
// The font service: measures and rasterises single lines of UTF-8 text in a style. Line breaking
// and markup belong to the engine (engine/ui/TextLayout.h); a backend only draws runs. No SDL type
// appears here.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"
#include "platform/Platform.h"

namespace tr {

/// Which regional forms Han characters take, so Japanese text never shows Chinese glyph forms.
enum class CjkFace : std::uint8_t { SimplifiedChinese, Japanese, Korean };

/// How a run of text is drawn; size in pixels per em.
struct FontStyle {
    int size = 36;
    bool bold = false;
    bool italic = false;
    CjkFace cjk = CjkFace::SimplifiedChinese;
    constexpr bool operator==(const FontStyle&) const = default;
};

/// Vertical metrics of a style in pixels.
struct LineMetrics {
    int ascent = 0;      // baseline to the top of a run's picture
    int descent = 0;     // baseline to its bottom, positive
    int lineHeight = 0;  // baseline to baseline of consecutive lines
};

/// True for characters set a full em wide in East Asian text: Han, kana, Hangul, CJK punctuation
/// and symbols, and full-width forms.
constexpr bool IsCjkCharacter(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) ||    // Hangul jamo
           (c >= 0x2E80 && c <= 0x303F) ||    // radicals, ideographic description, CJK symbols and punctuation
           (c >= 0x3040 && c <= 0x33FF) ||    // kana, bopomofo, compatibility jamo, enclosed and compatibility CJK
           (c >= 0x3400 && c <= 0x4DBF) ||    // Han extension A
           (c >= 0x4E00 && c <= 0x9FFF) ||    // Han
           (c >= 0xA960 && c <= 0xA97F) ||    // Hangul jamo extension A
           (c >= 0xAC00 && c <= 0xD7FF) ||    // Hangul syllables and jamo extension B
           (c >= 0xF900 && c <= 0xFAFF) ||    // Han compatibility
           (c >= 0xFE30 && c <= 0xFE4F) ||    // CJK compatibility forms
           (c >= 0xFF01 && c <= 0xFF60) ||    // full-width ASCII forms
           (c >= 0xFFE0 && c <= 0xFFE6) ||    // full-width signs
           (c >= 0x20000 && c <= 0x3FFFF);    // Han supplementary planes
}

/// Draws lines of text; the layout in the engine decides what goes on each line.
class IFonts {
public:
    /// Runs for every font service as it is destroyed, so a holder of its pointer can let go of it
    /// (the engine's FontService sets this).
    static inline void (*onDestroyed)(IFonts*) = nullptr;

    virtual ~IFonts() {
        if (onDestroyed) onDestroyed(this);
    }

    /// Metrics of the style; every run's picture is ascent + descent tall.
    virtual LineMetrics Metrics(const FontStyle& style) = 0;
    /// Advance in pixels of the run (no line breaks in it): where the next run starts; 0 for empty
    /// text or when no font can draw it.
    virtual int Measure(std::string_view utf8, const FontStyle& style) = 0;
    /// Draws one line as white glyphs with their coverage in alpha: at least Measure wide (slanted
    /// glyphs may reach further right, over what follows), ascent + descent tall, baseline `ascent`
    /// rows below the top. False with an empty picture when nothing can be drawn.
    virtual bool Rasterise(std::string_view utf8, const FontStyle& style, DecodedImage& out) = 0;

    /// Rasterise into a new texture; null when nothing can be drawn.
    std::shared_ptr<Texture> RasteriseTexture(std::string_view utf8, const FontStyle& style) {
        DecodedImage image;
        if (!Rasterise(utf8, style, image) || image.width <= 0 || image.height <= 0 ||
            image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4)
            return nullptr;
        static_assert(sizeof(Rgba8) == 4, "pixels are copied byte for byte");
        std::vector<Rgba8> pixels(static_cast<std::size_t>(image.width) * image.height);
        std::memcpy(pixels.data(), image.rgba.data(), image.rgba.size());
        return std::make_shared<Texture>(image.width, image.height, std::move(pixels));
    }
};

}  // namespace tr
