// CKWorkerPool: a fixed set of threads that share the chunks of one job at a time with the thread
// that hands the job in. The integrator splits each derivative evaluation into chunks of bodies and
// runs them here, 20 jobs per tick, so starting a job must cost microseconds: the workers poll for a
// while after a job before they sleep, and the caller works on chunks itself. A job is done when
// its chunks are, whether or not every worker has woken for it, so a worker that the system has
// descheduled (on a machine busy with other work) delays a job only by the chunk it holds.
//
// Each thread has a share of every job's chunks, the same consecutive chunks in every job of the
// same size, and takes those first, from the front; then it takes what is left of the others'
// shares, from their backs. So a thread that ran chunk c in one evaluation most likely runs it in
// the next, and finds the bodies it updated in its own caches, and the threads that finish their
// shares early take the chunks furthest from where the owners are working. Beyond that, which
// thread runs which chunk, and in what order, is left open: a job's chunks must not depend on each
// other. Run returns only when every chunk has returned, and everything the chunks wrote is then
// visible to the caller. One job runs at a time: Run is called from one thread (the one that
// ticks). A task must not throw.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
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

    // A thread's share of the current job: the chunks next..end − 1 not yet claimed, packed in one
    // word (end in the high half), so that the owner's claim is one fetch_add of the low half,
    // another thread's one compare-exchange lowering the high half, and a new job replaces both at
    // once. Its own cache line: the shares are claimed from in parallel.
    struct alignas(64) Share {
        std::atomic<std::uint64_t> chunks{0};
    };

    void RunJob(std::size_t chunks, Entry entry, void* context);
    void WorkerLoop(unsigned index);
    // Takes chunks of the current job, those of its own share first, until none is left.
    void TakeChunks(unsigned index);
    // The owner's claim of the first chunk left in its share: false when none is left.
    static bool ClaimFirst(Share& share, std::size_t& chunk);
    // Another thread's claim of the last chunk left in a share: false when none is left.
    static bool ClaimLast(Share& share, std::size_t& chunk);

    std::vector<std::thread> workers;
    std::unique_ptr<Share[]> shares; // one per thread, the caller's first
    // The current job, written by Run while no chunk can be claimed.
    Entry jobEntry = nullptr;
    void* jobContext = nullptr;
    std::size_t jobChunks = 0;
    std::atomic<std::size_t> finished{0}; // chunks of the current job that have returned
    std::atomic<unsigned> generation{0};  // one more for each job and for the stop; workers wait on it
    std::atomic<bool> stopping{false};
};
