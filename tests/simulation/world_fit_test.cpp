// Fitting the world rectangle to the bodies: centred on their lateral extent for the viewing axis, a
// tenth of the extent added on each side, at the views' aspect ratio, from the fixed display's point.
#include "simulation/settings_commands.h"
#include "simulation/simulation.h"
#include "simulation/world_fit.h"

#include <gtest/gtest.h>

namespace {

// Bodies at the positions, in a simulation whose views are 200 x 100 pixels.
void Place(CKSimulation& simulation, std::initializer_list<CKVector3> positions) {
    CKBodyList list(UINT(positions.size()));
    UINT i = 0;
    for (const CKVector3& p : positions)
        list.bodies[i++].SetPosition(p);
    simulation.SetBodies(list);
    simulation.screen.SetViewSize(200, 100);
}

void ExpectWorld(const CKSimulation& simulation, const CKRealRect& expected) {
    const CKRealRect& w = simulation.screen.world;
    EXPECT_DOUBLE_EQ(w.left, expected.left);
    EXPECT_DOUBLE_EQ(w.top, expected.top);
    EXPECT_DOUBLE_EQ(w.right, expected.right);
    EXPECT_DOUBLE_EQ(w.bottom, expected.bottom);
}

} // namespace

TEST(WorldFit, HoldsEveryBodyAtTheViewsAspect) {
    const struct {
        const char* label;
        std::int32_t axis;
        CKRealRect expected;
    } cases[] = {
        // Along z the lateral coordinates are x (extent 0..10) and y (-1..1): the width decides.
        {"along z, wide", CKScreen::AxisZ, {-1, -3, 11, 3}},
        // Along x they are y (-1..1) and z (-20..0): the height decides, the width follows the aspect.
        {"along x, tall", CKScreen::AxisX, {-24, -22, 24, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        CKSimulation simulation;
        Place(simulation, {{0, -1, -20}, {10, 1, 0}});
        simulation.screen.mode = c.axis;
        FitWorldToBodies(simulation);
        ExpectWorld(simulation, c.expected);
        // What the views show is the world itself: no body outside the mapped rectangle.
        EXPECT_DOUBLE_EQ(simulation.screen.mapping.from.top, c.expected.top);
    }
}

TEST(WorldFit, FitsTheBodiesAsTheFixedDisplaySeesThem) {
    CKSimulation simulation;
    Place(simulation, {{100, 50, 0}, {110, 50, 0}});
    CKDrawMode mode = DrawModeOf(simulation);
    mode.fixedIndex = 0; // the first body stays at the origin of the views
    ApplyDrawMode(simulation, mode);
    FitWorldToBodies(simulation);
    ExpectWorld(simulation, {-1, -3, 11, 3});
}

TEST(WorldFit, KeepsTheWorldWithoutAnExtent) {
    const struct {
        const char* label;
        std::initializer_list<CKVector3> positions;
    } cases[] = {
        {"one body", {{5, 5, 5}}},
        {"two at one lateral point", {{3, 4, 0}, {3, 4, 9}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        CKSimulation simulation;
        Place(simulation, c.positions);
        FitWorldToBodies(simulation);
        ExpectWorld(simulation, {-1, -1, 1, 1});
    }
}
