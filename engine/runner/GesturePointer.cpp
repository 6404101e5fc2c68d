/*
 * Plays queued pointer samples over the wrapped input, one per Poll; the sample replaces the
 * polled pointer, while queued back presses are added to the polled ones.
 */
#include "engine/runner/GesturePointer.h"

#include <algorithm>

namespace tr {

void GesturePointer::Poll(InputFrame& frame) {
    if (m_inner) m_inner->Poll(frame);
    if (!m_queue.empty()) {
        m_last = m_queue.front();
        m_queue.pop_front();
    } else {
        // With nothing queued the pointer rests, released, where it last was.
        m_last.down = false;
    }
    frame.pointer = m_last;
    frame.backPresses += m_backs;
    m_backs = 0;
}

void GesturePointer::Tap(Vec2 screen) {
    m_queue.push_back({true, screen});
    m_queue.push_back({false, screen});
}

void GesturePointer::Drag(Vec2 from, Vec2 to, int frames) {
    frames = std::max(1, frames);
    m_queue.push_back({true, from});
    // Starts at 1 because the press already holds `from`: 4 frames give moves at 1/4, 1/2, 3/4 and
    // 1, six samples in all.
    for (int i = 1; i <= frames; ++i) m_queue.push_back({true, Lerp(from, to, float(i) / float(frames))});
    m_queue.push_back({false, to});
}

void GesturePointer::Idle(int frames) {
    for (int i = 0; i < frames; ++i) m_queue.push_back({false, m_queue.empty() ? m_last.position : m_queue.back().position});
}

}  // namespace tr
