#pragma once
// Draws a DrawList with SDL's 2D renderer, letterboxed, into a window or an offscreen surface.
#include <memory>
#include <vector>

#include "engine/render/DrawList.h"
#include "platform/Platform.h"
#include "platform/sdl/SdlPlatform.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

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
    /// texture regions first. Windowed, the frame is presented.
    void Render(const DrawList& list, Vec2 referenceSize) override;
    /// Writes the last rendered frame as a PNG, creating the parent folder; false with an error
    /// line when nothing was rendered yet or writing failed.
    bool SaveScreenshot(const std::string& path) override;

private:
    void Draw(const DrawList& list, Vec2 referenceSize, int width, int height);
    void Flush(SDL_Texture* texture);
    /// The renderer's copy of the texture, created or updated as needed; null when it cannot draw.
    SDL_Texture* Prepare(Texture& texture);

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
    // Windowed frames are presented and gone; screenshots draw this copy again offscreen.
    DrawList m_lastList;
    Vec2 m_lastReference;
};

}  // namespace tr
