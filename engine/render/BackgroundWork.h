#pragma once
// One background thread of low priority that runs queued work one piece at a time, in order (the
// pictures of a level the player is about to enter, while the current one plays). Work only touches
// what it holds itself; the lines it logs wait in the log's queue for the main thread. Work not yet
// begun can be dropped; the thread is stopped and joined with its owner.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace tr {

class BackgroundWork {
public:
    BackgroundWork() = default;
    ~BackgroundWork();
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;

    /// Queues a piece of work; the thread starts with the first one.
    void Add(std::function<void()> work);
    /// Drops the work not yet begun; the piece running finishes.
    void DropQueued();
    /// True when nothing is queued or running.
    bool Idle() const;
    /// Waits until nothing is queued or running.
    void WaitIdle();

private:
    void Run();

    mutable std::mutex m_mutex;
    std::condition_variable m_wake, m_idle;
    std::deque<std::function<void()>> m_queue;
    bool m_running = false, m_stop = false;
    std::thread m_thread;
};

}  // namespace tr
