// The integrator: one tick (20 derivative evaluations and the stage updates of five Runge–Kutta
// steps) and one derivative evaluation on each path, for several body counts and thread counts, and
// making and installing the largest random list as the random-objects command does.
//
// Arguments: path (0 plain loops, 1 scalar, 2 AVX2), bodies, threads (0: every core). The plain
// loops always run on one thread. "pairs/s" counts ordered pairs (b, s), b ≠ s: n (n − 1) per
// evaluation. Times are wall-clock, as the threads work while the main thread waits.
#include "document/random_objects.h"
#include "document/simulation.h"
#include "model/body_list.h"
#include "model/integration_settings.h"
#include "model/random.h"
#include "model/worker_pool.h"

#include <benchmark/benchmark.h>

namespace {

constexpr IntegrationPath kPaths[] = {IntegrationPath::Plain, IntegrationPath::Scalar, IntegrationPath::Avx2};

// Selects the path and the threads of the benchmark's arguments; false (and the benchmark skipped)
// when the processor cannot run the path.
bool Configure(benchmark::State& state) {
    const IntegrationPath path = kPaths[state.range(0)];
    if (!SetIntegrationPath(path)) {
        state.SkipWithError("the processor cannot run this path");
        return false;
    }
    SetIntegrationThreads(unsigned(state.range(2)));
    state.counters["threads"] = path == IntegrationPath::Plain ? 1 : IntegrationThreads();
    return true;
}

// A running list of n random bodies, its target set so that each tick moves it.
CKBodyList RunningList(UINT n) {
    TheRandom().Seed(1);
    CKBodyList list(n, 1.0, 1.0, 1.0);
    list.ResetRun();
    list.Tick();
    return list;
}

void CountPairs(benchmark::State& state, double evaluationsPerIteration) {
    const double n = double(state.range(1));
    state.counters["pairs/s"] = benchmark::Counter(n * (n - 1) * evaluationsPerIteration,
                                                   benchmark::Counter::kIsIterationInvariantRate);
}

void Tick(benchmark::State& state) {
    if (!Configure(state))
        return;
    CKBodyList list = RunningList(UINT(state.range(1)));
    for (auto _ : state)
        list.Tick();
    CountPairs(state, 4.0 * kSubsteps);
    SetIntegrationPath(FastestIntegrationPath());
}

void Derivatives(benchmark::State& state) {
    if (!Configure(state))
        return;
    CKBodyList list = RunningList(UINT(state.range(1)));
    for (auto _ : state) {
        list.ComputeDerivatives();
        benchmark::DoNotOptimize(list.rates[0].velocity.x);
    }
    CountPairs(state, 1.0);
    SetIntegrationPath(FastestIntegrationPath());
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
    for (int n : {1000, 3000}) {
        b->Args({0, n, 1});
        for (int path : {1, 2})
            for (int threads : {1, 2, 4, 8, 0})
                b->Args({path, n, threads});
    }
    b->Args({2, 9999, 0});
}

} // namespace

BENCHMARK(Tick)
    ->Apply(TickArguments)
    ->ArgNames({"path", "n", "threads"})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Derivatives)
    ->ArgsProduct({{0, 1, 2}, {1000, 3000}, {1}})
    ->Args({2, 1000, 8})
    ->Args({2, 1000, 0})
    ->ArgNames({"path", "n", "threads"})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(PoolJob)->Arg(2)->Arg(8)->Arg(15)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(InstallRandomList)->Arg(9999)->Unit(benchmark::kMillisecond);
