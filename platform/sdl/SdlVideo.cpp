#include "platform/sdl/SdlVideo.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/core/Log.h"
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
    if (m_renderer) SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
}

SdlVideo::~SdlVideo() {
    m_lastList.Clear();  // may hold the last references to textures of this renderer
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
    Draw(list, referenceSize, w, h);
    m_rendered = true;
    m_overlayOnSurface = false;
    if (m_headless) {
        SDL_RenderFlush(m_renderer);  // the surface now holds the frame
    } else {
        m_lastList = list;
        m_lastReference = referenceSize;
    }
}

void SdlVideo::Present() {
    if (!m_renderer || !m_rendered) return;
    if (m_headless) {
        if (!m_overlayOnSurface) DrawOverlay();
        SDL_RenderFlush(m_renderer);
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
}

void SdlVideo::Draw(const DrawList& list, Vec2 referenceSize, int width, int height) {
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_renderer);

    Letterbox box = Letterbox::Fit({static_cast<float>(width), static_cast<float>(height)}, referenceSize);
    PixelRect area = box.Area();
    if (area.Empty()) return;
    SDL_Rect areaRect{area.x, area.y, area.w, area.h};
    SDL_RenderSetClipRect(m_renderer, &areaRect);

    // Consecutive quads with the same texture go to SDL in one call.
    SDL_Texture* batchTexture = nullptr;
    bool clipEmpty = false;  // SDL would read an empty clip rectangle as "no clipping"
    for (const DrawCommand& cmd : list.Commands()) {
        if (cmd.kind != DrawCommand::Kind::Quad) {
            Flush(batchTexture);
            PixelRect clip = cmd.clipActive ? box.ToPixelRect(cmd.clip) : area;
            clipEmpty = clip.Empty();
            if (!clipEmpty) {
                SDL_Rect r{clip.x, clip.y, clip.w, clip.h};
                SDL_RenderSetClipRect(m_renderer, &r);
            }
            continue;
        }
        if (clipEmpty) continue;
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
            SDL_RenderFillRectF(m_renderer, &rect);
            continue;
        }
        if (texture != batchTexture) {
            Flush(batchTexture);
            batchTexture = texture;
        }
        int first = static_cast<int>(m_vertices.size());
        for (const DrawVertex& v : cmd.vertices) {
            Vec2 p = box.ToPixels(v.position);
            SDL_Color c{ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)};
            m_vertices.push_back({{p.x, p.y}, c, {v.uv.x, v.uv.y}});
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
        Draw(m_lastList, m_lastReference, w, h);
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
