/*
 * Replaces screen, input and system with counters and values that tests set and read. Render does
 * the bookkeeping of texture uploads without drawing.
 */
#include "platform/null/NullPlatform.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "platform/PlatformText.h"

namespace tr {

void NullVideo::Render(const DrawList& list, Vec2 referenceSize) {
    m_frames++;
    m_lastReference = referenceSize;
    m_lastQuads = 0;
    m_lastClips = 0;
    for (const DrawCommand& cmd : list.Commands()) {
        if (cmd.kind != DrawCommand::Kind::Quad) {
            m_lastClips++;
            continue;
        }
        m_lastQuads++;
        if (!cmd.texture) continue;
        Texture& t = *cmd.texture;
        const Texture::DirtyRegion& d = t.Dirty();
        if (d.Empty()) continue;
        if (!t.HasPixels()) {
            Log::Warning("texture changed without pixels to upload");
            // Clearing the region keeps the same warning from returning on the next frame.
            t.ClearDirty();
            continue;
        }
        t.uploads++;
        // The far edges are exclusive: x 2 to 10 and y 0 to 4 count as 32 pixels. A texture used
        // by several quads is counted once per change, because its region is empty after the
        // first.
        t.uploadedPixels += static_cast<long>(d.x1 - d.x0) * (d.y1 - d.y0);
        t.ClearDirty();
        t.ReleasePixels();
    }
}

bool NullVideo::SaveScreenshot(const std::string& path) {
    Log::Error("screenshots need the SDL backend (" + path + ")");
    return false;
}

void NullInput::SetPointer(bool down, Vec2 screenPos) { m_pointer = {down, screenPos}; }

void NullInput::Poll(InputFrame& frame) {
    frame.pointer = m_pointer;
    frame.backPresses = m_pendingBack;
    frame.quit = m_pendingQuit;
    // Back presses and quit are handed over once, while the pointer stays for later polls.
    m_pendingBack = 0;
    m_pendingQuit = false;
}

bool NullSystem::OpenUrl(const std::string& url) {
    // Recorded before the check, so refused addresses are listed too.
    openedUrls.push_back(url);
    std::string why = WebAddressRefusal(url);
    if (why.empty()) return true;
    Log::Error("open url refused (" + why + "): " + ShortAddress(url));
    return false;
}

std::string NullSystem::DataFolder() {
    if (!dataFolder.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(dataFolder, ec);
        // A failure only warns; the path is still returned.
        if (ec) Log::Warning("data folder " + dataFolder + ": " + ec.message());
    }
    return dataFolder;
}

}  // namespace tr
