// Merging on contact: which bodies become one and in what order, what the merged body is, and what
// a run of merges keeps: the mass exactly, the momentum to rounding, E + lost.
#include "model/body_list.h"
#include "model/body_merging.h"
#include "model/energy_check.h"
#include "test_bodies.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

// Density 3 / (4π): a body of mass m has volume 4π m / 3, radius m^(1/3), so a body of mass 1 has radius 1.
const double kUnitRadiusDensity = 3 / (4 * std::acos(-1.0));

CKBodyList ListAt(std::initializer_list<double> xs) {
    CKBodyList list(UINT(xs.size()));
    UINT i = 0;
    for (double x : xs)
        list.bodies[i++] = MakeBody(1, {x, 0, 0}, {0, 0, 0}, kUnitRadiusDensity);
    list.ResetRun();
    return list;
}

std::vector<std::pair<UINT, UINT>> Pairs(const std::vector<CKMerge>& merges) {
    std::vector<std::pair<UINT, UINT>> pairs;
    for (const CKMerge& m : merges)
        pairs.emplace_back(m.into, m.removed);
    return pairs;
}

} // namespace

TEST(BodyMerging, ScansAscendingAndGoesOnWithTheMergedBody) {
    const struct {
        const char* name;
        std::initializer_list<double> xs;
        std::vector<std::pair<UINT, UINT>> merges;
        UINT left;
    } cases[] = {
        {"nothing touches", {0, 2.5, 5}, {}, 3},
        {"touching at exactly the sum of the radii", {0, 2}, {{0, 1}}, 1},
        {"a later pair", {-10, 0, 1.5}, {{1, 2}}, 2},
        // 0 and 2 touch; 1, between them in the list, is far away and moves down to index 1.
        {"a pair with a body between in the list", {0, 50, 1.9}, {{0, 2}}, 2},
        // 0 and 1 merge at 1 with radius 2^(1/3) ≈ 1.26, which reaches 3.2 (radius 1): the body that
        // was index 2 is now index 1 and merges into the new body, not into body 1 as it was.
        {"the merged body reaches the next", {0, 2, 3.2}, {{0, 1}, {0, 1}}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CKBodyList list = ListAt(c.xs);
        EXPECT_EQ(Pairs(MergeTouchingBodies(list)), c.merges);
        EXPECT_EQ(list.count, c.left);
    }
}

TEST(BodyMerging, TheMergedBodyWeighsByMassAndAddsTheVolumes) {
    CKBodyList list(3);
    list.bodies[0] = MakeBody(1, {0, 0, 0}, {3, 0, 0}, 2);
    list.bodies[1] = MakeBody(9, {10, 0, 0}, {0, 0, 0}, 1); // far away: stays, and moves down
    list.bodies[2] = MakeBody(3, {0.5, 0.25, 0}, {-1, 0, 1}, 4);
    list.ResetRun();
    list.time = 7;
    ASSERT_EQ(MergeTouchingBodies(list).size(), 1u);
    ASSERT_EQ(list.count, 2u);
    EXPECT_TRUE(SameBody(list.bodies[0], MakeBody(4, {(0 * 1 + 0.5 * 3) / 4.0, (0 * 1 + 0.25 * 3) / 4.0, 0},
                                                  {(3 * 1 + -1 * 3) / 4.0, 0, 3 / 4.0}, 4 / (0.5 + 0.75))));
    EXPECT_TRUE(SameBody(list.bodies[1], MakeBody(9, {10, 0, 0}, {0, 0, 0}, 1)));
    for (UINT i = 0; i < list.count; ++i)
        EXPECT_TRUE(SameBody(list.work[i], list.bodies[i])); // ready for the next tick
    EXPECT_EQ(list.time, 7.0);
}

TEST(BodyMerging, HeadOnBodiesBecomeOneInARun) {
    CKBodyList list(2);
    list.bodies[0] = MakeBody(1, {-5, 0, 0}, {1, 0, 0}, kUnitRadiusDensity);
    list.bodies[1] = MakeBody(1, {5, 0, 0}, {-1, 0, 0}, kUnitRadiusDensity);
    list.mergeOnContact = true;
    list.ResetRun();
    double beforeMerge = 0;
    for (int tick = 0; tick < 40 && list.count == 2; ++tick) {
        list.Tick();
        beforeMerge = ComputeEnergy(list).total;
        MergeTouchingBodies(list);
    }
    ASSERT_EQ(list.count, 1u);
    EXPECT_EQ(list.bodies[0].mass.value, 2.0);
    EXPECT_NEAR(list.bodies[0].position.x, 0.0, 1e-12);
    EXPECT_NEAR(list.bodies[0].velocity.x, 0.0, 1e-12);
    // All the energy went into the merge: a body at rest has none left.
    EXPECT_EQ(ComputeEnergy(list).total, 0.0);
    EXPECT_EQ(list.lostEnergy, beforeMerge);
}

TEST(BodyMerging, ACrowdKeepsItsMassExactlyAndItsMomentumToRounding) {
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> position(-4, 4), velocity(-1, 1);
    std::uniform_int_distribution<int> mass(1, 8); // whole masses: every sum of them is exact
    CKBodyList list(200);
    double totalMass = 0;
    double momentumSize = 0;
    for (UINT i = 0; i < list.count; ++i) {
        list.bodies[i] = MakeBody(mass(random), {position(random), position(random), position(random)},
                                  {velocity(random), velocity(random), velocity(random)}, 0.5);
        totalMass += list.bodies[i].mass.value;
        momentumSize += list.bodies[i].Momentum().Length();
    }
    list.ResetRun();
    const CKVector3 momentum = list.TotalMomentum();
    const CKEnergy before = ComputeEnergy(list);
    const std::size_t merges = MergeTouchingBodies(list).size();
    ASSERT_GT(merges, 100u);
    EXPECT_EQ(list.count, 200u - merges);
    double massAfter = 0;
    for (UINT i = 0; i < list.count; ++i)
        massAfter += list.bodies[i].mass.value;
    EXPECT_EQ(massAfter, totalMass);
    EXPECT_LT((list.TotalMomentum() - momentum).Length(), 1e-12 * momentumSize);
    const CKEnergy after = ComputeEnergy(list);
    EXPECT_NEAR(after.total + after.lost, before.total, 1e-12 * std::fabs(before.potential));
}
