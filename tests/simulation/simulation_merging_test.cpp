// A run that merges bodies on contact: the colour tables and the fixed display follow the merges,
// in the tick in place and in a tick computed as a job, and reset brings the bodies and their
// colours back.
#include "fake_window.h"
#include "simulation/settings_commands.h"
#include "simulation/simulation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Four bodies of radius 1 at rest, colours 1 to 4: bodies 1 and 3 touch from the start.
CKSimulation& Prepare(CKSimulation& simulation) {
    CKBodyList list(4);
    const double xs[] = {-20, 0, 20, 1.5};
    for (UINT i = 0; i < 4; ++i) {
        list.bodies[i].SetPosition({xs[i], 0, 0});
        list.bodies[i].SetDensity(CKReal(3 / (4 * std::acos(-1.0))));
    }
    list.mergeOnContact = true;
    simulation.SetBodies(list);
    for (std::uint32_t k = 0; k < 5; ++k)
        simulation.leftColors.markers[k].color = simulation.rightColors.markers[k].color = k + 1;
    simulation.fixedIndex = 2;
    return simulation;
}

std::vector<COLORREF> Colors(const CKColorTable& table) {
    std::vector<COLORREF> colors;
    for (std::uint32_t k = 0; k < table.count; ++k)
        colors.push_back(table.markers[k].color);
    return colors;
}

void ExpectMerged(const CKSimulation& simulation) {
    EXPECT_EQ(simulation.current.count, 3u);
    EXPECT_EQ(simulation.initial.count, 4u);
    EXPECT_EQ(simulation.current.bodies[1].mass.value, 2.0);
    // Body 3 left: its marker went, the centre of mass's (5) is last again.
    EXPECT_EQ(Colors(simulation.leftColors), (std::vector<COLORREF>{1, 2, 3, 5}));
    EXPECT_EQ(Colors(simulation.rightColors), (std::vector<COLORREF>{1, 2, 3, 5}));
    EXPECT_EQ(simulation.fixedIndex, 2); // before the body that left: unchanged
}

} // namespace

TEST(SimulationMerging, TablesFollowTheMergesOfATickInPlace) {
    CKSimulation simulation;
    Prepare(simulation);
    FakeWindow left, right;
    simulation.DrawAll(*left.GetDC(), Eye::Left);
    simulation.Tick(&left, &right);
    ExpectMerged(simulation);
    simulation.SetBodies(simulation.initial); // reset
    EXPECT_EQ(simulation.current.count, 4u);
    EXPECT_EQ(Colors(simulation.leftColors), (std::vector<COLORREF>{1, 2, 3, 4, 5}));
    EXPECT_EQ(simulation.current.lostEnergy, 0.0);
}

// Without trails, the dot of a body that merged away is painted over by the next drawing pass; with
// trails it stays, as the trail of that body.
TEST(SimulationMerging, TheDotOfABodyThatLeftIsErasedUnlessItLeavesATrail) {
    for (const bool trail : {false, true}) {
        SCOPED_TRACE(trail ? "trail" : "no trail");
        CKSimulation simulation;
        CKBodyList list(2);
        list.bodies[0].SetPosition({-0.5, 0, 0});
        list.bodies[1].SetPosition({0.5, 0, 0});
        for (UINT i = 0; i < 2; ++i)
            list.bodies[i].SetDensity(CKReal(1.0)); // radius 0.62: they touch
        list.mergeOnContact = true;
        simulation.SetBodies(list);
        simulation.screen.SetViewSize(200, 150);
        simulation.leftColors.SetTrail(trail);
        simulation.rightColors.SetTrail(trail);
        FakeWindow left(200, 150), right(200, 150);
        CDC* dc = left.GetDC();
        simulation.DrawAll(*dc, Eye::Left);
        left.ReleaseDC(dc);
        const POINT gone = simulation.leftColors.markers[1].lastPoint;
        ASSERT_NE(gone.x, kNoPoint);
        const COLORREF background = simulation.leftColors.background;
        ASSERT_NE(left.Image().GetPixel(gone.x, gone.y), background);
        simulation.Tick(&left, &right);
        ASSERT_EQ(simulation.current.count, 1u);
        EXPECT_EQ(left.Image().GetPixel(gone.x, gone.y) == background, !trail);
    }
}

TEST(SimulationMerging, TablesFollowTheMergesOfATickJob) {
    CKSimulation simulation;
    Prepare(simulation);
    const auto job = simulation.BeginTick();
    job->Compute();
    ASSERT_TRUE(simulation.FinishTick(*job, nullptr, nullptr));
    ExpectMerged(simulation);
}

TEST(SimulationMerging, TheFixedBodyFollowsItsIndex) {
    const struct {
        std::int32_t before;
        std::int32_t after;
    } cases[] = {{3, 1}, {1, 1}, {FixCenterOfMass, FixCenterOfMass}, {FixNone, FixNone}, {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        CKSimulation simulation;
        Prepare(simulation).fixedIndex = c.before;
        simulation.Tick(nullptr, nullptr);
        EXPECT_EQ(simulation.fixedIndex, c.after);
    }
}

TEST(SimulationMerging, WithoutMergingNothingLeaves) {
    CKSimulation simulation;
    Prepare(simulation);
    CKBodyList list(simulation.current);
    list.mergeOnContact = false;
    simulation.SetBodies(list);
    simulation.Tick(nullptr, nullptr);
    EXPECT_EQ(simulation.current.count, 4u);
    EXPECT_EQ(simulation.leftColors.count, 5u);
}

// The physics dialog can be used while a tick is still out (paused with a job being computed): the
// job comes back with the bodies it took, and the physics set meanwhile stays in force.
TEST(SimulationMerging, PhysicsSetWhileATickIsOutStaysInForce) {
    CKSimulation simulation;
    Prepare(simulation);
    const auto job = simulation.BeginTick();
    ApplyPhysics(simulation, {0.5, false});
    job->Compute();
    ASSERT_TRUE(simulation.FinishTick(*job, nullptr, nullptr));
    EXPECT_EQ(simulation.current.softening, 0.5);
    EXPECT_FALSE(simulation.current.mergeOnContact);
    EXPECT_EQ(simulation.initial.softening, 0.5);
}
