#pragma once
// The services the engine asks of the machine. Backends: platform/sdl (window or headless) and
// platform/null (tests). No SDL type appears here.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace tr {

class DrawList;
class Texture;
class IFonts;     // platform/Fonts.h
class IDebugGui;  // platform/DebugGui.h
class IAudio;     // platform/Audio.h

/// The primary pointer (first touch or left mouse button) as sampled once per frame.
struct PointerSample {
    bool down = false;
    Vec2 position;  // screen pixels, origin bottom-left, y up
};

/// What the platform's event queue said since the previous frame.
struct InputFrame {
    PointerSample pointer;
    bool quit = false;  // window closed
    int backPresses = 0;  // Escape key or a phone's back button
    bool redraw = false;  // the window was shown, uncovered or resized: draw it all again
};

class IVideo {
public:
    virtual ~IVideo() = default;
    /// Size of the drawable area in pixels.
    virtual Vec2 ScreenSize() const = 0;
    /// Draws the canvas (referenceSize units, origin at its centre) letterboxed into the screen.
    virtual void Render(const DrawList& list, Vec2 referenceSize) = 0;
    /// Draws only the given canvas rectangles over the frame the screen still shows, where
    /// `list` differs from the last one drawn; false when this backend cannot (its screen does
    /// not keep the last frame), and then nothing was drawn.
    virtual bool RenderChanged(const DrawList& /*list*/, Vec2 /*referenceSize*/, const std::vector<Rect>& /*areas*/) {
        return false;
    }
    /// Shows the rendered frame with the debug GUI drawn over it; the frame loop calls it once
    /// per drawn frame, after the debug pass. Backends without a screen do nothing.
    virtual void Present() {}
    /// False while the window is hidden or minimised: nothing needs drawing then.
    virtual bool IsVisible() const { return true; }
    /// True when Present waits for the display's next refresh; otherwise the frame loop keeps
    /// the pace itself.
    virtual bool PacesFrames() const { return true; }
    /// Writes what the last Render drew as a PNG; false with a log line on failure.
    virtual bool SaveScreenshot(const std::string& path) = 0;
};

class IInput {
public:
    virtual ~IInput() = default;
    /// Drains the platform's events into the frame's input.
    virtual void Poll(InputFrame& frame) = 0;
    /// Sleeps until an event arrives or the time is up (the frame loop when nothing moves);
    /// backends without events return at once.
    virtual void WaitForEvents(double /*seconds*/) {}
};

class ISystem {
public:
    virtual ~ISystem() = default;
    /// Opens the address in the system browser; false when it could not.
    virtual bool OpenUrl(const std::string& url) = 0;
    /// The device language as a lower-case code with optional region or script ("en", "zh-hant", "pt-br").
    virtual std::string SystemLanguage() = 0;
    /// The per-user folder for settings and logs (created if missing), ending without a slash.
    virtual std::string DataFolder() = 0;
    /// Monotonic seconds since some fixed point.
    virtual double Seconds() = 0;
};

/// A frame loop driven by the platform (a browser wants control back after every frame).
class IFrameLoop {
public:
    virtual ~IFrameLoop() = default;
    /// Calls frame once per display frame until it returns false. A loop that hands control
    /// back between frames may never return: the caller's stack is kept as it is.
    virtual void Run(std::function<bool()> frame) = 0;
};

/// Decoded 8-bit RGBA picture, rows from the top down.
struct DecodedImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

class IImageCodec {
public:
    virtual ~IImageCodec() = default;
    /// Decodes a PNG file; false (and nothing logged) when the file is missing, not a PNG, cut
    /// short or larger than the picture limits (checked before decoding).
    virtual bool LoadPng(const std::string& file, DecodedImage& out, std::string& error) = 0;
    virtual bool SavePng(const std::string& file, const DecodedImage& image) = 0;
    /// Decodes a PNG straight into the pixels a texture keeps (top-down rows, width x height as
    /// its header said); false, as LoadPng, also when the picture has another size. Backends
    /// that can decode without an intermediate copy override it; thread-safe where LoadPng is.
    virtual bool LoadPngPixels(const std::string& file, int width, int height, std::vector<Rgba8>& out, std::string& error) {
        DecodedImage image;
        if (!LoadPng(file, image, error)) return false;
        if (image.width != width || image.height != height) {
            error = file + " is " + std::to_string(image.width) + "x" + std::to_string(image.height) + ", not " +
                    std::to_string(width) + "x" + std::to_string(height);
            return false;
        }
        out.resize(static_cast<std::size_t>(width) * height);
        std::copy_n(image.rgba.data(), std::min(image.rgba.size(), out.size() * 4), reinterpret_cast<std::uint8_t*>(out.data()));
        return true;
    }
};

/// The services one run uses; any pointer may be null where a mode does without it.
struct Platform {
    IVideo* video = nullptr;
    IInput* input = nullptr;
    ISystem* system = nullptr;
    IImageCodec* images = nullptr;
    IFonts* fonts = nullptr;
    IDebugGui* debugGui = nullptr;
    IAudio* audio = nullptr;
    IFrameLoop* loop = nullptr;  // none: the runner loops itself and sleeps between frames
};

}  // namespace tr
