#include "platform/sdl/SdlVideo.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/core/Log.h"
#include "platform/sdl/BlendOver.h"
#include "platform/sdl/Letterbox.h"

namespace tr {

namespace {

constexpr int kHeadlessWidth = 1920, kHeadlessHeight = 1080;

static_assert(sizeof(Rgba8) == 4, "texture pixels are uploaded as packed RGBA8");

// Frees an SDL texture unless its renderer is gone (the renderer frees its textures itself).
struct SdlTextureDeleter {
    std::weak_ptr<char> rendererAlive;
    const char* owner = nullptr;  // identifies the renderer while it lives
    void operator()(void* texture) const {
        if (!rendererAlive.expired()) SDL_DestroyTexture(static_cast<SDL_Texture*>(texture));
    }
};

Uint8 ToByte(float c) { return static_cast<Uint8>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f)); }

// The one colour of a small texture, if it has one; big pictures are never plain.
std::optional<Rgba8> UniformColour(const Texture& texture) {
    constexpr long kLargest = 64 * 64;
    if (static_cast<long>(texture.Width()) * texture.Height() > kLargest || !texture.HasPixels()) return std::nullopt;
    const std::vector<Rgba8>& px = texture.TopDownPixels();
    for (const Rgba8& p : px)
        if (!(p == px.front())) return std::nullopt;
    return px.empty() ? std::nullopt : std::optional<Rgba8>(px.front());
}

std::string SdlError(const char* what) { return std::string(what) + ": " + SDL_GetError(); }

PixelRect Cut(const PixelRect& a, const PixelRect& b) {
    int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Every pixel a canvas rectangle touches, and one more on each side: filtered pictures blend
// into their neighbours.
PixelRect CoveringPixels(const Letterbox& box, const Rect& r) {
    Vec2 a = box.ToPixels({r.x, r.y}), b = box.ToPixels({r.x + r.w, r.y + r.h});
    int x0 = static_cast<int>(std::floor(std::min(a.x, b.x))) - 1, y0 = static_cast<int>(std::floor(std::min(a.y, b.y))) - 1;
    int x1 = static_cast<int>(std::ceil(std::max(a.x, b.x))) + 1, y1 = static_cast<int>(std::ceil(std::max(a.y, b.y))) + 1;
    return {x0, y0, x1 - x0, y1 - y0};
}

// The pixels wholly inside a canvas rectangle.
PixelRect InnerPixels(const Letterbox& box, const Rect& r) {
    Vec2 a = box.ToPixels({r.x, r.y}), b = box.ToPixels({r.x + r.w, r.y + r.h});
    int x0 = static_cast<int>(std::ceil(std::min(a.x, b.x))), y0 = static_cast<int>(std::ceil(std::min(a.y, b.y)));
    int x1 = static_cast<int>(std::floor(std::max(a.x, b.x))), y1 = static_cast<int>(std::floor(std::max(a.y, b.y)));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

bool Inside(const PixelRect& r, const PixelRect& outer) {
    return r.x >= outer.x && r.y >= outer.y && r.x + r.w <= outer.x + outer.w && r.y + r.h <= outer.y + outer.h;
}

// The last of the quads before any clip that paints all of `limit` opaquely: what comes before
// it is hidden there and need not be drawn (0 and false when none does).
std::size_t FirstShown(const DrawList& list, const Letterbox& box, const PixelRect& limit, bool& covered) {
    std::size_t first = 0;
    covered = false;
    const std::vector<DrawCommand>& commands = list.Commands();
    for (std::size_t i = 0; i < commands.size() && commands[i].kind == DrawCommand::Kind::Quad; ++i) {
        Rect part = OpaquePart(commands[i]);
        if (part.w > 0 && part.h > 0 && Inside(limit, InnerPixels(box, part))) first = i, covered = true;
    }
    return first;
}

bool Meets(const PixelRect& r, float x0, float y0, float x1, float y1) {
    return x1 >= r.x && x0 <= r.x + r.w && y1 >= r.y && y0 <= r.y + r.h;
}

}  // namespace

SdlVideo::SdlVideo(const SdlOptions& options) : m_headless(options.headless), m_alive(std::make_shared<char>(0)) {
    if (m_headless) {
        m_surface = SDL_CreateRGBSurfaceWithFormat(0, kHeadlessWidth, kHeadlessHeight, 32, SDL_PIXELFORMAT_RGBA32);
        if (!m_surface) {
            Log::Error(SdlError("headless surface"));
            return;
        }
        m_renderer = SDL_CreateSoftwareRenderer(m_surface);
        if (!m_renderer) Log::Error(SdlError("software renderer"));
    } else {
        if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
            Log::Error("window: SDL video is not running");
            return;
        }
        // A software renderer shows its frames through the window's own surface, not through a
        // second, GL-drawn copy of it: that copy costs a core and 100 MB where there is no GPU.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        m_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    std::max(1, options.windowWidth), std::max(1, options.windowHeight),
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!m_window) {
            Log::Error(SdlError("window"));
            return;
        }
        m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!m_renderer) {
            Log::Warning(SdlError("accelerated renderer, drawing in software"));
            m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
            if (!m_renderer) Log::Error(SdlError("software renderer"));
        }
    }
    if (m_renderer) {
        SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
        SDL_RendererInfo info{};
        if (SDL_GetRendererInfo(m_renderer, &info) == 0) {
            // Software drawing goes straight into the window's surface, which keeps the last
            // frame between presents: a frame can then redraw only what changed.
            m_keepsFrame = m_window && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
            m_vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        }
        // Pictures kept at their drawn size in the window's own format copy one to one, the
        // software renderer's fast path; other formats go the usual way.
        SDL_Surface* screen = m_keepsFrame ? SDL_GetWindowSurface(m_window) : nullptr;
        Uint32 format = screen ? screen->format->format : 0;
        if (format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888)
            m_copies = std::make_unique<ScaledCopies>(m_renderer, format, SDL_PIXELFORMAT_ARGB8888);
    }
}

SdlVideo::~SdlVideo() {
    m_lastList.Clear();  // may hold the last references to textures of this renderer
    m_copies.reset();    // its textures belong to the renderer
    m_alive.reset();     // from here on, texture deleters leave their SDL textures alone
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_surface) SDL_FreeSurface(m_surface);
    if (m_window) SDL_DestroyWindow(m_window);
}

Vec2 SdlVideo::ScreenSize() const {
    if (!m_renderer) return {};
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_renderer, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

Vec2 SdlVideo::WindowSize() const {
    if (!m_window) return ScreenSize();
    int w = 0, h = 0;
    SDL_GetWindowSize(m_window, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlVideo::Render(const DrawList& list, Vec2 referenceSize) {
    if (!m_renderer) return;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_renderer, &w, &h);
    if (m_copies && PixelRect{0, 0, w, h} != m_drawnSize) m_copies->Clear();
    Draw(list, referenceSize, w, h, nullptr);
    m_rendered = true;
    m_overlayOnSurface = false;
    m_drawnSize = {0, 0, w, h};
    m_presentRects.clear();
    m_partialPending = false;
    if (m_headless) {
        SDL_RenderFlush(m_renderer);  // the surface now holds the frame
    } else {
        m_lastList = list;
        m_lastReference = referenceSize;
    }
}

bool SdlVideo::RenderChanged(const DrawList& list, Vec2 referenceSize, const std::vector<Rect>& areas) {
    if (!m_renderer || !m_keepsFrame || !m_rendered) return false;
    // The overlay is drawn over whole frames only, and one shown last must be drawn over.
    if (m_overlayShown || (m_overlay && (!m_overlayShowing || m_overlayShowing()))) return false;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_renderer, &w, &h);
    if (PixelRect{0, 0, w, h} != m_drawnSize) return false;  // the surface is new: draw it all
    Letterbox box = Letterbox::Fit({static_cast<float>(w), static_cast<float>(h)}, referenceSize);
    std::vector<PixelRect> rects;
    for (const Rect& area : areas) {
        PixelRect r = Cut(CoveringPixels(box, area), box.Area());
        if (!r.Empty()) rects.push_back(r);
    }
    Draw(list, referenceSize, w, h, &rects);
    m_presentRects = std::move(rects);
    m_partialPending = true;
    m_lastList = list;
    m_lastReference = referenceSize;
    return true;
}

void SdlVideo::Present() {
    if (!m_renderer || !m_rendered) return;
    m_lastPresentPartial = false;
    if (m_copies) m_copies->EndFrame();
    if (m_headless) {
        if (!m_overlayOnSurface) DrawOverlay();
        SDL_RenderFlush(m_renderer);
    } else if (m_partialPending) {
        // Only the redrawn rectangles go to the screen; nothing at all when nothing changed.
        m_partialPending = false;
        m_lastPresentPartial = true;
        SDL_RenderFlush(m_renderer);
        std::vector<SDL_Rect> rects;
        for (const PixelRect& r : m_presentRects) rects.push_back({r.x, r.y, r.w, r.h});
        if (!rects.empty() && SDL_UpdateWindowSurfaceRects(m_window, rects.data(), static_cast<int>(rects.size())) != 0)
            Log::Warning(SdlError("showing the changed rectangles"));
    } else {
        DrawOverlay();
        SDL_RenderPresent(m_renderer);
    }
}

bool SdlVideo::IsVisible() const {
    if (!m_window) return true;
    Uint32 flags = SDL_GetWindowFlags(m_window);
    return (flags & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

void SdlVideo::DrawOverlay() {
    if (m_overlay) m_overlay();
    m_overlayOnSurface = m_headless;
    m_overlayShown = m_overlay && (!m_overlayShowing || m_overlayShowing());
}

void SdlVideo::Draw(const DrawList& list, Vec2 referenceSize, int width, int height, const std::vector<PixelRect>* only) {
    Letterbox box = Letterbox::Fit({static_cast<float>(width), static_cast<float>(height)}, referenceSize);
    PixelRect area = box.Area();
    if (!only) {
        SDL_RenderSetClipRect(m_renderer, nullptr);
        SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
        SDL_RenderClear(m_renderer);
        if (!area.Empty()) DrawWithin(list, box, area);
        return;
    }
    for (const PixelRect& r : *only) {
        PixelRect limit = Cut(r, area);
        if (limit.Empty()) continue;
        // Cleared first, unless an opaque picture (the backdrop, mostly) paints it all anyway.
        bool covered = false;
        const std::size_t first = FirstShown(list, box, limit, covered);
        if (!covered) {
            SDL_Rect fill{limit.x, limit.y, limit.w, limit.h};
            SDL_RenderSetClipRect(m_renderer, &fill);
            SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
            SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);  // a plain fill, not a blend
            SDL_RenderFillRect(m_renderer, &fill);
            SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
        }
        DrawWithin(list, box, limit, first);
    }
}

void SdlVideo::DrawWithin(const DrawList& list, const Letterbox& box, const PixelRect& limit, std::size_t from) {
    SDL_Rect clipRect{limit.x, limit.y, limit.w, limit.h};
    SDL_RenderSetClipRect(m_renderer, &clipRect);

    // Consecutive quads with the same texture go to SDL in one call.
    SDL_Texture* batchTexture = nullptr;
    bool clipEmpty = false;  // SDL would read an empty clip rectangle as "no clipping"
    const std::vector<DrawCommand>& commands = list.Commands();
    for (std::size_t at = from; at < commands.size(); ++at) {
        const DrawCommand& cmd = commands[at];
        if (cmd.kind != DrawCommand::Kind::Quad) {
            Flush(batchTexture);
            PixelRect clip = Cut(cmd.clipActive ? box.ToPixelRect(cmd.clip) : limit, limit);
            clipEmpty = clip.Empty();
            if (!clipEmpty) {
                clipRect = {clip.x, clip.y, clip.w, clip.h};
                SDL_RenderSetClipRect(m_renderer, &clipRect);
            }
            continue;
        }
        if (clipEmpty) continue;
        Vec2 corner[4];
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (int i = 0; i < 4; ++i) {
            corner[i] = box.ToPixels(cmd.vertices[i].position);
            x0 = std::min(x0, corner[i].x), y0 = std::min(y0, corner[i].y);
            x1 = std::max(x1, corner[i].x), y1 = std::max(y1, corner[i].y);
        }
        if (!Meets(limit, x0, y0, x1, y1)) continue;  // nothing of it is drawn here
        SDL_Texture* texture = nullptr;
        if (cmd.texture) {
            texture = Upload(*cmd.texture);
            if (!texture) continue;
        }
        SDL_FRect rect;
        SDL_Color colour;
        if (SolidFill(cmd, box, rect, colour)) {
            // A plain rectangle (a fade, a backdrop) is filled, not sent through the slow blit;
            // in its place among the quads, so what came before goes out first.
            Flush(batchTexture);
            SDL_SetRenderDrawColor(m_renderer, colour.r, colour.g, colour.b, colour.a);
            if (colour.a == 255) SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);  // same pixels, no blend
            SDL_RenderFillRectF(m_renderer, &rect);
            if (colour.a == 255) SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
            continue;
        }
        if (m_copies && texture &&
            (CopyAtSize(cmd, texture, box, clipRect, batchTexture) || TurnedAtDrawnSize(cmd, texture, box, clipRect, batchTexture)))
            continue;
        if (texture != batchTexture) {
            Flush(batchTexture);
            batchTexture = texture;
        }
        int first = static_cast<int>(m_vertices.size());
        for (int i = 0; i < 4; ++i) {
            const DrawVertex& v = cmd.vertices[i];
            SDL_Color c{ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)};
            m_vertices.push_back({{corner[i].x, corner[i].y}, c, {v.uv.x, v.uv.y}});
        }
        // Both triangles share the top-left to bottom-right diagonal: the software renderer
        // then sees an upright quad as a rectangle and copies it texel-exact. A mirrored quad
        // has its corners the other way round, so its diagonal runs between the other two.
        const SDL_Vertex* q = m_vertices.data() + first;
        float turn = (q[1].position.x - q[0].position.x) * (q[3].position.y - q[0].position.y) -
                     (q[1].position.y - q[0].position.y) * (q[3].position.x - q[0].position.x);
        static constexpr int kUpright[] = {1, 2, 3, 1, 3, 0}, kMirrored[] = {2, 1, 0, 2, 0, 3};
        for (int i : turn < 0 ? kMirrored : kUpright) m_indices.push_back(first + i);
    }
    Flush(batchTexture);
}

bool SdlVideo::SolidFill(const DrawCommand& cmd, const Letterbox& box, SDL_FRect& rect, SDL_Color& colour) const {
    const DrawVertex* v = cmd.vertices;
    // Upright (bottom-left, top-left, top-right, bottom-right), one colour at every corner.
    bool upright = v[0].position.x == v[1].position.x && v[2].position.x == v[3].position.x &&
                   v[1].position.y == v[2].position.y && v[0].position.y == v[3].position.y;
    if (!upright) return false;
    for (int i = 1; i < 4; ++i)
        if (!(v[i].color == v[0].color)) return false;
    Color c = v[0].color;
    if (cmd.texture) {
        if (!cmd.texture->uniformColour) return false;
        Rgba8 t = *cmd.texture->uniformColour;
        c = {c.r * t.r / 255.0f, c.g * t.g / 255.0f, c.b * t.b / 255.0f, c.a * t.a / 255.0f};
    }
    Vec2 a = box.ToPixels(v[1].position), b = box.ToPixels(v[3].position);
    rect = {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    colour = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
    return true;
}

bool SdlVideo::CopyAtSize(const DrawCommand& cmd, SDL_Texture* texture, const Letterbox& box, const SDL_Rect& clip,
                          SDL_Texture*& batch) {
    const DrawVertex* v = cmd.vertices;
    // Upright and unmirrored on screen and in the picture, one colour at every corner.
    bool upright = v[0].position.x == v[1].position.x && v[2].position.x == v[3].position.x &&
                   v[1].position.y == v[2].position.y && v[0].position.y == v[3].position.y &&
                   v[0].uv.x == v[1].uv.x && v[2].uv.x == v[3].uv.x && v[1].uv.y == v[2].uv.y && v[0].uv.y == v[3].uv.y;
    if (!upright) return false;
    for (int i = 1; i < 4; ++i)
        if (!(v[i].color == v[0].color)) return false;
    Vec2 a = box.ToPixels(v[1].position), b = box.ToPixels(v[3].position);
    if (a.x >= b.x || a.y >= b.y || v[1].uv.x >= v[3].uv.x || v[1].uv.y >= v[3].uv.y) return false;
    SDL_Rect to{static_cast<int>(std::lround(a.x)), static_cast<int>(std::lround(a.y)), 0, 0};
    to.w = static_cast<int>(std::lround(b.x)) - to.x;
    to.h = static_cast<int>(std::lround(b.y)) - to.y;
    Rect uv{v[1].uv.x, v[1].uv.y, v[3].uv.x - v[1].uv.x, v[3].uv.y - v[1].uv.y};
    const Color& c = v[0].color;
    const Rgba8 tint{ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
    SDL_Surface* screen = BlendTarget();
    SDL_Rect part;
    const bool shows = SDL_IntersectRect(&to, &clip, &part);

    if (const ScaledCopies::Copy* copy = m_copies->Get(cmd.texture, texture, uv, to.w, to.h)) {
        Flush(batch);  // what came before goes out first
        SDL_RenderSetClipRect(m_renderer, &clip);  // making a copy may have changed it
        if (screen && !copy->pixels.empty()) {
            if (!shows) return true;
            SDL_RenderFlush(m_renderer);
            auto* dst = static_cast<std::uint32_t*>(screen->pixels) + static_cast<long>(part.y) * (screen->pitch / 4) + part.x;
            const std::uint32_t* src = copy->pixels.data() + static_cast<long>(part.y - to.y) * to.w + (part.x - to.x);
            BlendOver(dst, screen->pitch / 4, src, to.w, part.w, part.h, tint);
            return true;
        }
        SDL_SetTextureColorMod(copy->texture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(copy->texture, tint.a);
        return SDL_RenderCopy(m_renderer, copy->texture, nullptr, &to) == 0;
    }
    // A soft picture changing size (a pulse, a zoom) gets no copy at each size: it is scaled from
    // one at its own size instead.
    if (!screen) return false;
    const int ownW = static_cast<int>(std::lround(uv.w * cmd.texture->Width()));
    const int ownH = static_cast<int>(std::lround(uv.h * cmd.texture->Height()));
    const ScaledCopies::Copy* own = m_copies->Get(cmd.texture, texture, uv, ownW, ownH);
    if (!own || own->pixels.empty()) return false;
    Flush(batch);
    SDL_RenderSetClipRect(m_renderer, &clip);
    if (!shows) return true;
    SDL_RenderFlush(m_renderer);
    BlendScaledOver(static_cast<std::uint32_t*>(screen->pixels), screen->pitch / 4, {part.x, part.y, part.w, part.h},
                    {a.x, a.y, b.x - a.x, b.y - a.y}, own->pixels.data(), ownW, ownH, tint);
    return true;
}

SDL_Surface* SdlVideo::BlendTarget() const {
    SDL_Surface* screen = SDL_GetRenderTarget(m_renderer) ? nullptr : SDL_GetWindowSurface(m_window);
    if (screen && (screen->format->BytesPerPixel != 4 || SDL_MUSTLOCK(screen))) screen = nullptr;
    return screen;
}

bool SdlVideo::TurnedAtDrawnSize(const DrawCommand& cmd, SDL_Texture* texture, const Letterbox& box, const SDL_Rect& clip,
                               SDL_Texture*& batch) {
    const DrawVertex* v = cmd.vertices;
    // The corners keep their places in the picture, one colour at every corner.
    bool laidOut = v[0].uv.x == v[1].uv.x && v[2].uv.x == v[3].uv.x && v[1].uv.y == v[2].uv.y && v[0].uv.y == v[3].uv.y &&
                   v[1].uv.x < v[3].uv.x && v[1].uv.y < v[3].uv.y;
    if (!laidOut) return false;
    for (int i = 1; i < 4; ++i)
        if (!(v[i].color == v[0].color)) return false;
    Vec2 p[4];
    for (int i = 0; i < 4; ++i) p[i] = box.ToPixels(v[i].position);
    // A parallelogram: both diagonals share their middle.
    if (std::abs(p[0].x + p[2].x - p[1].x - p[3].x) > 0.01f || std::abs(p[0].y + p[2].y - p[1].y - p[3].y) > 0.01f)
        return false;
    SDL_Surface* screen = BlendTarget();
    if (!screen) return false;
    Rect uv{v[1].uv.x, v[1].uv.y, v[3].uv.x - v[1].uv.x, v[3].uv.y - v[1].uv.y};
    // Sampled from a copy at the size it is drawn (its sides' lengths): small and already
    // filtered down, where the picture itself may be far bigger.
    const int ownW = static_cast<int>(std::lround(std::hypot(p[2].x - p[1].x, p[2].y - p[1].y)));
    const int ownH = static_cast<int>(std::lround(std::hypot(p[0].x - p[1].x, p[0].y - p[1].y)));
    if (ownW <= 0 || ownH <= 0) return false;
    // Soft pictures only: an opaque one's copy is a texture without pixels to sample.
    const ScaledCopies::Copy* own = m_copies->Get(cmd.texture, texture, uv, ownW, ownH);
    if (!own || own->pixels.empty()) return false;
    Flush(batch);  // what came before goes out first
    SDL_RenderSetClipRect(m_renderer, &clip);  // making a copy may have changed it
    float x0 = p[0].x, y0 = p[0].y, x1 = p[0].x, y1 = p[0].y;
    for (const Vec2& c : p) x0 = std::min(x0, c.x), y0 = std::min(y0, c.y), x1 = std::max(x1, c.x), y1 = std::max(y1, c.y);
    SDL_Rect bounds{static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)), 0, 0};
    bounds.w = static_cast<int>(std::ceil(x1)) - bounds.x;
    bounds.h = static_cast<int>(std::ceil(y1)) - bounds.y;
    SDL_Rect part;
    if (!SDL_IntersectRect(&bounds, &clip, &part)) return true;
    SDL_RenderFlush(m_renderer);
    const Color& c = v[0].color;
    BlendTurnedOver(static_cast<std::uint32_t*>(screen->pixels), screen->pitch / 4, {part.x, part.y, part.w, part.h}, p[1],
                    {p[2].x - p[1].x, p[2].y - p[1].y}, {p[0].x - p[1].x, p[0].y - p[1].y}, own->pixels.data(), ownW, ownH,
                    {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)});
    return true;
}

void SdlVideo::Flush(SDL_Texture* texture) {
    if (m_vertices.empty()) return;
    if (SDL_RenderGeometry(m_renderer, texture, m_vertices.data(), static_cast<int>(m_vertices.size()),
                           m_indices.data(), static_cast<int>(m_indices.size())) != 0 &&
        !m_geometryFailed) {
        m_geometryFailed = true;  // one line is enough; it would repeat every frame
        Log::Error(SdlError("drawing quads"));
    }
    m_vertices.clear();
    m_indices.clear();
}

SDL_Texture* SdlVideo::Upload(Texture& texture) {
    const int w = texture.Width(), h = texture.Height();
    if (w <= 0 || h <= 0) return nullptr;

    SDL_Texture* sdl = nullptr;
    const auto* deleter = std::get_deleter<SdlTextureDeleter>(texture.backend);
    if (deleter && deleter->owner == m_alive.get() && !deleter->rendererAlive.expired()) {
        sdl = static_cast<SDL_Texture*>(texture.backend.get());
    }
    if (!sdl) {
        sdl = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!sdl) {
            Log::Error(SdlError(("texture " + std::to_string(w) + "x" + std::to_string(h)).c_str()));
            return nullptr;
        }
        SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(sdl, SDL_ScaleModeLinear);
        texture.backend = std::shared_ptr<void>(sdl, SdlTextureDeleter{m_alive, m_alive.get()});
        if (texture.HasPixels()) {
            texture.MarkAllDirty();
        } else {
            // The CPU copy went with an earlier renderer; draw it transparent rather than garbage.
            Log::Warning("texture " + std::to_string(w) + "x" + std::to_string(h) +
                         " has no pixels to upload; it draws transparent");
            std::vector<Rgba8> clear(static_cast<std::size_t>(w) * h);
            SDL_UpdateTexture(sdl, nullptr, clear.data(), w * 4);
            texture.ClearDirty();
            texture.uniformColour.reset();  // it draws as what this renderer holds
        }
    }

    Texture::DirtyRegion d = texture.Dirty();
    if (d.Empty()) return sdl;
    texture.ClearDirty();
    if (!texture.HasPixels()) {
        Log::Warning("texture changed without pixels to upload");
        return sdl;
    }
    d.x0 = std::max(d.x0, 0);
    d.y0 = std::max(d.y0, 0);
    d.x1 = std::min(d.x1, w);
    d.y1 = std::min(d.y1, h);
    if (d.Empty()) return sdl;
    SDL_Rect r{d.x0, d.y0, d.x1 - d.x0, d.y1 - d.y0};
    const Rgba8* first = texture.TopDownPixels().data() + static_cast<std::size_t>(d.y0) * w + d.x0;
    if (SDL_UpdateTexture(sdl, &r, first, w * 4) != 0) {
        Log::Error(SdlError("texture upload"));
        return sdl;
    }
    texture.uploads++;
    texture.uploadedPixels += static_cast<long>(r.w) * r.h;
    texture.uniformColour = UniformColour(texture);
    texture.ReleasePixels();
    return sdl;
}

bool SdlVideo::SaveScreenshot(const std::string& path) {
    if (!m_renderer || !m_rendered) {
        Log::Error("screenshot " + path + ": nothing rendered yet");
        return false;
    }
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(parent, ec);
        if (ec) {
            Log::Error("screenshot " + path + ": cannot create folder: " + ec.message());
            return false;
        }
    }

    SDL_Surface* shot = m_surface;
    if (!m_headless) {
        // The presented frame is gone; draw it again into an offscreen target and read that.
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(m_renderer, &w, &h);
        shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        if (!shot) {
            Log::Error(SdlError(("screenshot " + path).c_str()));
            return false;
        }
        SDL_Texture* target = SDL_RenderTargetSupported(m_renderer)
            ? SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h)
            : nullptr;
        if (target) SDL_SetRenderTarget(m_renderer, target);
        Draw(m_lastList, m_lastReference, w, h, nullptr);
        DrawOverlay();
        int read = SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch);
        if (target) {
            SDL_SetRenderTarget(m_renderer, nullptr);
            SDL_DestroyTexture(target);
        }
        if (read != 0) {
            Log::Error(SdlError(("screenshot " + path).c_str()));
            SDL_FreeSurface(shot);
            return false;
        }
    } else if (!m_overlayOnSurface) {
        DrawOverlay();
        SDL_RenderFlush(m_renderer);
    }
    bool ok = IMG_SavePNG(shot, path.c_str()) == 0;
    if (!ok) Log::Error(SdlError(("screenshot " + path).c_str()));
    if (shot != m_surface) SDL_FreeSurface(shot);
    return ok;
}

}  // namespace tr
