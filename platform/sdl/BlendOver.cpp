#include "platform/sdl/BlendOver.h"

#include <algorithm>
#include <cmath>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

#if defined(__SSE2__)
// Div255 in each 16-bit lane: the same result, eight channels at once.
inline __m128i Div255Lanes(__m128i x) {
    x = _mm_add_epi16(x, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

// Two pixels' channels (16-bit lanes) over two screen pixels: d * (255 - alpha) / 255 + p.
inline __m128i OverLanes(__m128i d, __m128i p) {
    __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(p, 0xff), 0xff);
    return _mm_add_epi16(Div255Lanes(_mm_mullo_epi16(d, _mm_sub_epi16(_mm_set1_epi16(255), alpha))), p);
}

// Four pixels of a white-tinted row: Over(d, Scale(s, k)) each, to the bit.
inline __m128i OverScaled4(__m128i d, __m128i s, __m128i k) {
    const __m128i zero = _mm_setzero_si128();
    __m128i plo = Div255Lanes(_mm_mullo_epi16(_mm_unpacklo_epi8(s, zero), k));
    __m128i phi = Div255Lanes(_mm_mullo_epi16(_mm_unpackhi_epi8(s, zero), k));
    __m128i out = _mm_packus_epi16(OverLanes(_mm_unpacklo_epi8(d, zero), plo), OverLanes(_mm_unpackhi_epi8(d, zero), phi));
    const __m128i top = _mm_set1_epi32(static_cast<int>(0xff000000u));
    return _mm_or_si128(_mm_andnot_si128(top, out), _mm_and_si128(top, d));  // the screen's top byte stays
}
#endif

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
            int x = 0;
#if defined(__SSE2__)
            const __m128i k = _mm_set1_epi16(static_cast<short>(tinted.k));
            for (; x + 4 <= w; x += 4) {
                __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x));
                if (_mm_movemask_epi8(_mm_cmpeq_epi32(sp, _mm_setzero_si128())) == 0xffff) continue;  // all clear
                __m128i dp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), OverScaled4(dp, sp, k));
            }
#endif
            for (; x < w; ++x) d[x] = Over(d[x], Scale(s[x], tinted.k));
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

void BlendTurnedOver(std::uint32_t* screen, int pitch, const PixelRect& area, Vec2 origin, Vec2 across, Vec2 down,
                     const std::uint32_t* src, int srcWidth, int srcHeight, Rgba8 tint) {
    const float det = across.x * down.y - across.y * down.x;
    if (tint.a == 0 || area.w <= 0 || area.h <= 0 || srcWidth <= 0 || srcHeight <= 0 || std::abs(det) < 1e-6f) return;
    const Tinter tinted(tint);
    // A screen point p is origin + s * across + t * down; s and t step evenly along a row.
    const float sx = down.y / det, sy = -down.x / det, tx = -across.y / det, ty = across.x / det;
    const float w = static_cast<float>(srcWidth), h = static_cast<float>(srcHeight);
    for (int y = 0; y < area.h; ++y) {
        std::uint32_t* d = screen + static_cast<long>(area.y + y) * pitch + area.x;
        const float py = static_cast<float>(area.y + y) + 0.5f - origin.y;
        const float px0 = static_cast<float>(area.x) + 0.5f - origin.x;
        const float s0 = px0 * sx + py * sy, t0 = px0 * tx + py * ty;
        // The stretch of the row where both s and t lie in 0..1; the test below settles its ends.
        float lo = 0, hi = static_cast<float>(area.w);
        for (auto [start, step] : {std::pair{s0, sx}, std::pair{t0, tx}}) {
            if (step == 0.0f) {
                if (start < 0.0f || start >= 1.0f) hi = lo;
                continue;
            }
            float a = -start / step, b = (1.0f - start) / step;
            if (a > b) std::swap(a, b);
            lo = std::max(lo, a), hi = std::min(hi, b);
        }
        if (hi <= lo) continue;
        const int first = std::max(0, static_cast<int>(std::floor(lo)) - 1);
        const int last = std::min(area.w, static_cast<int>(std::ceil(hi)) + 1);
        float s = s0 + static_cast<float>(first) * sx, t = t0 + static_cast<float>(first) * tx;
        for (int x = first; x < last; ++x, s += sx, t += tx) {
            if (s < 0.0f || s >= 1.0f || t < 0.0f || t >= 1.0f) continue;  // pixel centres inside only
            const float u = std::clamp(s * w - 0.5f, 0.0f, w - 1.0f), v = std::clamp(t * h - 0.5f, 0.0f, h - 1.0f);
            const int u0 = static_cast<int>(u), v0 = static_cast<int>(v);
            const int u1 = std::min(u0 + 1, srcWidth - 1), v1 = std::min(v0 + 1, srcHeight - 1);
            const auto fu = static_cast<std::uint32_t>((u - static_cast<float>(u0)) * 256.0f);
            const auto fv = static_cast<std::uint32_t>((v - static_cast<float>(v0)) * 256.0f);
            const std::uint32_t* row0 = src + static_cast<long>(v0) * srcWidth;
            const std::uint32_t* row1 = src + static_cast<long>(v1) * srcWidth;
            if ((row0[u0] | row0[u1] | row1[u0] | row1[u1]) == 0) continue;  // clear there
            std::uint32_t p = Mix(Mix(row0[u0], row0[u1], fu), Mix(row1[u0], row1[u1], fu), fv);
            if (p >> 24) d[x] = Over(d[x], tinted.white ? Scale(p, tinted.k) : tinted(p));
        }
    }
}

}  // namespace tr
