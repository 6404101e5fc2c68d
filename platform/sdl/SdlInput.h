#pragma once
// Turns SDL's events into the engine's per-frame input: one primary pointer (left mouse button
// or first finger), back presses and the quit request.
#include <SDL.h>

#include "platform/Platform.h"

namespace tr {

class SdlVideo;
class SdlDebugGui;

class SdlInput final : public IInput {
public:
    /// Reads screen and window sizes from the video to turn event coordinates into screen pixels.
    explicit SdlInput(const SdlVideo& video);
    /// Events also go to this debug GUI, and a press it takes is its gesture: the pointer stays
    /// up for the game until that gesture ends. Null (the default) sends events nowhere else.
    void SetDebugGui(SdlDebugGui* gui) { m_gui = gui; }

    /// Drains SDL's queue: sets the pointer (screen pixels, origin bottom-left), quit when the
    /// window was closed in this frame and the number of Escape / back presses in this frame.
    /// The pointer changes between down and up at most once per frame, so a press and release
    /// that arrive together show the press in this frame and the release in the next.
    void Poll(InputFrame& frame) override;
    void WaitForEvents(double seconds) override;

private:
    /// Applies one event; false when it would be the frame's second pointer change.
    bool Handle(const SDL_Event& event, InputFrame& frame, bool& changed);
    Vec2 FromWindow(float x, float y) const;
    Vec2 FromNormalised(float x, float y) const;
    /// True when the debug GUI takes a press at this point (screen pixels, y up).
    bool GuiTakes(Vec2 at) const;

    const SdlVideo& m_video;
    SdlDebugGui* m_gui = nullptr;
    bool m_guiGesture = false;  // the held mouse button or finger belongs to the debug GUI
    PointerSample m_pointer;
    bool m_mouseDown = false;
    bool m_fingerDown = false;
    SDL_TouchID m_touchId = 0;
    SDL_FingerID m_fingerId = 0;
    bool m_hasHeld = false;
    SDL_Event m_held{};  // the pointer change that waits for the next frame
};

}  // namespace tr
