#pragma once
// Draws a DrawList with SDL's 2D renderer, letterboxed, into a window or an offscreen surface.
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/DrawList.h"
#include "platform/Platform.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/ScaledCopies.h"
#include "platform/sdl/SdlPlatform.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_FRect;
struct SDL_Rect;
struct SDL_Color;

namespace tr {


class SdlVideo final : public IVideo {
public:
    /// Opens the window and renderer (headless: a software renderer on a 1920 x 1080 surface);
    /// SDL's video subsystem must already be running. Failures are logged and leave Ok() false.
    explicit SdlVideo(const SdlOptions& options);
    ~SdlVideo() override;
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;

    /// True when a renderer exists.
    bool Ok() const { return m_renderer != nullptr; }
    /// True when drawing into the offscreen surface instead of a window.
    bool Headless() const { return m_headless; }

    /// Renderer output size in pixels (1920 x 1080 headless); zero without a renderer.
    Vec2 ScreenSize() const override;
    /// Window size in the units SDL's mouse events use; equals ScreenSize unless high DPI scales.
    Vec2 WindowSize() const;
    /// Clears to black and draws the commands in order, clipped to the letterbox; uploads dirty
    /// texture regions first. Headless, the surface then holds the frame; windowed, Present
    /// shows it.
    void Render(const DrawList& list, Vec2 referenceSize) override;
    /// Draws the overlay over the rendered frame, then shows it (windowed) or finishes it in the
    /// surface (headless).
    void Present() override;
    /// Windowed with the software renderer: draws only the given areas over the last frame,
    /// and Present shows only them.
    bool RenderChanged(const DrawList& list, Vec2 referenceSize, const std::vector<Rect>& areas) override;
    bool IsVisible() const override;
    bool PacesFrames() const override { return m_vsync && !m_lastPresentPartial; }
    /// Drawing done over every frame after the scene, at Present and in screenshots (the debug
    /// GUI); empty removes it. `showing` says whether it draws anything now.
    void SetOverlay(std::function<void()> draw, std::function<bool()> showing = {}) {
        m_overlay = std::move(draw);
        m_overlayShowing = std::move(showing);
    }
    /// The renderer and window the debug GUI draws with; null when absent (no window headless).
    SDL_Renderer* Renderer() const { return m_renderer; }
    SDL_Window* Window() const { return m_window; }
    /// Writes the last rendered frame with the overlay as a PNG, creating the parent folder;
    /// false with an error line when nothing was rendered yet or writing failed.
    bool SaveScreenshot(const std::string& path) override;
    /// Gives the texture its renderer copy and uploads what changed in it (all of it the first
    /// time); drawing calls it for every texture it meets.
    SDL_Texture* Upload(Texture& texture);

private:
    /// The whole frame, or only the given pixel rectangles of it (each cleared, then drawn).
    void Draw(const DrawList& list, Vec2 referenceSize, int width, int height, const std::vector<PixelRect>* only);
    /// Draws the list from command `from` on, clipped to `limit`.
    void DrawWithin(const DrawList& list, const Letterbox& box, const PixelRect& limit, std::size_t from = 0);
    void Flush(SDL_Texture* texture);
    /// For an upright quad of one colour (no picture, or a plain one), the rectangle to fill.
    bool SolidFill(const DrawCommand& cmd, const Letterbox& box, SDL_FRect& rect, SDL_Color& colour) const;
    /// Draws an upright picture from its copy at the drawn size, when there is one (sending
    /// the batch first).
    bool CopyAtSize(const DrawCommand& cmd, SDL_Texture* texture, const Letterbox& box, const SDL_Rect& clip,
                    SDL_Texture*& batch);
    /// Blends a turned soft picture straight into the window from its copy at its drawn size
    /// (sending the batch first); false when it cannot (an opaque picture, no window surface).
    bool TurnedAtDrawnSize(const DrawCommand& cmd, SDL_Texture* texture, const Letterbox& box, const SDL_Rect& clip,
                         SDL_Texture*& batch);
    /// The window's surface when pictures can be blended straight into it; null otherwise.
    SDL_Surface* BlendTarget() const;
    void DrawOverlay();
    /// The renderer's copy of the texture, created or updated as needed; null when it cannot draw.

    bool m_headless = false;
    SDL_Window* m_window = nullptr;
    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    // Textures' deleters hold a weak pointer to this: once it is gone, the renderer has already
    // freed every texture, so they must not be destroyed again.
    std::shared_ptr<char> m_alive;
    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_indices;
    bool m_rendered = false;
    bool m_geometryFailed = false;
    std::function<void()> m_overlay;
    std::function<bool()> m_overlayShowing;
    bool m_overlayOnSurface = false;  // headless: the surface already shows the overlay
    bool m_overlayShown = false;      // the last frame shown has the overlay drawn over it
    bool m_keepsFrame = false;        // the screen keeps the last frame: parts can be redrawn
    bool m_vsync = false;             // SDL_RenderPresent waits for the display (or acts so)
    bool m_partialPending = false;    // the frame drawn last is a partial one, to show as such
    bool m_lastPresentPartial = false;
    std::vector<PixelRect> m_presentRects;
    PixelRect m_drawnSize{};          // the output size the last whole frame was drawn at
    std::unique_ptr<ScaledCopies> m_copies;  // software-drawn windows only
    // Windowed frames are presented and gone; screenshots draw this copy again offscreen.
    DrawList m_lastList;
    Vec2 m_lastReference;
};

}  // namespace tr
