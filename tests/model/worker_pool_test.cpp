// CKWorkerPool: every chunk runs exactly once and its writes are seen when Run returns, for any
// number of threads and chunks, over many jobs in a row (the workers polling) and after pauses
// long enough for them to sleep; a pool of one thread runs everything on the caller.
#include "model/worker_pool.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace {

// Runs one job that counts, in plain ints, how often each chunk ran; the caller reads them after Run.
std::vector<int> RunCounting(CKWorkerPool& pool, std::size_t chunks) {
    std::vector<int> runs(chunks, 0);
    auto task = [&runs](std::size_t chunk) { ++runs[chunk]; };
    pool.Run(chunks, task);
    return runs;
}

bool EachRanOnce(const std::vector<int>& runs) {
    for (int r : runs)
        if (r != 1)
            return false;
    return true;
}

} // namespace

TEST(WorkerPool, EveryChunkRunsExactlyOnce) {
    const struct {
        unsigned threads;
        std::size_t chunks;
    } cases[] = {{1, 0}, {1, 5}, {2, 0}, {2, 1}, {2, 2}, {4, 3}, {4, 1000}, {16, 7}, {16, 10000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.threads << " threads, " << c.chunks << " chunks");
        CKWorkerPool pool(c.threads);
        EXPECT_EQ(pool.Threads(), c.threads);
        EXPECT_TRUE(EachRanOnce(RunCounting(pool, c.chunks)));
    }
}

TEST(WorkerPool, JobsFollowingEachOtherAndAfterTheWorkersSleptAllComplete) {
    CKWorkerPool pool(4);
    for (int job = 0; job < 2000; ++job) {
        const std::size_t chunks = 1 + job % 9;
        ASSERT_TRUE(EachRanOnce(RunCounting(pool, chunks))) << "job " << job;
    }
    for (int pause = 0; pause < 3; ++pause) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ASSERT_TRUE(EachRanOnce(RunCounting(pool, 64))) << "after pause " << pause;
    }
}

// The caller's first chunk holds it back, so the workers take most of its share from the back while
// it takes the rest from the front: the two ends meet, and still every chunk runs once.
TEST(WorkerPool, ASharePartlyTakenByOthersRunsEachChunkOnce) {
    CKWorkerPool pool(4);
    const std::thread::id caller = std::this_thread::get_id();
    for (int job = 0; job < 50; ++job) {
        std::vector<int> runs(400, 0);
        bool held = false;
        auto task = [&](std::size_t chunk) {
            if (!held && std::this_thread::get_id() == caller) {
                held = true;
                std::this_thread::sleep_for(std::chrono::microseconds(200 + 20 * job));
            }
            ++runs[chunk];
        };
        pool.Run(runs.size(), task);
        ASSERT_TRUE(EachRanOnce(runs)) << "job " << job;
    }
}

TEST(WorkerPool, OneThreadRunsEveryChunkOnTheCaller) {
    CKWorkerPool pool(1);
    EXPECT_EQ(pool.Threads(), 1u);
    std::vector<std::thread::id> ranOn(10);
    auto task = [&ranOn](std::size_t chunk) { ranOn[chunk] = std::this_thread::get_id(); };
    pool.Run(ranOn.size(), task);
    for (const std::thread::id& id : ranOn)
        EXPECT_EQ(id, std::this_thread::get_id());
}
