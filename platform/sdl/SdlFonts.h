#pragma once
// Fonts through SDL_ttf (FreeType with HarfBuzz shaping); needs no window or video subsystem.
// DejaVu Sans draws Latin, Greek and Cyrillic; Noto Sans CJK draws whatever DejaVu lacks (Han,
// kana, Hangul, CJK punctuation) in the regional face the style names: the game's own face cut to
// its texts when there is one, and the system's full face for what the cut one lacks.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Fonts.h"

namespace tr {

/// Where SdlFonts looks for its files.
struct SdlFontFolders {
    std::string latin = "/usr/share/fonts/truetype/dejavu";  // DejaVuSans.ttf, DejaVuSans-Bold.ttf
    std::string cjk = "/usr/share/fonts/opentype/noto";      // NotoSansCJK-Regular.ttc, NotoSansCJK-Bold.ttc
    /// Searched through for the same file names when they are not in the folders above.
    std::vector<std::string> search = {"/usr/share/fonts", "/usr/local/share/fonts"};
    /// The game's cut faces (NotoSansCJK<jp|kr|sc>-<Regular|Bold>.otf), drawn first; "" for none.
    std::string cut;
};

class SdlFonts final : public IFonts {
public:
    /// Starts SDL_ttf (once per process) and finds the font files. A missing family is one error
    /// line; its characters then come from the other family when it has them, else draw nothing.
    explicit SdlFonts(const SdlFontFolders& folders = {});
    ~SdlFonts() override;
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;

    /// Metrics of the Latin face in the style (of the CJK face when DejaVu is missing); zeros when
    /// there is no font at all.
    LineMetrics Metrics(const FontStyle& style) override;
    /// Sum of the widths of the run's pieces, each shaped upright in the face that draws it.
    int Measure(std::string_view utf8, const FontStyle& style) override;
    /// Shapes and draws each piece in its face, on the Latin face's baseline; italic is slanted by
    /// SDL_ttf (DejaVu Sans has no oblique file here), so it overhangs Measure a little.
    bool Rasterise(std::string_view utf8, const FontStyle& style, DecodedImage& out) override;

    /// The characters of the text that no face provides in the style (they are left out); empty
    /// when all can be drawn.
    std::u32string MissingGlyphs(std::string_view utf8, const FontStyle& style);
    /// The file the Latin (cjk false) or CJK face (the Simplified Chinese forms) is read from
    /// first, "" when it is missing; `full`: the system file behind a cut face, when there is one.
    std::string FontFile(bool cjk, bool bold, bool full = false) const;
    /// The face's index inside FontFile when that is a collection, else 0.
    int FontIndex(bool cjk, bool bold, bool full = false) const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace tr
