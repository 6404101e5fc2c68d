#pragma once
// The immediate-mode debug interface drawn over the game (the testers' console). Backends:
// platform/sdl (Dear ImGui on the game's renderer). No SDL or ImGui type appears here.

namespace tr {

class IDebugGui {
public:
    virtual ~IDebugGui() = default;
    /// True when GUI frames can be built and shown; when false the other calls do nothing.
    virtual bool IsAvailable() const = 0;
    /// Starts a GUI frame: the GUI library's calls until EndFrame build what this frame shows.
    virtual void BeginFrame() = 0;
    /// Finishes the frame; what it built is drawn over the scene at the next present and in
    /// screenshots, until the next frame ends or is skipped.
    virtual void EndFrame() = 0;
    /// Marks a frame without any GUI: nothing is drawn over the scene. Costs next to nothing.
    virtual void SkipFrame() = 0;
};

}  // namespace tr
