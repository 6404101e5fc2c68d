/*
 * Finds the font files once at construction, then measures and draws text by cutting each run into
 * pieces of one font and one script. Fonts open lazily: Font opens a file the first time a face,
 * weight, slant and size are asked for, and State keeps the handle until the destructor. Measure
 * and Rasterise both go through Split, which picks a font per character with FontFor and shapes
 * each piece, so measured and drawn text break at the same places. MissingGlyphs asks the same
 * FontFor and so reports just what Split leaves out. Script names are set on the shared font
 * handles, so they must be set again before each use.
 */
#include "platform/sdl/SdlFonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/RichText.h"

namespace tr {
namespace {

namespace fs = std::filesystem;

// The full faces stand behind the cut ones; they stay unset when no cut face is in front.
enum Face : std::uint32_t { kLatin, kJapanese, kKorean, kChinese, kJapaneseFull, kKoreanFull, kChineseFull, kFaceCount };

// Valid only for the three cut CJK faces, and relies on the enum listing both groups in the same
// order: kKorean (2) + 3 gives kKoreanFull (5). kLatin would land on kChinese.
Face FullOf(Face face) { return static_cast<Face>(face + (kJapaneseFull - kJapanese)); }

// Face index of each region in Noto Sans CJK's collection files.
long CollectionIndex(Face face) { return face == kJapanese ? 0 : face == kKorean ? 1 : 2; }

Face FaceFor(CjkFace cjk) {
    return cjk == CjkFace::Japanese ? kJapanese : cjk == CjkFace::Korean ? kKorean : kChinese;
}

struct FontFileRef {
    std::string path;  // empty: missing
    // Face number inside a collection file; stays 0 for a file that holds a single face.
    long index = 0;
    bool fakeBold = false;  // no bold file: SDL_ttf emboldens the regular one
};

// Finds font files by name: at the usual path, else anywhere under the font folders (walked once,
// and only when some file is not where it usually is).
class FontFinder {
public:
    // Keeps a reference to the roots, so the list must outlive the finder.
    explicit FontFinder(const std::vector<std::string>& roots) : m_roots(roots) {}
    std::string Find(std::string_view name, std::string_view usualFolder) {
        std::error_code ec;
        fs::path usual = fs::path(usualFolder) / name;
        if (fs::is_regular_file(usual, ec)) return usual.string();
        if (!m_walked) Walk();
        auto it = m_found.find(std::string(name));
        return it == m_found.end() ? std::string() : it->second;
    }

private:
    void Walk() {
        // Set before walking, so roots that cannot be read are not walked again for each further
        // missing name.
        m_walked = true;
        for (const std::string& root : m_roots) {
            std::error_code ec;
            fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec), end;
            // A root that does not exist sets ec and is skipped. The link check has its own error
            // code, so one dangling link does not end the walk. emplace keeps the first path found
            // for a name, so earlier roots win over later ones.
            for (; !ec && it != end; it.increment(ec))
                if (std::error_code linkError; it->is_regular_file(linkError)) m_found.emplace(it->path().filename().string(), it->path().string());
        }
    }
    const std::vector<std::string>& m_roots;
    bool m_walked = false;
    std::map<std::string, std::string> m_found;
};

// The script HarfBuzz shapes a character in; null for characters every script shares.
const char* ScriptOf(char32_t c) {
    // The multiplication and division signs (0xD7, 0xF7) sit among the accented letters but belong
    // to no script, so they are taken out and join whatever surrounds them.
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) ||
        (c >= 0x1E00 && c <= 0x1EFF))
        return "Latn";
    if (c >= 0x370 && c <= 0x3FF) return "Grek";
    if (c >= 0x400 && c <= 0x52F) return "Cyrl";
    if (c >= 0x3041 && c <= 0x309F) return "Hira";
    // The middle dot (0x30FB) and the long vowel mark (0x30FC) occur with hiragana as well as
    // katakana; giving them a script would cut a word in two.
    if ((c >= 0x30A0 && c <= 0x30FF && c != 0x30FB && c != 0x30FC) || (c >= 0x31F0 && c <= 0x31FF)) return "Kana";
    if ((c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) || (c >= 0xAC00 && c <= 0xD7AF)) return "Hang";
    if ((c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
        (c >= 0x20000 && c <= 0x3FFFF))
        return "Hani";
    // Digits, spaces and most punctuation end here and take the script of their piece.
    return nullptr;
}

// A piece of a run drawn by one font in one script.
struct Piece {
    TTF_Font* font;
    // Null while the piece holds only shared characters; Split fills it in before anyone else sees
    // the piece.
    const char* script;
    std::string text;
    int width = 0;
};

}  // namespace

struct SdlFonts::State {
    FontFileRef files[kFaceCount][2];  // [face][bold]
    // Owns the handles. A null entry records that this combination has no usable font, so it is
    // not looked up again.
    std::map<std::uint32_t, TTF_Font*> open;
    std::set<std::string> failed;  // files that would not open, reported once

    TTF_Font* Font(Face face, const FontStyle& style) {
        int size = std::clamp(style.size, 1, 1024);
        // Packs the style into one number: face in bits 0 to 2, bold in bit 3, italic in bit 4,
        // size from bit 5 up. Japanese bold at size 20 is 1 + 8 + 640 = 649. Three bits hold at
        // most eight faces, so a longer Face list needs the other fields moved.
        std::uint32_t key = face | (style.bold ? 8u : 0u) | (style.italic ? 16u : 0u) | (std::uint32_t(size) << 5);
        if (auto it = open.find(key); it != open.end()) return it->second;
        const FontFileRef& file = files[face][style.bold ? 1 : 0];
        TTF_Font* font = nullptr;
        // The failed set goes by path, so a broken file is neither retried nor reported again for
        // another size or slant.
        if (!file.path.empty() && !failed.count(file.path)) {
            font = TTF_OpenFontIndex(file.path.c_str(), size, file.index);
            if (!font) {
                failed.insert(file.path);
                Log::Error("font " + file.path + " will not open: " + TTF_GetError());
            } else {
                // Bold is added only when the file is a regular one standing in; a real bold file
                // would otherwise be thickened twice.
                TTF_SetFontStyle(font, (file.fakeBold ? TTF_STYLE_BOLD : 0) | (style.italic ? TTF_STYLE_ITALIC : 0));
                TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
            }
        }
        open.emplace(key, font);
        return font;
    }

    // The font that draws the character in the style: Latin, else the CJK face, else the full
    // face behind a cut one (opened only when first needed); null when none has it.
    TTF_Font* FontFor(char32_t c, TTF_Font* latin, TTF_Font* cjk, const FontStyle& style) {
        // Latin is asked first, so characters both families have, such as digits, come from the
        // Latin face even inside CJK text.
        if (latin && TTF_GlyphIsProvided32(latin, c)) return latin;
        if (cjk && TTF_GlyphIsProvided32(cjk, c)) return cjk;
        TTF_Font* full = Font(FullOf(FaceFor(style.cjk)), style);
        return full && TTF_GlyphIsProvided32(full, c) ? full : nullptr;
    }

    // The run cut into pieces of one font and one script, each measured.
    std::vector<Piece> Split(std::string_view utf8, const FontStyle& style) {
        TTF_Font* latin = Font(kLatin, style);
        TTF_Font* cjk = Font(FaceFor(style.cjk), style);
        std::vector<Piece> pieces;
        // DecodeUtf8 reports in n how many bytes it used; the loop advances only by that, so n has
        // to come back above zero.
        for (std::size_t i = 0, n = 0; i < utf8.size(); i += n) {
            char32_t c = DecodeUtf8(utf8.substr(i), n);
            TTF_Font* font = FontFor(c, latin, cjk, style);
            if (!font) continue;  // no face has it: left out rather than drawn as a box
            const char* script = ScriptOf(c);
            Piece* last = pieces.empty() ? nullptr : &pieces.back();
            // A new piece starts when the font changes or when two known scripts differ. In one
            // CJK font, Han followed by hiragana gives two pieces, while a comma between two Han
            // characters stays in theirs.
            if (!last || last->font != font || (script && last->script && std::string_view(script) != last->script))
                last = &pieces.emplace_back(Piece{font, script, {}});
            // A piece that began with shared characters takes the first real script that follows:
            // "1A" becomes a single Latn piece.
            if (!last->script) last->script = script;
            AppendUtf8(last->text, c);
        }
        for (Piece& p : pieces) {
            if (!p.script) p.script = p.font == latin ? "Latn" : "Hani";
            // The script is a setting of the font handle, which several pieces may share, so it
            // goes in right before the measuring.
            TTF_SetFontScriptName(p.font, p.script);
            int h = 0;
            // A piece that cannot be measured takes no room, and Rasterise then copies no columns
            // of it.
            if (TTF_SizeUTF8(p.font, p.text.c_str(), &p.width, &h) != 0) p.width = 0;
        }
        return pieces;
    }
};

SdlFonts::SdlFonts(const SdlFontFolders& folders) : m_state(std::make_unique<State>()) {
    static std::once_flag started;
    std::call_once(started, [] {
        if (TTF_Init() != 0) Log::Error(std::string("font support: ") + TTF_GetError());
    });
    FontFinder finder(folders.search);
    // Each name that is not in its usual folder falls back to the finder's one walk of the search
    // folders.
    const std::string dejavu = finder.Find("DejaVuSans.ttf", folders.latin);
    const std::string dejavuBold = finder.Find("DejaVuSans-Bold.ttf", folders.latin);
    const std::string noto = finder.Find("NotoSansCJK-Regular.ttc", folders.cjk);
    const std::string notoBold = finder.Find("NotoSansCJK-Bold.ttc", folders.cjk);
    if (dejavu.empty()) Log::Error("font DejaVu Sans (DejaVuSans.ttf, package fonts-dejavu-core) not found");
    m_state->files[kLatin][0] = {dejavu, 0, false};
    m_state->files[kLatin][1] = dejavuBold.empty() ? FontFileRef{dejavu, 0, true} : FontFileRef{dejavuBold, 0, false};

    // Indexed by Face, so the order must match the enum; the empty first entry stands at kLatin,
    // which the loop below does not visit. Korean bold gives "NotoSansCJKkr-Bold.otf".
    static constexpr const char* kRegion[] = {"", "jp", "kr", "sc"};
    static constexpr const char* kWeight[] = {"Regular", "Bold"};
    bool anyCjk = false;
    for (Face face : {kJapanese, kKorean, kChinese}) {
        auto single = [&](int bold) { return std::string("NotoSansCJK") + kRegion[face] + "-" + kWeight[bold] + ".otf"; };
        // The collection holds every region; single-region files are the fallback.
        FontFileRef system[2];
        for (int bold : {0, 1}) {
            const std::string& collection = bold ? notoBold : noto;
            system[bold] = !collection.empty() ? FontFileRef{collection, CollectionIndex(face), false}
                                               : FontFileRef{finder.Find(single(bold), folders.cjk), 0, false};
        }
        // Without a bold system file the regular one is emboldened, at the same index so that the
        // region stays the same. If both are missing the path stays empty.
        if (system[1].path.empty()) system[1] = {system[0].path, system[0].index, true};
        FontFileRef(&files)[2] = m_state->files[face];
        FontFileRef(&full)[2] = m_state->files[FullOf(face)];
        for (int bold : {0, 1}) {
            std::error_code ec;
            const fs::path cut = fs::path(folders.cut) / single(bold);
            // Decided separately for each weight. With a cut regular but no cut bold, the bold
            // slot takes the system file and its full slot stays empty, as there is nothing to
            // fall back to.
            if (!folders.cut.empty() && fs::is_regular_file(cut, ec)) {
                files[bold] = {cut.string(), 0, false};
                full[bold] = system[bold];
            } else {
                files[bold] = system[bold];
            }
        }
        // Still empty only when neither a cut bold nor any usable system file exists; the cut
        // regular face, if present, is then emboldened.
        if (files[1].path.empty()) files[1] = {files[0].path, files[0].index, true};
        anyCjk = anyCjk || !files[0].path.empty();
    }
    if (!anyCjk) Log::Error("font Noto Sans CJK (NotoSansCJK-Regular.ttc, package fonts-noto-cjk) not found");
}

SdlFonts::~SdlFonts() {
    // Null entries are remembered failures and have nothing to close.
    for (auto& [key, font] : m_state->open)
        if (font) TTF_CloseFont(font);
}

namespace {
// The full face is named only when a path was recorded for it; otherwise the front face is the
// answer, which may already be the system file. FontFile and FontIndex both choose through here,
// so the same arguments give a path and index that belong together.
Face FileFace(const FontFileRef (&files)[kFaceCount][2], bool cjk, bool bold, bool full) {
    if (!cjk) return kLatin;
    return full && !files[kChineseFull][bold ? 1 : 0].path.empty() ? kChineseFull : kChinese;
}
}  // namespace

std::string SdlFonts::FontFile(bool cjk, bool bold, bool full) const {
    return m_state->files[FileFace(m_state->files, cjk, bold, full)][bold ? 1 : 0].path;
}

int SdlFonts::FontIndex(bool cjk, bool bold, bool full) const {
    return static_cast<int>(m_state->files[FileFace(m_state->files, cjk, bold, full)][bold ? 1 : 0].index);
}

LineMetrics SdlFonts::Metrics(const FontStyle& style) {
    TTF_Font* font = m_state->Font(kLatin, style);
    if (!font) font = m_state->Font(FaceFor(style.cjk), style);
    if (!font) return {};
    // SDL_ttf gives the descent as a negative number below the baseline; it is flipped so that
    // ascent + descent is the line's height, as Rasterise uses it: 19 and -5 make 24.
    return {TTF_FontAscent(font), -TTF_FontDescent(font), TTF_FontLineSkip(font)};
}

int SdlFonts::Measure(std::string_view utf8, const FontStyle& style) {
    FontStyle upright = style;
    upright.italic = false;  // slanting moves no advance; the slanted picture overhangs instead
    int width = 0;
    for (const Piece& p : m_state->Split(utf8, upright)) width += p.width;
    return width;
}

bool SdlFonts::Rasterise(std::string_view utf8, const FontStyle& style, DecodedImage& out) {
    out = {};
    std::vector<Piece> pieces = m_state->Split(utf8, style);
    // Each piece starts where it would upright; slanted ones reach a little further right.
    std::vector<Piece> upright;
    if (style.italic) {
        FontStyle straight = style;
        straight.italic = false;
        upright = m_state->Split(utf8, straight);
    }
    std::vector<int> at(pieces.size());
    for (std::size_t i = 0, x = 0; i < pieces.size(); ++i) {
        at[i] = static_cast<int>(x);
        // Widths pair up by position, so the upright ones serve only when both splits have equally
        // many pieces; otherwise, and for upright text, the pieces' own widths are used.
        x += static_cast<std::size_t>(upright.size() == pieces.size() ? upright[i].width : pieces[i].width);
        // With upright widths 40 and 30 and slanted widths 44 and 33, the pieces start at 0 and 40
        // and the picture is 73 wide, where Measure says 70.
        out.width = std::max({out.width, static_cast<int>(x), at[i] + pieces[i].width});
    }
    LineMetrics m = Metrics(style);
    out.height = m.ascent + m.descent;
    // Empty text, text without a single drawable character, or no font at all ends here with an
    // empty picture.
    if (out.width <= 0 || out.height <= 0) {
        out = {};
        return false;
    }
    out.rgba.resize(static_cast<std::size_t>(out.width) * out.height * 4);
    std::uint8_t* px = out.rgba.data();  // a local pointer: byte stores would make the vector's be reloaded
    // White and fully transparent. The copying below writes alpha only, so the colour has to be
    // laid down here.
    for (std::uint8_t* end = px + out.rgba.size(); px != end; px += 4) px[0] = px[1] = px[2] = 255, px[3] = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece& p = pieces[i];
        const int x = at[i];
        TTF_SetFontScriptName(p.font, p.script);
        SDL_Surface* argb = TTF_RenderUTF8_Blended(p.font, p.text.c_str(), SDL_Color{255, 255, 255, 255});
        // The alpha is read as the top byte of a 32-bit pixel, which holds only for ARGB8888.
        if (argb && argb->format->format != SDL_PIXELFORMAT_ARGB8888) {
            SDL_Surface* converted = SDL_ConvertSurfaceFormat(argb, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(argb);
            argb = converted;
        }
        // A piece that fails to render leaves a gap of its own width; the others are still drawn.
        if (!argb) continue;
        SDL_LockSurface(argb);
        // Every piece sits on the Latin face's baseline; what sticks out above or below is cut.
        const int dy = m.ascent - TTF_FontAscent(p.font);
        const int rows = std::min(argb->h, out.height - dy), columns = std::min({argb->w, p.width, out.width - x});
        for (int sy = std::max(0, -dy); sy < rows; ++sy) {
            // Rows are stepped by pitch, since a surface may pad them beyond its width.
            const auto* src = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + sy * argb->pitch);
            std::uint8_t* dst = &out.rgba[(static_cast<std::size_t>(sy + dy) * out.width + x) * 4 + 3];
            for (int sx = 0; sx < columns; ++sx, dst += 4)  // max: a slanted piece may reach into the next
                *dst = std::max(*dst, static_cast<std::uint8_t>(src[sx] >> 24));
        }
        SDL_UnlockSurface(argb);
        SDL_FreeSurface(argb);
    }
    return true;
}

std::u32string SdlFonts::MissingGlyphs(std::string_view utf8, const FontStyle& style) {
    TTF_Font* latin = m_state->Font(kLatin, style);
    TTF_Font* cjk = m_state->Font(FaceFor(style.cjk), style);
    std::u32string missing;
    // Characters come back in text order and once per occurrence, so a repeated one is listed
    // repeatedly.
    for (std::size_t i = 0, n = 0; i < utf8.size(); i += n) {
        char32_t c = DecodeUtf8(utf8.substr(i), n);
        if (!m_state->FontFor(c, latin, cjk, style)) missing += c;
    }
    return missing;
}

}  // namespace tr
