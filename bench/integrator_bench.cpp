// The integrator: one tick (20 derivative evaluations and the stage updates of five Runge–Kutta
// steps) and one derivative evaluation on each path, for several body counts and thread counts, and
// making and installing the largest random list as the random-objects command does.
//
// Arguments: path (0 plain loops, 1 scalar, 2 AVX2, 3 AVX-512), bodies, threads (0: every core).
// The plain loops always run on one thread. "terms/s" counts force terms, one per ordered pair
// (b, s), b ≠ s: n (n − 1) per evaluation. "of_limit" is the rate per thread as a fraction of the
// divide and square-root limit of one core, the widest probe the processor runs, "of_loop" as a
// fraction of a straightforward double loop on one core (machine_limits.h), both measured in the
// same run. Times are wall-clock, as the threads work
// while the main thread waits.
#include "machine_limits.h"
#include "model/body_list.h"
#include "model/integration_settings.h"
#include "model/random.h"
#include "model/worker_pool.h"
#include "simulation/random_objects.h"
#include "simulation/simulation.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <thread>
#include <vector>

namespace {

constexpr IntegrationPath kPaths[] = {IntegrationPath::Plain, IntegrationPath::Scalar, IntegrationPath::Avx2,
                                      IntegrationPath::Avx512};

// Selects the path and the threads of the benchmark's arguments and gives the threads in use;
// 0 (and the benchmark skipped) when the processor cannot run the path.
unsigned Configure(benchmark::State& state) {
    const IntegrationPath path = kPaths[state.range(0)];
    if (!SetIntegrationPath(path)) {
        state.SkipWithError("the processor cannot run this path");
        return 0;
    }
    SetIntegrationThreads(unsigned(state.range(2)));
    const unsigned threads = path == IntegrationPath::Plain ? 1 : IntegrationThreads();
    state.counters["threads"] = threads;
    return threads;
}

// A running list of n random bodies, its target set so that each tick moves it.
CKBodyList RunningList(UINT n) {
    TheRandom().Seed(1);
    CKBodyList list(n, 1.0, 1.0, 1.0);
    list.ResetRun();
    list.Tick();
    return list;
}

void CountTerms(benchmark::State& state, unsigned threads, double evaluationsPerIteration) {
    const double n = double(state.range(1));
    const double terms = n * (n - 1) * evaluationsPerIteration * double(state.iterations());
    const double seconds = state.counters["seconds"];
    const double rate = terms / seconds;
    const MachineLimits& limits = TheMachineLimits();
    state.counters.erase("seconds");
    state.counters["terms/s"] = rate;
    state.counters["of_limit"] = rate / threads / limits.divideSqrt;
    state.counters["of_loop"] = rate / threads / limits.straightLoop;
}

template <typename Work> void Measure(benchmark::State& state, Work work) {
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        work();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["seconds"] = seconds;
}

void Tick(benchmark::State& state) {
    const unsigned threads = Configure(state);
    if (threads == 0)
        return;
    CKBodyList list = RunningList(UINT(state.range(1)));
    TheMachineLimits(); // measured before, not during, the first timing
    Measure(state, [&list] { list.Tick(); });
    CountTerms(state, threads, 4.0 * kSubsteps);
    SetIntegrationPath(FastestIntegrationPath());
}

void Derivatives(benchmark::State& state) {
    const unsigned threads = Configure(state);
    if (threads == 0)
        return;
    CKBodyList list = RunningList(UINT(state.range(1)));
    TheMachineLimits();
    Measure(state, [&list] {
        list.ComputeDerivatives();
        benchmark::DoNotOptimize(list.rates[0].velocity.x);
    });
    CountTerms(state, threads, 1.0);
    SetIntegrationPath(FastestIntegrationPath());
}

// What the machine gives T threads at once without any hand-off: T lists of n bodies, each ticked
// on a thread of its own with the one-thread path, all at the same time. "of_one" is the rate per
// thread as a fraction of the same tick on one thread alone: where it is below 1, the cores slow
// each other down (shared caches, clocks, a busy host), and Tick on T threads cannot reach an
// efficiency above it whatever its hand-offs cost. Arguments: n, T.
void SeparateTicks(benchmark::State& state) {
    const auto n = UINT(state.range(0));
    const auto threads = std::size_t(state.range(1));
    SetIntegrationPath(FastestIntegrationPath());
    SetIntegrationThreads(1);
    IntegrationPool(); // made before the threads share it
    std::vector<CKBodyList> lists;
    for (std::size_t t = 0; t < threads; ++t)
        lists.push_back(RunningList(n));
    TheMachineLimits();
    auto tickTime = [](CKBodyList& list) {
        const auto start = std::chrono::steady_clock::now();
        list.Tick();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    const double alone = std::min(tickTime(lists[0]), tickTime(lists[0])); // the better of two
    std::vector<double> seconds(threads, 0.0);
    for (auto _ : state) {
        std::vector<std::thread> running;
        for (std::size_t t = 0; t < threads; ++t)
            running.emplace_back([&, t] { seconds[t] += tickTime(lists[t]); });
        for (std::thread& thread : running)
            thread.join();
    }
    const double terms = double(n) * double(n - 1) * 4.0 * kSubsteps * double(state.iterations());
    double rate = 0;
    for (double s : seconds)
        rate += terms / s;
    state.counters["terms/s"] = rate;
    state.counters["of_limit"] = rate / double(threads) / TheMachineLimits().divideSqrt;
    state.counters["of_one"] = rate / double(threads) / (terms / double(state.iterations()) / alone);
}

// The yardsticks on their own, in terms per second of one thread. Argument: the lanes of the
// divide and square-root probe (1, 4 or 8).
void DivideSqrtLimit(benchmark::State& state) {
    const auto lanes = std::size_t(state.range(0));
    if (DivideSqrtTermsPerSecond(lanes, 1) == 0) {
        state.SkipWithError("the processor cannot run this width");
        return;
    }
    double rate = 0;
    for (auto _ : state)
        rate = DivideSqrtTermsPerSecond(lanes, std::size_t(1) << 20);
    state.counters["terms/s"] = rate;
}

void StraightLoop(benchmark::State& state) {
    double rate = 0;
    for (auto _ : state)
        rate = StraightLoopTermsPerSecond(std::size_t(state.range(0)));
    state.counters["terms/s"] = rate;
}

// What the batch mode's --random does before the first tick: draw the bodies, install them.
void InstallRandomList(benchmark::State& state) {
    const auto n = UINT(state.range(0));
    TheRandom().Seed(1);
    for (auto _ : state) {
        CKSimulation simulation;
        InstallRandomBodies(simulation, CKBodyList(n, 1.0, 1.0, 1.0), 4);
        benchmark::DoNotOptimize(simulation.current.bodies[0].position.x);
    }
}

// What handing one job to the pool costs: as many empty chunks as threads.
void PoolJob(benchmark::State& state) {
    CKWorkerPool pool(unsigned(state.range(0)));
    auto nothing = [](std::size_t chunk) { benchmark::DoNotOptimize(chunk); };
    for (auto _ : state)
        pool.Run(pool.Threads(), nothing);
}

void TickArguments(benchmark::internal::Benchmark* b) {
    for (int n : {10, 100, 1000, 3000, 9999})
        for (int threads : {1, 2, 4, 8, 0})
            b->Args({3, n, threads});
    // Five threads: the cores a measurement may have to itself while others build on the rest.
    for (int n : {1000, 9999})
        b->Args({3, n, 5});
    for (int n : {16, 30, 64}) // small systems, on one thread always
        b->Args({3, n, 1});
    for (int n : {10, 100, 1000, 3000, 9999})
        b->Args({2, n, 1});
    for (int threads : {8, 0})
        b->Args({2, 1000, threads});
    for (int n : {10, 100, 1000}) {
        b->Args({0, n, 1});
        b->Args({1, n, 1});
    }
    b->Args({1, 1000, 0});
}

} // namespace

BENCHMARK(DivideSqrtLimit)->Arg(1)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(StraightLoop)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(Tick)
    ->Apply(TickArguments)
    ->ArgNames({"path", "n", "threads"})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Derivatives)
    ->ArgsProduct({{0, 1, 2, 3}, {1000}, {1}})
    ->Args({3, 10, 1})
    ->Args({3, 1000, 0})
    ->ArgNames({"path", "n", "threads"})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(SeparateTicks)
    ->ArgsProduct({{1000, 9999}, {5, 8, 15}})
    ->ArgNames({"n", "threads"})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(PoolJob)->Arg(2)->Arg(8)->Arg(15)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(InstallRandomList)->Arg(9999)->Unit(benchmark::kMillisecond);
