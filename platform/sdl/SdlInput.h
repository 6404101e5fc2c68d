#pragma once
// Turns SDL's events into the engine's per-frame input: one primary pointer (left mouse button
// or first finger), back presses and the quit request.
#include <SDL.h>

#include "platform/Platform.h"

namespace tr {

class SdlVideo;

class SdlInput final : public IInput {
public:
    /// Reads screen and window sizes from the video to turn event coordinates into screen pixels.
    explicit SdlInput(const SdlVideo& video);

    /// Drains SDL's queue: sets the pointer (screen pixels, origin bottom-left), quit when the
    /// window was closed in this frame and the number of Escape / back presses in this frame.
    /// The pointer changes between down and up at most once per frame, so a press and release
    /// that arrive together show the press in this frame and the release in the next.
    void Poll(InputFrame& frame) override;

private:
    /// Applies one event; false when it would be the frame's second pointer change.
    bool Handle(const SDL_Event& event, InputFrame& frame, bool& changed);
    Vec2 FromWindow(float x, float y) const;
    Vec2 FromNormalised(float x, float y) const;

    const SdlVideo& m_video;
    PointerSample m_pointer;
    bool m_mouseDown = false;
    bool m_fingerDown = false;
    SDL_TouchID m_touchId = 0;
    SDL_FingerID m_fingerId = 0;
    bool m_hasHeld = false;
    SDL_Event m_held{};  // the pointer change that waits for the next frame
};

}  // namespace tr
