#pragma once
// For SDL's software renderer: pictures kept at the size they are drawn at, in the screen's own
// pixel format, so that a frame copies them one to one instead of scaling, converting and
// blending through temporary surfaces every time. A copy is made when a picture is drawn at one
// size in two frames running (a picture being zoomed gets none) and dropped when it goes unused.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;

namespace tr {

class ScaledCopies {
public:
    /// `screenFormat`: the screen's 32-bit pixel format; `alphaFormat`: the same layout with alpha.
    ScaledCopies(SDL_Renderer* renderer, std::uint32_t screenFormat, std::uint32_t alphaFormat)
        : m_renderer(renderer), m_screenFormat(screenFormat), m_alphaFormat(alphaFormat) {}
    ~ScaledCopies();
    ScaledCopies(const ScaledCopies&) = delete;
    ScaledCopies& operator=(const ScaledCopies&) = delete;

    struct Copy {
        SDL_Texture* texture = nullptr;  // opaque ones in the screen's format, drawn without blending
        std::vector<std::uint32_t> pixels;  // translucent ones also here (0xAARRGGBB premultiplied, w x h)
    };
    /// The copy of `source` (the part `uv` of `texture`, 0..1) at w x h pixels, made now if the
    /// picture was drawn at that size in the frame before; null otherwise. Making one changes
    /// the renderer's clip: the caller sets it again.
    const Copy* Get(const std::shared_ptr<Texture>& texture, SDL_Texture* source, Rect uv, int w, int h);
    /// Called once per drawn frame: forgets copies unused for a while.
    void EndFrame();
    /// Drops every copy (the screen changed size).
    void Clear();
    /// Bytes the copies hold.
    long Bytes() const { return m_bytes; }

private:
    struct Key {
        const Texture* texture;
        int uploads, w, h;
        float u, v, uw, vh;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Entry {
        std::weak_ptr<Texture> owner;
        Copy copy;
        long lastFrame = 0;
    };
    Copy Make(SDL_Texture* source, Rect uv, int w, int h);
    void Drop(Entry& e);
    static long Bytes(const Copy& copy, int w, int h);
    /// A new w x h texture in `format` holding `from` of `source` (all of it when null); with
    /// `pixels`, also its pixels read back.
    SDL_Texture* Scaled(SDL_Texture* source, const SDL_Rect* from, std::uint32_t format, int w, int h,
                        std::vector<std::uint32_t>* pixels);

    SDL_Renderer* m_renderer;
    std::uint32_t m_screenFormat, m_alphaFormat;
    std::unordered_map<Key, Entry, KeyHash> m_entries;
    long m_frame = 0;
    long m_bytes = 0;
};

}  // namespace tr
