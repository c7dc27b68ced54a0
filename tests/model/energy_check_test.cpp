// The energy of a list and the drift check that the batch mode and the window's readouts share.
#include "model/body_list.h"
#include "model/energy_check.h"
#include "test_bodies.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Two bodies of mass 1 at (±1, 0, 0) circling each other: kinetic 0.25, potential −0.5.
CKBodyList CircularPair() {
    CKBodyList list(2);
    list.bodies[0] = MakeBody(1, {-1, 0, 0}, {0, -0.5, 0});
    list.bodies[1] = MakeBody(1, {1, 0, 0}, {0, 0.5, 0});
    return list;
}

TEST(EnergyCheck, EnergiesOfACircularPair) {
    CKBodyList list = CircularPair();
    list.lostEnergy = 0.125;
    const CKEnergy energy = ComputeEnergy(list);
    EXPECT_EQ(energy.kinetic, 0.25);
    EXPECT_EQ(energy.potential, -0.5);
    EXPECT_EQ(energy.total, -0.25);
    EXPECT_EQ(energy.lost, 0.125);
}

TEST(EnergyCheck, SofteningLengthensEveryPairsDistance) {
    CKBodyList list = CircularPair();
    list.softening = std::sqrt(5.0); // r² + ε² = 4 + 5 = 9
    EXPECT_EQ(ComputeEnergy(list).potential, -1.0 / 3);
    list.bodies[1].position = list.bodies[0].position; // coincident: no longer left out
    EXPECT_EQ(ComputeEnergy(list).potential, -1.0 / std::sqrt(5.0));
}

TEST(EnergyCheck, ChangeCountsTheLostEnergyAndNeedsAnInitialTotal) {
    CKEnergy energy{0.0, 0.0, -0.2, -0.05};
    EXPECT_EQ(RelativeEnergyChange(energy, -0.25), 0.0);
    energy.lost = 0.0;
    EXPECT_DOUBLE_EQ(*RelativeEnergyChange(energy, -0.25), 0.2);
    EXPECT_FALSE(RelativeEnergyChange(energy, 0.0).has_value());
}

TEST(EnergyCheck, WarnsOnceWhenTheChangeFirstPassesTheThreshold) {
    CKEnergyCheck check(CKEnergy{0.0, 0.0, -1.0, 0.0});
    EXPECT_FALSE(check.FirstDrift({0.0, 0.0, -1.0 + 0.5 * kEnergyWarningThreshold, 0.0}));
    EXPECT_FALSE(check.FirstDrift({0.0, 0.0, -1.0 - kEnergyWarningThreshold, 0.0})); // not past it
    const auto drift = check.FirstDrift({0.0, 0.0, -1.0 - 2 * kEnergyWarningThreshold, 0.0});
    ASSERT_TRUE(drift);
    EXPECT_DOUBLE_EQ(*drift, -2 * kEnergyWarningThreshold);
    EXPECT_FALSE(check.FirstDrift({0.0, 0.0, 5.0, 0.0}));
}

TEST(EnergyCheck, AnEnergyThatIsNoNumberIsADrift) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(IsEnergyDrift(nan));
    EXPECT_TRUE(IsEnergyDrift(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(IsEnergyDrift(std::nullopt));
    CKEnergyCheck zero(CKEnergy{});
    EXPECT_FALSE(zero.FirstDrift({0.0, 0.0, 1.0, 0.0})); // no initial total, no relative change
}

} // namespace
