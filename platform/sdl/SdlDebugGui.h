#pragma once
// The debug GUI on the SDL backend: Dear ImGui with its SDL and SDL_Renderer backends, drawing on
// the game's renderer (windowed or the headless software renderer) over the scene.
#include <string>

#include "engine/core/Math.h"
#include "platform/DebugGui.h"

struct ImGuiContext;
typedef union SDL_Event SDL_Event;

namespace tr {

class SdlVideo;

class SdlDebugGui final : public IDebugGui {
public:
    /// Draws through the video's overlay; ImGui itself starts with the first frame, so a game
    /// without debug GUI never pays for it.
    explicit SdlDebugGui(SdlVideo& video);
    /// Shuts ImGui and its backends down; must go before the video.
    ~SdlDebugGui() override;
    SdlDebugGui(const SdlDebugGui&) = delete;
    SdlDebugGui& operator=(const SdlDebugGui&) = delete;

    /// Merges the common Chinese characters (and the CJK punctuation, kana and full-width forms) of
    /// this font file's face into the GUI's font when ImGui starts; "" or a missing file keeps the
    /// default font alone. Has no effect once ImGui has started.
    void SetCjkFont(std::string file, int collectionIndex);

    /// True while the video has a renderer and ImGui did not fail to start.
    bool IsAvailable() const override;
    /// Starts ImGui on the first call, then a new ImGui frame sized to the renderer's pixels.
    void BeginFrame() override;
    /// Ends the ImGui frame (unbalanced Begin/End calls are repaired with a warning line) and
    /// keeps its draw data for the overlay.
    void EndFrame() override;
    /// Nothing is drawn over the scene until the next EndFrame.
    void SkipFrame() override { m_showing = false; }

    /// Hands one SDL event to ImGui; ignored while no GUI shows.
    void ProcessEvent(const SDL_Event& event);
    /// True when the GUI shown in the last frame has a window that takes a press at this point
    /// (renderer pixels, origin top-left, y down); such a gesture is ImGui's, not the game's.
    bool TakesPress(Vec2 pixel) const;

private:
    bool Start();
    void DrawOverlay();

    SdlVideo& m_video;
    std::string m_cjkFile;
    int m_cjkIndex = 0;
    ImGuiContext* m_context = nullptr;
    bool m_altHeld = false;
    // The pointer as the events tell it, in window units: the backend reads it only while the
    // window has the system's focus, which a window without a window manager never gets.
    bool m_mouseSeen = false;
    float m_mouseX = 0, m_mouseY = 0;  // followed in event order: the state at a press, not at the last pump
    bool m_startFailed = false;
    bool m_inFrame = false;
    bool m_showing = false;  // the last ended frame drew something
};

}  // namespace tr
