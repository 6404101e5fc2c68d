#include "engine/render/BackgroundWork.h"

#include "engine/core/Log.h"

#include <string>
#include <system_error>

#if defined(__linux__)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace tr {

BackgroundWork::~BackgroundWork() {
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
        m_queue.clear();
    }
    m_wake.notify_all();
    if (m_thread.joinable()) m_thread.join();
}

void BackgroundWork::Add(std::function<void()> work) {
    if (!work) return;
    {
        std::lock_guard lock(m_mutex);
        if (!m_thread.joinable()) {
            try {
                m_thread = std::thread([this] { Run(); });
            } catch (const std::system_error& e) {
                // Work ahead is only a head start: without its thread the work is done when needed.
                Log::Error(std::string("no thread for work ahead: ") + e.what());
                return;
            }
        }
        m_queue.push_back(std::move(work));
    }
    m_wake.notify_one();
}

void BackgroundWork::DropQueued() {
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(m_mutex);
        dropped.swap(m_queue);
    }
    m_idle.notify_all();
    // What the dropped work held is let go here, on the caller's thread, outside the lock.
}

bool BackgroundWork::Idle() const {
    std::lock_guard lock(m_mutex);
    return m_queue.empty() && !m_running;
}

void BackgroundWork::WaitIdle() {
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return m_queue.empty() && !m_running; });
}

void BackgroundWork::Run() {
#if defined(__linux__)
    // On Linux a thread has its own nice value: the frames of the level being played come first.
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10);
#endif
    Log::WorkerScope scope;
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stop || !m_queue.empty(); });
        if (m_stop) return;
        std::function<void()> work = std::move(m_queue.front());
        m_queue.pop_front();
        m_running = true;
        lock.unlock();
        work();
        work = nullptr;  // what it held goes before the work counts as done
        lock.lock();
        m_running = false;
        if (m_queue.empty()) m_idle.notify_all();
    }
}

}  // namespace tr
