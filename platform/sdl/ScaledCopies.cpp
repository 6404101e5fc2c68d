/*
 * Keeps textures already scaled to the size they are drawn at, so that later frames can skip the
 * scaling. Get looks an entry up by texture, region and size, and calls Make once the same request
 * has come in two frames running. Make draws the region through Scaled, then settles whether the
 * result can be copied plainly or must be blended. EndFrame advances the frame counter that Get
 * compares against, so it has to run once per frame; it also evicts entries by age and by total
 * bytes.
 */
#include "platform/sdl/ScaledCopies.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/Log.h"
#include "platform/sdl/BlendOver.h"

namespace tr {
namespace {
constexpr long kUnusedFrames = 240;           // about four seconds at 60 frames a second
constexpr long kMostBytes = 160L * 1024 * 1024;  // beyond this the oldest go first
constexpr int kLargestSide = 8192;
}  // namespace

// Multiplying before each xor makes the order of the fields count, so 64 x 32 and 32 x 64 tend to
// hash apart.
std::size_t ScaledCopies::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<const void*>()(k.texture);
    for (std::size_t part : {std::size_t(k.uploads), std::size_t(k.w), std::size_t(k.h), std::hash<float>()(k.u),
                             std::hash<float>()(k.v), std::hash<float>()(k.uw), std::hash<float>()(k.vh)})
        h = h * 1000003u ^ part;
    return h;
}

// Must run while the renderer still exists, since destroying an SDL renderer frees its textures
// too.
ScaledCopies::~ScaledCopies() { Clear(); }

const ScaledCopies::Copy* ScaledCopies::Get(const std::shared_ptr<Texture>& texture, SDL_Texture* source, Rect uv,
                                             int w, int h) {
    if (!texture || !source || w <= 0 || h <= 0 || w > kLargestSide || h > kLargestSide) return nullptr;
    // A change in texture->uploads gives a new key, so the picture starts over as a first sighting
    // and the old entry ages out in EndFrame.
    Key key{texture.get(), texture->uploads, w, h, uv.x, uv.y, uv.w, uv.h};
    auto [it, added] = m_entries.try_emplace(key);
    Entry& e = it->second;
    if (added || e.owner.lock() != texture) {
        Drop(e);  // first sighting, or another texture at a freed one's address
        e.owner = texture;
        e.lastFrame = m_frame;
        return nullptr;
    }
    // Made once the picture stayed at this size from one frame to the next: a picture that
    // grows or pulses would only fill the cache.
    if (!e.copy.texture && e.lastFrame == m_frame - 1) {
        // Drawn in frame 10, an entry gets its copy in frame 11; a second draw within frame 10
        // finds lastFrame 10, not 9, and makes none.
        e.copy = Make(source, uv, w, h);
        m_bytes += Bytes(e.copy, w, h);
    }
    e.lastFrame = m_frame;
    // Map entries do not move when others are added, so the pointer holds until EndFrame or Clear
    // removes the entry.
    return e.copy.texture ? &e.copy : nullptr;
}

ScaledCopies::Copy ScaledCopies::Make(SDL_Texture* source, Rect uv, int w, int h) {
    int sw = 0, sh = 0;
    SDL_QueryTexture(source, nullptr, nullptr, &sw, &sh);
    // Fractions become source pixels: on a 256 pixel wide texture, uv.x 0.25 and uv.w 0.5 give x
    // 64 and width 128.
    SDL_Rect from{static_cast<int>(std::lround(uv.x * sw)), static_cast<int>(std::lround(uv.y * sh)),
                  static_cast<int>(std::lround(uv.w * sw)), static_cast<int>(std::lround(uv.h * sh))};
    Copy copy;
    copy.texture = Scaled(source, &from, m_alphaFormat, w, h, &copy.pixels);
    if (!copy.texture) return {};  // drawn the slow way instead
    // Empty pixels mean the read-back failed, so the copy counts as translucent and stays blended.
    bool opaque = !copy.pixels.empty() &&
                  std::all_of(copy.pixels.begin(), copy.pixels.end(), [](std::uint32_t p) { return p >> 24 == 0xff; });
    // Same size as the first copy, so this pass only converts the format; if it fails, the blended
    // copy is kept.
    SDL_Texture* flat = opaque ? Scaled(copy.texture, nullptr, m_screenFormat, w, h, nullptr) : nullptr;
    if (flat) {
        // Opaque and in the screen's own format: a frame copies it row by row, no blending.
        SDL_DestroyTexture(copy.texture);
        copy.texture = flat;
        copy.pixels.clear();
        copy.pixels.shrink_to_fit();
    } else {
        // Only the pixel array is premultiplied; the texture keeps straight alpha, which SDL's
        // blend mode multiplies itself.
        Premultiply(copy.pixels);
    }
    SDL_SetTextureBlendMode(copy.texture, flat ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return copy;
}

SDL_Texture* ScaledCopies::Scaled(SDL_Texture* source, const SDL_Rect* from, std::uint32_t format, int w, int h,
                                  std::vector<std::uint32_t>* pixels) {
    SDL_Texture* copy = SDL_CreateTexture(m_renderer, format, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!copy) return nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureBlendMode(source, &blend);
    SDL_GetTextureColorMod(source, &r, &g, &b);
    SDL_GetTextureAlphaMod(source, &a);
    SDL_Texture* before = SDL_GetRenderTarget(m_renderer);
    bool ok = SDL_SetRenderTarget(m_renderer, copy) == 0;
    if (ok) {
        // The pixels as they are, alpha included, scaled once.
        SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(source, 255, 255, 255);
        SDL_SetTextureAlphaMod(source, 255);
        SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 0);
        SDL_RenderClear(m_renderer);
        ok = SDL_RenderCopy(m_renderer, source, from, nullptr) == 0;
        SDL_RenderFlush(m_renderer);
        SDL_SetTextureBlendMode(source, blend);
        SDL_SetTextureColorMod(source, r, g, b);
        SDL_SetTextureAlphaMod(source, a);
        if (ok && pixels) {
            pixels->resize(static_cast<std::size_t>(w) * h);
            // Read as ARGB whatever the texture's format, because Make looks for alpha in the top
            // byte.
            if (SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels->data(), w * 4) != 0)
                pixels->clear();
        }
    }
    SDL_SetRenderTarget(m_renderer, before);
    if (!ok) {
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    return copy;
}

// A 100 x 50 copy counts 20000 bytes, or 40000 when its pixels are kept as well.
long ScaledCopies::Bytes(const Copy& copy, int w, int h) {
    return static_cast<long>(w) * h * 4 + static_cast<long>(copy.pixels.size()) * 4;
}

void ScaledCopies::Drop(Entry& e) {
    if (!e.copy.texture) return;
    int w = 0, h = 0;
    SDL_QueryTexture(e.copy.texture, nullptr, nullptr, &w, &h);
    m_bytes -= Bytes(e.copy, w, h);
    SDL_DestroyTexture(e.copy.texture);
    e.copy = {};
}

void ScaledCopies::EndFrame() {
    ++m_frame;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        // An entry last drawn in frame 10 goes when the counter reaches 251.
        if (m_frame - it->second.lastFrame > kUnusedFrames || it->second.owner.expired()) {
            Drop(it->second);
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
    while (m_bytes > kMostBytes) {
        auto oldest = m_entries.end();
        // Entries without a copy are passed over, as removing them would free no bytes.
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
            if (it->second.copy.texture && (oldest == m_entries.end() || it->second.lastFrame < oldest->second.lastFrame)) oldest = it;
        if (oldest == m_entries.end()) break;
        Drop(oldest->second);
        m_entries.erase(oldest);
    }
}

void ScaledCopies::Clear() {
    for (auto& [key, e] : m_entries) Drop(e);
    m_entries.clear();
}

}  // namespace tr
