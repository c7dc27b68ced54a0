// The energy graph's samples: one per message, none twice, bounded with the older ones thinned
// evenly, and started again by a reset or new bodies.
#include "fake_window.h"
#include "model/report_row.h"
#include "simulation/energy_series.h"
#include "simulation/simulation.h"

#include <gtest/gtest.h>

namespace {

// Two bodies circling each other, ticked in place as the batch mode ticks.
struct Binary {
    Binary() {
        CKBodyList list(2);
        list.bodies[0].SetPosition({-0.5, 0, 0});
        list.bodies[1].SetPosition({0.5, 0, 0});
        list.bodies[0].SetVelocity({0, -0.5, 0});
        list.bodies[1].SetVelocity({0, 0.5, 0});
        simulation.SetBodies(list);
    }
    void Message() { simulation.Tick(&left, &right); }

    FakeWindow frame;
    FakeWindow left;
    FakeWindow right;
    CKSimulation simulation;
};

} // namespace

TEST(EnergySeries, SamplesEachMessageOnceFromTheInstalledEnergy) {
    Binary run;
    CKEnergySeries series;
    ASSERT_TRUE(series.Sample(run.simulation));
    EXPECT_TRUE(series.Restarted());
    EXPECT_FALSE(series.Sample(run.simulation)); // the same message again
    run.Message();                               // the first message only sets the clock's target
    run.Message();
    ASSERT_TRUE(series.Sample(run.simulation));
    EXPECT_FALSE(series.Restarted());

    ASSERT_EQ(series.Samples().size(), 2u);
    const CKEnergySample& first = series.Samples().front();
    const CKEnergySample& second = series.Samples().back();
    EXPECT_EQ(first.messages, 0u);
    EXPECT_EQ(second.messages, 2u);
    EXPECT_GT(second.time, first.time);
    EXPECT_LT(first.energy.potential, 0.0);
    EXPECT_EQ(first.energy.total, first.energy.kinetic + first.energy.potential);
    EXPECT_EQ(first.change, 0.0);
    ASSERT_TRUE(second.change);
    EXPECT_NE(*second.change, 0.0);
    const CKEnergy now = ComputeEnergy(run.simulation.current);
    EXPECT_EQ(second.row, ReportRow(2, run.simulation.current, now, second.change));
    EXPECT_EQ(series.Csv(), std::string(ReportHeader()) + "\n" + first.row + "\n" + second.row + "\n");
}

TEST(EnergySeries, KeepsAtMostTheBoundWithTheOlderSamplesThinnedEvenly) {
    Binary run;
    CKEnergySeries series;
    const std::size_t taken = CKEnergySeries::kMaxSamples * 2 + 3;
    for (std::size_t i = 0; i < taken; ++i) {
        series.Sample(run.simulation);
        run.Message();
        ASSERT_LE(series.Samples().size(), CKEnergySeries::kMaxSamples);
    }
    const auto& samples = series.Samples();
    EXPECT_EQ(samples.front().messages, 0u);
    EXPECT_EQ(samples.back().messages, taken - 1); // the newest is always kept
    // Two thinnings: every kept sample but the newest is 4 messages after the one before.
    for (std::size_t i = 0; i + 1 < samples.size(); ++i)
        ASSERT_EQ(samples[i].messages, 4 * i) << i;
}

TEST(EnergySeries, AResetOrNewBodiesStartAgain) {
    Binary run;
    CKEnergySeries series;
    for (int i = 0; i < 5; ++i) {
        series.Sample(run.simulation);
        run.Message();
    }
    const std::string firstRow = series.Samples().front().row;

    run.simulation.SetBodies(run.simulation.initial); // what Reset does
    ASSERT_TRUE(series.Sample(run.simulation));
    EXPECT_TRUE(series.Restarted());
    ASSERT_EQ(series.Samples().size(), 1u);
    EXPECT_EQ(series.Samples()[0].row, firstRow);

    CKBodyList heavier = run.simulation.initial;
    heavier.bodies[0].mass = 3.0;
    run.simulation.SetBodies(heavier);
    ASSERT_TRUE(series.Sample(run.simulation));
    ASSERT_EQ(series.Samples().size(), 1u);
    EXPECT_EQ(series.Samples()[0].change, 0.0); // measured from the new bodies
    EXPECT_NE(series.Samples()[0].row, firstRow);
}
