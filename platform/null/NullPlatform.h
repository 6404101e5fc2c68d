#pragma once
// The platform without a machine behind it, for unit and behaviour tests: nothing is drawn, input
// is scripted and the clock only moves when a test moves it.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/null/NullAudio.h"
#include "platform/null/NullFonts.h"

namespace tr {

class NullVideo final : public IVideo {
public:
    /// The size the engine sees; 1920 x 1080 unless a test sets another.
    Vec2 ScreenSize() const override { return m_screenSize; }
    /// Changes what ScreenSize reports, as a window resize would.
    void SetScreenSize(Vec2 size) { m_screenSize = size; }

    /// Counts the list's quads and clip commands and treats dirty textures as the SDL backend
    /// does: the dirty region is counted as uploaded and cleared, then the pixels are released
    /// unless the texture keeps them.
    void Render(const DrawList& list, Vec2 referenceSize) override;
    /// Always false with the error line "screenshots need the SDL backend".
    bool SaveScreenshot(const std::string& path) override;

    /// Quads in the last rendered list.
    std::size_t LastQuadCount() const { return m_lastQuads; }
    /// PushClip and PopClip commands in the last rendered list.
    std::size_t LastClipCount() const { return m_lastClips; }
    /// Reference size the last Render was given.
    Vec2 LastReferenceSize() const { return m_lastReference; }
    /// Number of Render calls so far.
    int FrameCount() const { return m_frames; }

private:
    Vec2 m_screenSize{1920, 1080};
    Vec2 m_lastReference;
    std::size_t m_lastQuads = 0, m_lastClips = 0;
    int m_frames = 0;
};

class NullInput final : public IInput {
public:
    /// The pointer every following Poll reports until it is set again (screen pixels, y up).
    void SetPointer(bool down, Vec2 screenPos);
    /// One press of the back button, reported by the next Poll.
    void PressBack() { m_pendingBack++; }
    /// A closed window, reported by the next Poll.
    void RequestQuit() { m_pendingQuit = true; }

    /// Copies the pointer and hands over the back presses and quit request made since the
    /// previous Poll, as the SDL backend reports what happened since the previous frame.
    void Poll(InputFrame& frame) override;

private:
    PointerSample m_pointer;
    int m_pendingBack = 0;
    bool m_pendingQuit = false;
};

class NullSystem final : public ISystem {
public:
    /// Every address asked for, refused ones included, in order.
    std::vector<std::string> openedUrls;
    /// What SystemLanguage reports.
    std::string language = "en";
    /// What DataFolder reports; empty (the default) means there is none, so nothing is written.
    std::string dataFolder;
    /// What Seconds reports; tests move it with Advance.
    double seconds = 0.0;

    /// Records the address; true for http:// and https:// addresses, otherwise false with an
    /// error line as on the SDL backend. Nothing is launched.
    bool OpenUrl(const std::string& url) override;
    /// Returns `language` as it is.
    std::string SystemLanguage() override { return language; }
    /// dataFolder, created first when it is set and missing.
    std::string DataFolder() override;
    /// Returns `seconds`; it never moves by itself.
    double Seconds() override { return seconds; }
    /// Moves the clock forward.
    void Advance(double dt) { seconds += dt; }
};

class NullPlatform {
public:
    /// `images` may be null when the test decodes no pictures; it is not owned.
    explicit NullPlatform(IImageCodec* imageCodec = nullptr) : images(imageCodec) {}

    NullVideo video;
    NullInput input;
    NullSystem system;
    NullFonts fonts;
    NullAudio audio;
    IImageCodec* images = nullptr;

    /// Pointers to the members above, valid while this object lives.
    Platform Services() {
        Platform p{&video, &input, &system, images, &fonts};
        p.audio = &audio;
        return p;
    }
};

}  // namespace tr
