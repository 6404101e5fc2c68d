#pragma once
// A scripted primary pointer: queued taps, drags and pauses become one pointer sample per frame.
// It wraps the platform's input so that quitting and the back key still work.
#include <deque>

#include "platform/Platform.h"

namespace tr {

class GesturePointer : public IInput {
public:
    explicit GesturePointer(IInput* inner) : m_inner(inner) {}

    void Poll(InputFrame& frame) override;

    /// Press at the point in one frame and release there in the next.
    void Tap(Vec2 screen);
    /// Press at `from`, move evenly to `to` over `frames` frames, release at `to`.
    void Drag(Vec2 from, Vec2 to, int frames);
    /// Keep the pointer up for this many frames.
    void Idle(int frames);
    /// One back action in the next frame.
    void Back() { ++m_backs; }
    /// True while queued samples remain.
    bool Busy() const { return !m_queue.empty(); }

private:
    IInput* m_inner;
    std::deque<PointerSample> m_queue;
    PointerSample m_last;
    int m_backs = 0;
};

}  // namespace tr
