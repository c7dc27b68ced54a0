// The document's energy sampler: its samples, taken on the pool, are those the energy series would
// take here; it takes none of a message it has sampled, drops one of bodies replaced meanwhile and
// samples new bodies at once, and waits the spacing before the sample of the next message.
#include "window_document/energy_sampler.h"

#include "simulation/simulation.h"
#include "tests/model/test_bodies.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <chrono>
#include <thread>

namespace {

CKBodyList Pair(double speed) {
    CKBodyList list(2);
    list.bodies[0] = MakeBody(1, {-1, 0, 0}, {0, -speed, 0});
    list.bodies[1] = MakeBody(1, {1, 0, 0}, {0, speed, 0});
    return list;
}

class EnergySampler : public testing::Test {
protected:
    EnergySampler() { simulation.SetBodies(Pair(0.5)); }

    // Lets the sample out come back; false when it has not within a minute, however busy the machine.
    bool WaitForSample() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (sampler.Out() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            QCoreApplication::processEvents();
        }
        return !sampler.Out();
    }

    // The sample that the series takes of the simulation on this thread.
    CKEnergySample SampleHere() const {
        return CKEnergySeries::Measure(simulation.current, simulation.Messages(),
                                       CKEnergyCheck(ComputeEnergy(simulation.initial)));
    }

    int argc = 1;
    char name[8] = "sampler";
    char* argv[1] = {name};
    QCoreApplication application{argc, argv};
    CKSimulation simulation;
    CKEnergySampler sampler{simulation};
};

TEST_F(EnergySampler, SamplesOffThisThreadAsTheSeriesWouldAndNotTheSameMessageTwice) {
    EXPECT_EQ(sampler.Latest(), nullptr);
    simulation.Tick(nullptr, nullptr);
    sampler.Poll();
    EXPECT_TRUE(sampler.Out());
    ASSERT_TRUE(WaitForSample());
    const CKEnergyReading* reading = sampler.Latest();
    ASSERT_NE(reading, nullptr);
    EXPECT_EQ(reading->generation, simulation.BodiesGeneration());
    EXPECT_EQ(reading->check.InitialTotal(), ComputeEnergy(simulation.initial).total);
    EXPECT_EQ(reading->sample.messages, 1u);
    EXPECT_EQ(reading->sample.row, SampleHere().row);

    std::this_thread::sleep_for(CKEnergySampler::kMinimumSpacing);
    sampler.Poll();
    EXPECT_FALSE(sampler.Out()) << "the latest sample is of this message";
}

TEST_F(EnergySampler, DropsASampleOfReplacedBodiesAndSamplesNewOnesAtOnce) {
    sampler.Poll();
    simulation.SetBodies(Pair(0.25));
    ASSERT_TRUE(WaitForSample());
    EXPECT_EQ(sampler.Latest(), nullptr);
    sampler.Poll();
    ASSERT_TRUE(WaitForSample());
    simulation.SetBodies(Pair(0.5));
    sampler.Poll();
    EXPECT_TRUE(sampler.Out()) << "new bodies do not wait for the spacing";
    ASSERT_TRUE(WaitForSample());
    ASSERT_NE(sampler.Latest(), nullptr);
    EXPECT_EQ(sampler.Latest()->sample.row, SampleHere().row);
}

TEST_F(EnergySampler, WaitsTheSpacingBeforeTheNextMessagesSample) {
    sampler.Poll();
    ASSERT_TRUE(WaitForSample());
    simulation.Tick(nullptr, nullptr);
    sampler.Poll();
    EXPECT_FALSE(sampler.Out());
    EXPECT_EQ(sampler.Latest()->sample.messages, 0u);
    std::this_thread::sleep_for(CKEnergySampler::kMinimumSpacing);
    sampler.Poll();
    EXPECT_TRUE(sampler.Out());
    ASSERT_TRUE(WaitForSample());
    EXPECT_EQ(sampler.Latest()->sample.messages, 1u);
}

} // namespace
