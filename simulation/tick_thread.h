// CKTickThread: the thread on which the window program integrates the ticks of its runs, so that the
// interface thread stays free for drawing, commands and dialogs while a large simulation integrates.
// Tasks run one at a time in the order posted. There is one for the whole program because the
// integration's worker pool takes one job at a time from one thread (integration_settings.h); the
// integration settings are set before the first task is posted, and the queue's lock orders that
// before every task.
//
// The thread starts with the first task. Destruction waits for the task in progress and drops the
// ones still waiting. A program that ends while Busy() should not wait for it: the task integrates a
// tick that no window will show.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

class CKTickThread {
public:
    static CKTickThread& Instance();

    CKTickThread() = default;
    ~CKTickThread();
    CKTickThread(const CKTickThread&) = delete;
    CKTickThread& operator=(const CKTickThread&) = delete;

    // Queues the task; std::bad_alloc (also when no thread can be started) leaves it unqueued. A
    // task must not throw.
    void Post(std::function<void()> task);
    // A task is running or waiting.
    bool Busy() const;

private:
    void Loop();

    mutable std::mutex mutex;
    std::condition_variable posted;
    std::deque<std::function<void()>> tasks;
    bool running = false; // a task has been taken and has not returned
    bool stopping = false;
    std::thread thread;
};
