#pragma once
// The browser's frame loop: the page calls the frame once per display frame and gets control
// back in between (the browser draws, takes input and runs its timers only then).
#include "platform/Platform.h"

namespace tr {

class WebLoop final : public IFrameLoop {
public:
    /// Hands the frame to the browser and does not return: main's stack stays as it is, so the
    /// engine and everything the frame refers to live on. Once the frame returns false the loop
    /// stops and the page is told the game ended.
    void Run(std::function<bool()> frame) override;
};

}  // namespace tr
