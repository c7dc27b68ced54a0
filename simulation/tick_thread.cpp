// The integration thread's queue.
#include "simulation/tick_thread.h"

#include <new>
#include <system_error>

CKTickThread& CKTickThread::Instance() {
    static CKTickThread instance;
    return instance;
}

CKTickThread::~CKTickThread() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    posted.notify_one();
    if (thread.joinable())
        thread.join();
}

void CKTickThread::Post(std::function<void()> task) {
    const std::lock_guard lock(mutex);
    tasks.push_back(std::move(task));
    if (!thread.joinable()) {
        try {
            thread = std::thread(&CKTickThread::Loop, this);
        } catch (const std::system_error&) {
            // No thread to be had is a lack of resources like memory: the run stops the same way.
            tasks.pop_back();
            throw std::bad_alloc();
        } catch (...) {
            tasks.pop_back();
            throw;
        }
    }
    posted.notify_one();
}

bool CKTickThread::Busy() const {
    const std::lock_guard lock(mutex);
    return running || !tasks.empty();
}

void CKTickThread::Loop() {
    std::unique_lock lock(mutex);
    for (;;) {
        posted.wait(lock, [this] { return stopping || !tasks.empty(); });
        if (stopping)
            return;
        std::function<void()> task = std::move(tasks.front());
        tasks.pop_front();
        running = true;
        lock.unlock();
        task();
        task = nullptr; // what the task holds goes before the thread counts as idle
        lock.lock();
        running = false;
    }
}
