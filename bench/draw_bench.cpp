// One drawing pass of the run (DrawFrame into both views) for several body counts and view sizes.
// A pass should cost in proportion to the bodies, not to the pixels of the views.
#include "model/random.h"
#include "platform/core/offscreen_window.h"
#include "simulation/simulation.h"

#include <benchmark/benchmark.h>

namespace {

void DrawingPass(benchmark::State& state) {
    const auto bodies = UINT(state.range(0));
    const int width = int(state.range(1));
    const int height = width * 3 / 4;
    TheRandom().Seed(1);
    CKSimulation simulation;
    simulation.SetBodies(CKBodyList(bodies, 1.0, 1.0, 1.0));
    simulation.drawCenterOfMass = true;
    simulation.screen.SetViewSize(width, height);
    COffscreenWindow left(width, height);
    COffscreenWindow right(width, height);
    double step = 0.01;
    for (auto _ : state) {
        // Move every dot back and forth so that each pass draws and erases, as a run does.
        step = -step;
        for (UINT i = 0; i < bodies; ++i)
            simulation.current.bodies[i].position.x += step;
        simulation.DrawFrame(&left, &right);
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * bodies);
}

} // namespace

BENCHMARK(DrawingPass)->ArgsProduct({{10, 100, 1000, 9999}, {512, 2048}});

namespace {

// The repaint of one view with the kept trails full (CKTrailHistory::kMaxPoints points): what a zoom, a pan
// or a resize costs while trails are kept.
void RepaintWithKeptTrails(benchmark::State& state) {
    const auto bodies = UINT(state.range(0));
    TheRandom().Seed(1);
    CKSimulation simulation;
    simulation.SetBodies(CKBodyList(bodies, 1.0, 1.0, 0.1));
    simulation.leftColors.SetTrail(true);
    simulation.rightColors.SetTrail(true);
    simulation.SetKeepTrails(true);
    simulation.screen.SetViewSize(1920, 1080);
    COffscreenWindow left(1920, 1080);
    COffscreenWindow right(1920, 1080);
    while (simulation.KeptTrails().PointCount() + bodies <= CKTrailHistory::kMaxPoints) {
        for (UINT i = 0; i < bodies; ++i)
            simulation.current.bodies[i].position.x += 0.001;
        simulation.DrawFrame(&left, &right);
    }
    for (auto _ : state) {
        CImageDC dc(left.Image(), &left);
        simulation.DrawAll(dc, Eye::Left);
        benchmark::DoNotOptimize(left.Image().Bits());
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) *
                            std::int64_t(simulation.KeptTrails().PointCount()));
}

} // namespace

BENCHMARK(RepaintWithKeptTrails)->Arg(3)->Arg(9999)->Unit(benchmark::kMillisecond);
