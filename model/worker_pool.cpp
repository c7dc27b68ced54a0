// CKWorkerPool: the workers' loop, and handing a job to them.
//
// Run writes the job's fields, resets `finished` and publishes the job by storing each thread's
// share (release), then raises `generation` to wake the workers. A thread claims a chunk by taking
// it from a share (acquire) that still holds one, and only then reads the job's fields; since the
// job cannot be finished while a claimed chunk runs, the fields it reads are the job's own. A
// worker that wakes late, even for a job long finished, finds nothing to claim, or claims a chunk
// of the job then current, which is as good. A thread adds the chunks it ran to `finished`
// (release) when it finds none left to claim; Run returns when `finished` reaches the chunk count,
// and only then may the fields change.
//
// Only a share's owner raises its front, by one at a time, and the others lower its back only by a
// compare-exchange that sees the front below the back; so no chunk is claimed twice, and neither
// end passes the other by more than the one chunk of a claim that finds the share empty.
#include "model/worker_pool.h"

#include <system_error>

namespace {

// Polls before sleeping: jobs of one tick follow each other within microseconds, and waking a
// sleeping thread costs more than that. About a few hundred microseconds of polling.
constexpr int kPolls = 1 << 14;

void Relax() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

// Waits until value is no longer `old` and returns what it became.
template <typename T> T AwaitChange(const std::atomic<T>& value, T old) {
    for (int i = 0; i < kPolls; ++i) {
        const T now = value.load(std::memory_order_acquire);
        if (now != old)
            return now;
        Relax();
    }
    value.wait(old, std::memory_order_acquire);
    return value.load(std::memory_order_acquire);
}

} // namespace

CKWorkerPool::CKWorkerPool(unsigned threads) {
    const unsigned wanted = threads > 1 ? threads - 1 : 0;
    shares = std::make_unique<Share[]>(wanted + 1);
    workers.reserve(wanted);
    for (unsigned i = 0; i < wanted; ++i) {
        try {
            workers.emplace_back([this, i] { WorkerLoop(i + 1); });
        } catch (const std::system_error&) {
            break; // no more threads to be had: work with those started
        }
    }
}

CKWorkerPool::~CKWorkerPool() {
    stopping.store(true, std::memory_order_relaxed);
    generation.fetch_add(1, std::memory_order_release);
    generation.notify_all();
    for (std::thread& worker : workers)
        worker.join();
}

void CKWorkerPool::RunJob(std::size_t chunks, Entry entry, void* context) {
    if (workers.empty() || chunks <= 1) {
        for (std::size_t chunk = 0; chunk < chunks; ++chunk)
            entry(context, chunk);
        return;
    }
    jobEntry = entry;
    jobContext = context;
    jobChunks = chunks;
    finished.store(0, std::memory_order_relaxed);
    const std::size_t threads = Threads();
    for (std::size_t t = 0; t < threads; ++t) {
        const std::uint64_t first = t * chunks / threads, end = (t + 1) * chunks / threads;
        shares[t].chunks.store(end << 32 | first, std::memory_order_release);
    }
    generation.fetch_add(1, std::memory_order_release);
    generation.notify_all();

    TakeChunks(0);
    std::size_t done = finished.load(std::memory_order_acquire);
    while (done != chunks)
        done = AwaitChange(finished, done);
}

void CKWorkerPool::WorkerLoop(unsigned index) {
    unsigned seen = 0; // the generation when the pool was made
    for (;;) {
        seen = AwaitChange(generation, seen);
        if (stopping.load(std::memory_order_relaxed))
            return;
        TakeChunks(index);
    }
}

namespace {

constexpr std::uint64_t kLastChunk = std::uint64_t(1) << 32; // one chunk in the high half

std::size_t Next(std::uint64_t packed) {
    return std::size_t(packed & (kLastChunk - 1));
}

std::size_t End(std::uint64_t packed) {
    return std::size_t(packed >> 32);
}

} // namespace

bool CKWorkerPool::ClaimFirst(Share& share, std::size_t& chunk) {
    // Cheap to look at first: a share that is used up stays so until the next job.
    std::uint64_t packed = share.chunks.load(std::memory_order_relaxed);
    if (Next(packed) >= End(packed))
        return false;
    packed = share.chunks.fetch_add(1, std::memory_order_acquire);
    chunk = Next(packed);
    return chunk < End(packed);
}

bool CKWorkerPool::ClaimLast(Share& share, std::size_t& chunk) {
    std::uint64_t packed = share.chunks.load(std::memory_order_relaxed);
    while (Next(packed) < End(packed)) {
        if (share.chunks.compare_exchange_weak(packed, packed - kLastChunk, std::memory_order_acquire,
                                               std::memory_order_relaxed)) {
            chunk = End(packed) - 1;
            return true;
        }
    }
    return false;
}

void CKWorkerPool::TakeChunks(unsigned index) {
    // The chunks this thread ran are counted once, when none is left: one contended update of
    // `finished` per thread and job rather than one per chunk.
    const unsigned threads = Threads();
    std::size_t ran = 0;
    std::size_t chunks = 0;
    std::size_t chunk = 0;
    while (ClaimFirst(shares[index], chunk)) {
        chunks = jobChunks; // read while the claimed chunk keeps the job open
        jobEntry(jobContext, chunk);
        ++ran;
    }
    for (unsigned offset = 1; offset < threads; ++offset) {
        Share& share = shares[(index + offset) % threads];
        while (ClaimLast(share, chunk)) {
            chunks = jobChunks;
            jobEntry(jobContext, chunk);
            ++ran;
        }
    }
    if (ran != 0 && finished.fetch_add(ran, std::memory_order_release) + ran == chunks)
        finished.notify_one();
}
