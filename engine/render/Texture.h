#pragma once
// An RGBA8 picture with its pixels on the CPU side (while kept) and an opaque handle to the
// renderer's copy. Pixel (0, 0) is the bottom-left corner; y grows upwards.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace tr {

class Texture {
public:
    /// Where the pixels of a texture come from when they are first needed (top-down rows).
    using PixelSource = std::function<std::vector<Rgba8>()>;

    Texture(int width, int height);
    Texture(int width, int height, std::vector<Rgba8> topDownPixels);
    /// A texture whose pixels are made only when something first asks for them (a picture that
    /// is loaded but not yet drawn costs no decoding). The source runs at most once.
    Texture(int width, int height, PixelSource source);

    int Width() const { return m_width; }
    int Height() const { return m_height; }

    /// True while the CPU copy of the pixels exists (made from the source first, if there is one).
    bool HasPixels() const {
        Resolve();
        return !m_pixels.empty();
    }
    /// True while the pixels still wait for their source (or wait, made ahead, to be taken).
    bool Deferred() const { return static_cast<bool>(m_pending); }
    /// True once the source has run (here or ahead, on a background thread): taking the pixels
    /// costs no decoding. True for a texture that never had a source.
    bool PixelsReady() const;
    /// Work that makes the pixels ahead of their first use, for a background thread: it holds the
    /// source, not the texture, so a texture dropped meanwhile is safe. A texture asked for its
    /// pixels while the work runs waits for it instead of decoding again. Empty when nothing waits.
    std::function<void()> MakeAheadWork() const;
    /// Pixel at (x, y), y up; transparent black outside the texture or without pixels.
    Rgba8 GetPixel(int x, int y) const;
    /// Writes one pixel (y up); ignored outside the texture. Marks that pixel for upload.
    void SetPixel(int x, int y, Rgba8 c);
    /// Rows from the top row down, as the renderer uploads them.
    const std::vector<Rgba8>& TopDownPixels() const {
        Resolve();
        return m_pixels;
    }
    std::vector<Rgba8>& MutableTopDownPixels() {
        Resolve();
        MarkAllDirty();
        m_opaqueInset = -1;  // unknown from here on: the caller may write anything
        return m_pixels;
    }
    /// The margin in texels inside which every pixel is fully opaque, so nothing drawn under that
    /// part shows through: 0 for a wholly opaque picture, a few texels for one with rounded or
    /// soft corners; -1 when none is known (still waiting for its pixels, or mostly see-through).
    /// Found when the pixels are made or restored.
    int OpaqueInset() const { return m_pending ? -1 : m_opaqueInset; }
    /// Drops the CPU copy (after upload) to save memory; ReadPixels on the asset store brings it back.
    void ReleasePixels();
    void RestorePixels(std::vector<Rgba8> topDownPixels);

    /// Region (x, y, w, h in top-down rows) changed since the renderer last uploaded; empty when clean.
    struct DirtyRegion {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // half-open, top-down rows
        bool Empty() const { return x1 <= x0 || y1 <= y0; }
    };
    const DirtyRegion& Dirty() const { return m_dirty; }
    void MarkAllDirty() { m_dirty = {0, 0, m_width, m_height}; }
    void ClearDirty() { m_dirty = {}; }
    /// Counts uploads the renderer made (benchmarks and tests read it).
    int uploads = 0;
    long uploadedPixels = 0;

    /// Renderer-owned data (e.g. the GPU texture); released with the texture.
    std::shared_ptr<void> backend;
    /// For a small texture of one colour throughout (a plain white picture behind a fade or a
    /// backdrop), that colour, as the renderer found it at its last upload: it draws such quads
    /// as filled rectangles.
    std::optional<Rgba8> uniformColour;
    /// Keep the CPU copy after upload (pictures that are read or written at run time).
    bool keepPixels = false;

private:
    // Runs the source once, if there is one.
    void Resolve() const;

    int m_width, m_height;
    // A source and, once it ran, what it made; shared with work that makes the pixels ahead.
    struct Pending {
        std::mutex mutex;
        PixelSource source;
        std::vector<Rgba8> made;
        std::atomic<bool> ran{false};  // read without the mutex: a look never waits
        void Run();  // with the mutex held
    };

    mutable std::vector<Rgba8> m_pixels;
    mutable std::shared_ptr<Pending> m_pending;
    mutable int m_opaqueInset = -1;
    DirtyRegion m_dirty;
};

/// A picture as the scene uses it: a texture, its asset path and pixel size.
struct Sprite {
    std::string path;
    std::shared_ptr<Texture> texture;
    int Width() const { return texture ? texture->Width() : 0; }
    int Height() const { return texture ? texture->Height() : 0; }
};
using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace tr
