#pragma once
// The SDL backend as one object: it starts SDL, owns the window (or the headless surface) and
// hands the engine its services.
#include <memory>
#include <string>

#include "platform/Platform.h"

namespace tr {

class SdlVideo;
class SdlInput;
class SdlSystem;
class SdlImageCodec;
class SdlFonts;
class SdlDebugGui;
class SdlAudio;

/// How the SDL backend starts.
struct SdlOptions {
    bool headless = false;  // no display: draw into an offscreen 1920 x 1080 surface
    int windowWidth = 1280, windowHeight = 720;
    std::string title = "Ten Rooms";
    std::string cutFonts;  // the folder of the game's cut CJK faces, drawn before the system's
};

class SdlPlatform {
public:
    /// Starts SDL (video and events) and opens the window or surface; failures are logged and
    /// leave Ok() false, with services that do nothing. Sound opens the default device; headless it
    /// uses SDL's silent "dummy" driver unless SDL_AUDIODRIVER names one. Without a device Ok()
    /// stays true and the game runs silently.
    explicit SdlPlatform(const SdlOptions& options = {});
    /// Shuts the services down, then SDL itself.
    ~SdlPlatform();
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    /// True when SDL started and a renderer exists.
    bool Ok() const { return m_ok; }
    /// Pointers to this object's video, input, system, image, font, debug GUI and audio services,
    /// valid while it lives.
    Platform Services();

    /// The concrete services, for what the interfaces do not offer (e.g. the window size).
    SdlVideo& Video() { return *m_video; }
    SdlInput& Input() { return *m_input; }
    SdlSystem& System() { return *m_system; }
    SdlImageCodec& Images() { return *m_images; }
    SdlFonts& Fonts() { return *m_fonts; }
    SdlDebugGui& DebugGui() { return *m_debugGui; }
    SdlAudio& Audio() { return *m_audio; }

private:
    bool m_ok = false;
    bool m_sdlStarted = false;
    std::unique_ptr<SdlVideo> m_video;
    std::unique_ptr<SdlInput> m_input;
    std::unique_ptr<SdlSystem> m_system;
    std::unique_ptr<SdlImageCodec> m_images;
    std::unique_ptr<SdlFonts> m_fonts;
    std::unique_ptr<SdlDebugGui> m_debugGui;  // goes before the video it draws with
    std::unique_ptr<SdlAudio> m_audio;
};

}  // namespace tr
