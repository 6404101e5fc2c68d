#include "platform/sdl/SdlInput.h"

#include "platform/sdl/SdlDebugGui.h"
#include "platform/sdl/SdlVideo.h"

namespace tr {

SdlInput::SdlInput(const SdlVideo& video) : m_video(video) {}

void SdlInput::Poll(InputFrame& frame) {
    frame.quit = false;
    frame.backPresses = 0;
    frame.redraw = false;
    bool changed = false;
    if (m_hasHeld) {
        Handle(m_held, frame, changed);  // the first change of a frame is always taken
        m_hasHeld = false;
    }
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (m_gui) m_gui->ProcessEvent(event);  // once per event, even when it waits a frame here
        if (!Handle(event, frame, changed)) {
            // Later events stay in SDL's queue so their order is kept.
            m_held = event;
            m_hasHeld = true;
            break;
        }
    }
    frame.pointer = m_pointer;
}

bool SdlInput::Handle(const SDL_Event& e, InputFrame& frame, bool& changed) {
    switch (e.type) {
    case SDL_QUIT:
        frame.quit = true;
        break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            frame.redraw = true;  // what the window showed is gone or no longer fits
            break;
        default:
            break;
        }
        break;
    case SDL_KEYDOWN:
        if (!e.key.repeat &&
            (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE || e.key.keysym.scancode == SDL_SCANCODE_AC_BACK)) {
            frame.backPresses++;
        }
        break;
    case SDL_MOUSEMOTION:
        // Touches come as fingers; SDL's mouse copies of them would count twice.
        if (e.motion.which == SDL_TOUCH_MOUSEID || m_fingerDown) break;
        m_pointer.position = FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        if (m_fingerDown || m_mouseDown) break;
        if (GuiTakes(FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)))) {
            m_mouseDown = m_guiGesture = true;  // the game's pointer does not change
            break;
        }
        if (changed) return false;
        changed = true;
        m_mouseDown = true;
        m_pointer = {true, FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y))};
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !m_mouseDown) break;
        if (m_guiGesture) {
            m_mouseDown = m_guiGesture = false;
            break;
        }
        if (changed) return false;
        changed = true;
        m_mouseDown = false;
        m_pointer = {false, FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y))};
        break;
    case SDL_FINGERDOWN:
        // Fingers SDL makes up from the mouse would count twice too.
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || m_fingerDown || m_mouseDown) break;
        if (GuiTakes(FromNormalised(e.tfinger.x, e.tfinger.y))) {
            m_fingerDown = m_guiGesture = true;
            m_touchId = e.tfinger.touchId;
            m_fingerId = e.tfinger.fingerId;
            break;
        }
        if (changed) return false;
        changed = true;
        m_fingerDown = true;
        m_touchId = e.tfinger.touchId;
        m_fingerId = e.tfinger.fingerId;
        m_pointer = {true, FromNormalised(e.tfinger.x, e.tfinger.y)};
        break;
    case SDL_FINGERMOTION:
        if (m_fingerDown && e.tfinger.touchId == m_touchId && e.tfinger.fingerId == m_fingerId) {
            m_pointer.position = FromNormalised(e.tfinger.x, e.tfinger.y);
        }
        break;
    case SDL_FINGERUP:
        if (!m_fingerDown || e.tfinger.touchId != m_touchId || e.tfinger.fingerId != m_fingerId) break;
        if (m_guiGesture) {
            m_fingerDown = m_guiGesture = false;
            break;
        }
        if (changed) return false;
        changed = true;
        m_fingerDown = false;
        m_pointer = {false, FromNormalised(e.tfinger.x, e.tfinger.y)};
        break;
    default:
        break;  // a resize needs nothing here: ScreenSize reads the renderer's size
    }
    return true;
}

Vec2 SdlInput::FromWindow(float x, float y) const {
    Vec2 screen = m_video.ScreenSize(), window = m_video.WindowSize();
    // With high DPI the window's units are larger than its pixels.
    float sx = window.x > 0 ? screen.x / window.x : 1.0f;
    float sy = window.y > 0 ? screen.y / window.y : 1.0f;
    return {x * sx, screen.y - y * sy};
}

void SdlInput::WaitForEvents(double seconds) {
    int ms = static_cast<int>(seconds * 1000);
    if (ms > 0) SDL_WaitEventTimeout(nullptr, ms);  // the event stays queued for the next poll
}

bool SdlInput::GuiTakes(Vec2 at) const {
    return m_gui && m_gui->TakesPress({at.x, m_video.ScreenSize().y - at.y});
}

Vec2 SdlInput::FromNormalised(float x, float y) const {
    Vec2 screen = m_video.ScreenSize();
    return {x * screen.x, screen.y - y * screen.y};
}

}  // namespace tr
