#include "platform/sdl/BlendOver.h"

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
    const std::uint32_t k = tint.a;
    const bool white = tint.r == 255 && tint.g == 255 && tint.b == 255;
    // A premultiplied pixel tinted: each colour channel times its tint and the alpha tint.
    const std::uint32_t fr = Div255(tint.r * k), fg = Div255(tint.g * k), fb = Div255(tint.b * k);
    for (int y = 0; y < h; ++y) {
        std::uint32_t* d = dst + static_cast<long>(y) * dstPitch;
        const std::uint32_t* s = src + static_cast<long>(y) * srcPitch;
        if (white) {
            for (int x = 0; x < w; ++x) {
                std::uint32_t p = Scale(s[x], k);
                d[x] = (d[x] & 0xff000000u) | ((Scale(d[x], 255 - (p >> 24)) + p) & 0x00ffffffu);
            }
        } else {
            for (int x = 0; x < w; ++x) {
                std::uint32_t q = s[x];
                std::uint32_t p = (Div255((q >> 24) * k) << 24) | (Div255(((q >> 16) & 0xff) * fr) << 16) |
                                  (Div255(((q >> 8) & 0xff) * fg) << 8) | Div255((q & 0xff) * fb);
                d[x] = (d[x] & 0xff000000u) | ((Scale(d[x], 255 - (p >> 24)) + p) & 0x00ffffffu);
            }
        }
    }
}

}  // namespace tr
