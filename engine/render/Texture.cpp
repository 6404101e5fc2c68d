#include "engine/render/Texture.h"

#include <algorithm>
#include <mutex>

namespace tr {

Texture::Texture(int width, int height)
    : m_width(std::max(0, width)), m_height(std::max(0, height)),
      m_pixels(static_cast<std::size_t>(m_width) * m_height) {
    MarkAllDirty();
}

Texture::Texture(int width, int height, std::vector<Rgba8> topDownPixels)
    : m_width(width), m_height(height), m_pixels(std::move(topDownPixels)) {
    if (m_pixels.size() != static_cast<std::size_t>(m_width) * m_height) m_pixels.assign(static_cast<std::size_t>(m_width) * m_height, {});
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
    m_pending.reset();
    if (pixels.size() == static_cast<std::size_t>(m_width) * m_height) m_pixels = std::move(pixels);
}

bool Texture::PixelsReady() const {
    return !m_pending || m_pending->ran;
}

std::function<void()> Texture::MakeAheadWork() const {
    if (!m_pending) return {};
    return [pending = m_pending] {
        std::lock_guard lock(pending->mutex);
        pending->Run();
    };
}

Rgba8 Texture::GetPixel(int x, int y) const {
    Resolve();
    if (x < 0 || y < 0 || x >= m_width || y >= m_height || m_pixels.empty()) return {};
    return m_pixels[static_cast<std::size_t>(m_height - 1 - y) * m_width + x];
}

void Texture::SetPixel(int x, int y, Rgba8 c) {
    Resolve();
    if (x < 0 || y < 0 || x >= m_width || y >= m_height || m_pixels.empty()) return;
    int row = m_height - 1 - y;
    m_pixels[static_cast<std::size_t>(row) * m_width + x] = c;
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
    std::vector<Rgba8>().swap(m_pixels);
}

void Texture::RestorePixels(std::vector<Rgba8> topDownPixels) {
    m_pending.reset();
    if (topDownPixels.size() != static_cast<std::size_t>(m_width) * m_height) return;
    m_pixels = std::move(topDownPixels);
}

}  // namespace tr
