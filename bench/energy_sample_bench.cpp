// One sample of the energy graph: the sums over the pairs and the report row of n bodies, which
// sets how long the graph waits before its next sample.
#include "model/body_list.h"
#include "model/random.h"
#include "simulation/energy_series.h"

#include <benchmark/benchmark.h>

namespace {

void EnergySample(benchmark::State& state) {
    TheRandom().Seed(1);
    const CKBodyList list(static_cast<UINT>(state.range(0)), 1.0, 1.0, 1.0);
    const CKEnergyCheck check(ComputeEnergy(list));
    for (auto _ : state)
        benchmark::DoNotOptimize(CKEnergySeries::Measure(list, 1, check));
}

} // namespace

BENCHMARK(EnergySample)->Arg(100)->Arg(1000)->Arg(9999)->Unit(benchmark::kMillisecond);
