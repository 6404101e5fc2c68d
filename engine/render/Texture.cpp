/*
 * Keeps a picture as top-down rows and, when it has a source, puts off making them until they are
 * asked for. The source runs under a mutex shared with work made for a background thread; that
 * work fills only the shared state, and the texture takes the result when it resolves. Alongside
 * the pixels it keeps the opaque margin and the changed region, which single-pixel writes update
 * in place.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <mutex>

namespace tr {
namespace {

// The margin a see-through pixel at (x, row) needs left out: its distance to the nearest edge, plus one.
int MarginFor(int x, int row, int w, int h) {
    // In a 10x10 picture, x = 0 and row = 3 give min(0, 9, 3, 6) + 1 = 1: leaving out one texel on
    // each side excludes the pixel.
    return std::min(std::min(x, w - 1 - x), std::min(row, h - 1 - row)) + 1;
}

// A margin wider than this leaves too little to be worth knowing.
int WidestInset(int w, int h) { return std::min(w, h) / 4; }

int FindOpaqueInset(const std::vector<Rgba8>& pixels, int w, int h) {
    if (w <= 0 || h <= 0 || pixels.size() != static_cast<std::size_t>(w) * h) return -1;
    const int widest = WidestInset(w, h);
    int inset = 0;
    for (int row = 0; row < h; ++row) {
        const Rgba8* line = pixels.data() + static_cast<std::size_t>(row) * w;
        std::uint8_t all = 255;  // a quick look first: most rows of most pictures are opaque or not worth more
        // The AND stays 255 only if each alpha in the row is 255.
        for (int x = 0; x < w; ++x) all &= line[x].a;
        if (all == 255) continue;
        for (int x = 0; x < w; ++x)
            if (line[x].a != 255 && (inset = std::max(inset, MarginFor(x, row, w, h))) > widest) return -1;
    }
    return inset;
}

}  // namespace

Texture::Texture(int width, int height)
    : m_width(std::max(0, width)), m_height(std::max(0, height)),
      m_pixels(static_cast<std::size_t>(m_width) * m_height) {
    MarkAllDirty();
}

Texture::Texture(int width, int height, std::vector<Rgba8> topDownPixels)
    : m_width(width), m_height(height), m_pixels(std::move(topDownPixels)) {
    // A buffer of the wrong length is replaced, since pixel access relies on width times height
    // entries.
    if (m_pixels.size() != static_cast<std::size_t>(m_width) * m_height) m_pixels.assign(static_cast<std::size_t>(m_width) * m_height, {});
    m_opaqueInset = FindOpaqueInset(m_pixels, m_width, m_height);
    MarkAllDirty();
}

Texture::Texture(int width, int height, PixelSource source)
    : m_width(std::max(0, width)), m_height(std::max(0, height)) {
    if (source) {
        m_pending = std::make_shared<Pending>();
        m_pending->source = std::move(source);
    }
    MarkAllDirty();
}

// Moving the source out first frees what it captured once it has run. The flag is set last, so
// whoever sees it true knows the work is over.
void Texture::Pending::Run() {
    if (ran) return;
    PixelSource run = std::move(source);
    source = nullptr;
    if (run) made = run();
    ran = true;
}

void Texture::Resolve() const {
    if (!m_pending) return;
    std::vector<Rgba8> pixels;
    {
        std::lock_guard lock(m_pending->mutex);  // waits for work making these pixels ahead
        m_pending->Run();
        pixels = std::move(m_pending->made);
    }
    // The lock is released before this, because dropping the last reference destroys the mutex
    // too.
    m_pending.reset();
    // A source that returns the wrong number of pixels leaves the texture without any, and its
    // inset becomes -1.
    if (pixels.size() == static_cast<std::size_t>(m_width) * m_height) m_pixels = std::move(pixels);
    m_opaqueInset = FindOpaqueInset(m_pixels, m_width, m_height);
}

bool Texture::PixelsReady() const {
    return !m_pending || m_pending->ran;
}

std::function<void()> Texture::MakeAheadWork() const {
    if (!m_pending) return {};
    // Work started after the texture took its pixels finds the flag set and does nothing.
    return [pending = m_pending] {
        std::lock_guard lock(pending->mutex);
        pending->Run();
    };
}

Rgba8 Texture::GetPixel(int x, int y) const {
    Resolve();
    if (x < 0 || y < 0 || x >= m_width || y >= m_height || m_pixels.empty()) return {};
    // Rows are stored from the top: with a height of 4, y = 0 is row 3.
    return m_pixels[static_cast<std::size_t>(m_height - 1 - y) * m_width + x];
}

void Texture::SetPixel(int x, int y, Rgba8 c) {
    Resolve();
    if (x < 0 || y < 0 || x >= m_width || y >= m_height || m_pixels.empty()) return;
    int row = m_height - 1 - y;
    m_pixels[static_cast<std::size_t>(row) * m_width + x] = c;
    // The margin only grows here. Painting a pixel opaque does not shrink it, so it may be wider
    // than needed but still holds.
    if (c.a != 255 && m_opaqueInset >= 0) {
        m_opaqueInset = std::max(m_opaqueInset, MarginFor(x, row, m_width, m_height));
        if (m_opaqueInset > WidestInset(m_width, m_height)) m_opaqueInset = -1;
    }
    // An empty region is replaced, not extended, as its zero corner would stretch the result to
    // the top left.
    if (m_dirty.Empty()) {
        m_dirty = {x, row, x + 1, row + 1};
    } else {
        m_dirty.x0 = std::min(m_dirty.x0, x);
        m_dirty.y0 = std::min(m_dirty.y0, row);
        m_dirty.x1 = std::max(m_dirty.x1, x + 1);
        m_dirty.y1 = std::max(m_dirty.y1, row + 1);
    }
}

void Texture::ReleasePixels() {
    if (keepPixels || m_pending) return;
    // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
    std::vector<Rgba8>().swap(m_pixels);
}

void Texture::RestorePixels(std::vector<Rgba8> topDownPixels) {
    m_pending.reset();
    if (topDownPixels.size() != static_cast<std::size_t>(m_width) * m_height) return;
    m_pixels = std::move(topDownPixels);
    // The dirty region stays as it was, so bringing pixels back asks for no new upload.
    m_opaqueInset = FindOpaqueInset(m_pixels, m_width, m_height);
}

}  // namespace tr
