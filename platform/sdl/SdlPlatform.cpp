#include "platform/sdl/SdlPlatform.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlDebugGui.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlImageCodec.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlSystem.h"
#include "platform/sdl/SdlVideo.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/WebLoop.h"
#endif

namespace tr {

SdlPlatform::SdlPlatform(const SdlOptions& options) {
    // Headless runs need no display: the dummy driver wins over whatever the environment names.
    if (options.headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    m_sdlStarted = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    if (!m_sdlStarted) Log::Error(std::string("SDL start: ") + SDL_GetError());

    m_video = std::make_unique<SdlVideo>(options);
    m_input = std::make_unique<SdlInput>(*m_video);
    m_system = std::make_unique<SdlSystem>(options.headless);
    m_images = std::make_unique<SdlImageCodec>();
    SdlFontFolders fonts;
    fonts.cut = options.cutFonts;
    m_fonts = std::make_unique<SdlFonts>(fonts);
    m_debugGui = std::make_unique<SdlDebugGui>(*m_video);
    // The console shows the game's Chinese log lines in the CJK face: the full one, since a log
    // line may hold any character.
    m_debugGui->SetCjkFont(m_fonts->FontFile(true, false, true), m_fonts->FontIndex(true, false, true));
    m_input->SetDebugGui(m_debugGui.get());
    // Headless runs stay silent on the dummy driver, unless the environment picks one (tests
    // choose "disk" to hear what was mixed).
    if (options.headless && !SDL_getenv("SDL_AUDIODRIVER")) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    m_audio = std::make_unique<SdlAudio>();
    m_ok = m_sdlStarted && m_video->Ok();
}

SdlPlatform::~SdlPlatform() {
    m_audio.reset();
    m_fonts.reset();
    m_images.reset();
    m_system.reset();
    m_input.reset();
    m_debugGui.reset();
    m_video.reset();
    if (m_sdlStarted) SDL_Quit();
}

Platform SdlPlatform::Services() {
    Platform p{m_video.get(), m_input.get(), m_system.get(), m_images.get()};
    p.fonts = m_fonts.get();
    p.debugGui = m_debugGui.get();
    p.audio = m_audio.get();
#ifdef __EMSCRIPTEN__
    static WebLoop browserLoop;  // the browser runs the frames of an interactive run
    p.loop = &browserLoop;
#endif
    return p;
}

}  // namespace tr
