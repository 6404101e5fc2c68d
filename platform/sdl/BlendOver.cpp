#include "platform/sdl/BlendOver.h"

#include <algorithm>

namespace tr {
namespace {

// x / 255, rounded, for x up to 65535.
inline std::uint32_t Div255(std::uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// The same for two 16-bit lanes at once (bits 0-15 and 16-31, each up to 65535).
inline std::uint32_t Div255Pair(std::uint32_t x) {
    x += 0x00800080u;
    return ((x + ((x >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
}

// Every channel of a pixel times k / 255.
inline std::uint32_t Scale(std::uint32_t p, std::uint32_t k) {
    return Div255Pair((p & 0x00ff00ffu) * k) | (Div255Pair(((p >> 8) & 0x00ff00ffu) * k) << 8);
}

// A premultiplied pixel tinted: each colour channel times its tint and the alpha tint.
struct Tinter {
    explicit Tinter(Rgba8 t)
        : k(t.a), white(t.r == 255 && t.g == 255 && t.b == 255), fr(Div255(t.r * k)), fg(Div255(t.g * k)),
          fb(Div255(t.b * k)) {}
    std::uint32_t operator()(std::uint32_t q) const {
        if (white) return Scale(q, k);
        return (Div255((q >> 24) * k) << 24) | (Div255(((q >> 16) & 0xff) * fr) << 16) |
               (Div255(((q >> 8) & 0xff) * fg) << 8) | Div255((q & 0xff) * fb);
    }
    std::uint32_t k;
    bool white;
    std::uint32_t fr, fg, fb;
};

// A premultiplied pixel over a screen pixel (whose top byte is kept).
inline std::uint32_t Over(std::uint32_t d, std::uint32_t p) {
    return (d & 0xff000000u) | ((Scale(d, 255 - (p >> 24)) + p) & 0x00ffffffu);
}

// a + (b - a) * f / 256 for every channel, f in 0..256.
inline std::uint32_t Mix(std::uint32_t a, std::uint32_t b, std::uint32_t f) {
    std::uint32_t g = 256 - f;
    std::uint32_t rb = (((a & 0x00ff00ffu) * g + (b & 0x00ff00ffu) * f) >> 8) & 0x00ff00ffu;
    std::uint32_t ag = ((((a >> 8) & 0x00ff00ffu) * g + ((b >> 8) & 0x00ff00ffu) * f) >> 8) & 0x00ff00ffu;
    return rb | (ag << 8);
}

// Where each destination pixel along one side samples the source: the texel left of (or above)
// its centre and the weight of the next one, 0..256.
struct Tap {
    int at, next;
    std::uint32_t weight;
};
std::vector<Tap> Taps(int first, int count, float start, float size, int texels) {
    std::vector<Tap> taps(static_cast<std::size_t>(std::max(0, count)));
    const float step = static_cast<float>(texels) / size;
    for (int i = 0; i < count; ++i) {
        float t = (static_cast<float>(first + i) + 0.5f - start) * step - 0.5f;
        t = std::clamp(t, 0.0f, static_cast<float>(texels - 1));
        int at = static_cast<int>(t);
        taps[i] = {at, std::min(at + 1, texels - 1), static_cast<std::uint32_t>((t - static_cast<float>(at)) * 256.0f)};
    }
    return taps;
}

}  // namespace

void Premultiply(std::vector<std::uint32_t>& pixels) {
    for (std::uint32_t& p : pixels) {
        std::uint32_t a = p >> 24;
        p = (Scale(p, a) & 0x00ffffffu) | (a << 24);
    }
}

// Built for the wider vector units too where the compiler can pick at run time.
#if defined(__GNUC__) && defined(__x86_64__) && !defined(__EMSCRIPTEN__)
#define TR_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define TR_VECTOR_CLONES
#endif

TR_VECTOR_CLONES
void BlendOver(std::uint32_t* dst, int dstPitch, const std::uint32_t* src, int srcPitch, int w, int h, Rgba8 tint) {
    if (tint.a == 0) return;
    const Tinter tinted(tint);
    for (int y = 0; y < h; ++y) {
        std::uint32_t* d = dst + static_cast<long>(y) * dstPitch;
        const std::uint32_t* s = src + static_cast<long>(y) * srcPitch;
        if (tinted.white) {
            for (int x = 0; x < w; ++x) d[x] = Over(d[x], Scale(s[x], tinted.k));
        } else {
            for (int x = 0; x < w; ++x) d[x] = Over(d[x], tinted(s[x]));
        }
    }
}

void BlendScaledOver(std::uint32_t* screen, int pitch, const PixelRect& area, const Rect& to, const std::uint32_t* src,
                     int srcWidth, int srcHeight, Rgba8 tint) {
    if (tint.a == 0 || area.w <= 0 || area.h <= 0 || srcWidth <= 0 || srcHeight <= 0 || to.w <= 0 || to.h <= 0) return;
    const Tinter tinted(tint);
    const std::vector<Tap> across = Taps(area.x, area.w, to.x, to.w, srcWidth);
    const std::vector<Tap> down = Taps(area.y, area.h, to.y, to.h, srcHeight);
    for (int y = 0; y < area.h; ++y) {
        std::uint32_t* d = screen + static_cast<long>(area.y + y) * pitch + area.x;
        const std::uint32_t* row0 = src + static_cast<long>(down[y].at) * srcWidth;
        const std::uint32_t* row1 = src + static_cast<long>(down[y].next) * srcWidth;
        const std::uint32_t fy = down[y].weight;
        for (int x = 0; x < area.w; ++x) {
            const Tap& c = across[x];
            std::uint32_t p = Mix(Mix(row0[c.at], row0[c.next], c.weight), Mix(row1[c.at], row1[c.next], c.weight), fy);
            d[x] = Over(d[x], tinted(p));
        }
    }
}

}  // namespace tr
