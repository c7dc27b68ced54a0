// CKWorkerPool: a fixed set of threads that share the chunks of one job at a time with the thread
// that hands the job in. The integrator splits each derivative evaluation into chunks of bodies and
// runs them here, 20 jobs per tick, so starting a job must cost microseconds: the workers poll for a
// while after a job before they sleep, and the caller works on chunks itself. A job is done when
// its chunks are, whether or not every worker has woken for it, so a worker that the system has
// descheduled (on a machine busy with other work) delays a job only by the chunk it holds.
//
// Which thread runs which chunk, and in what order, is left open: a job's chunks must not depend on
// each other. Run returns only when every chunk has returned, and everything the chunks wrote is then
// visible to the caller. One job runs at a time: Run is called from one thread (the one that ticks).
// A task must not throw.
#pragma once

#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

class CKWorkerPool {
public:
    // threads: how many threads work on a job, the caller included (at least 1). When the system
    // refuses to start that many, the pool keeps those it got.
    explicit CKWorkerPool(unsigned threads);
    ~CKWorkerPool();
    CKWorkerPool(const CKWorkerPool&) = delete;
    CKWorkerPool& operator=(const CKWorkerPool&) = delete;

    // The caller and the workers.
    unsigned Threads() const { return unsigned(workers.size()) + 1; }

    // Calls task(chunk) exactly once for every chunk in [0, chunks) and returns when all are done.
    template <typename Task> void Run(std::size_t chunks, Task& task) {
        RunJob(
            chunks, [](void* context, std::size_t chunk) { (*static_cast<Task*>(context))(chunk); }, &task);
    }

private:
    using Entry = void (*)(void* context, std::size_t chunk);

    void RunJob(std::size_t chunks, Entry entry, void* context);
    void WorkerLoop();
    // Takes chunks of the current job until none is left.
    void TakeChunks();

    std::vector<std::thread> workers;
    // The current job, written by Run while no chunk can be claimed.
    Entry jobEntry = nullptr;
    void* jobContext = nullptr;
    std::size_t jobChunks = 0;
    // Chunks not yet claimed: a thread that takes the count down from r > 0 runs chunk r − 1. It
    // goes below 0 as threads look for chunks after the last one is claimed.
    std::atomic<std::ptrdiff_t> unclaimed{0};
    std::atomic<std::size_t> finished{0}; // chunks of the current job that have returned
    std::atomic<unsigned> generation{0};  // one more for each job and for the stop; workers wait on it
    std::atomic<bool> stopping{false};
};
