// Picking the body under the pointer: the nearest drawn dot within six pixels of the position, in
// the eye's own view, never the centre of mass or an undrawn marker; and the picked body's facts.
#include "simulation/body_pick.h"
#include "simulation/simulation.h"

#include <gtest/gtest.h>

namespace {

// Three bodies whose left-eye dots were last drawn with their upper-left pixels at the points.
void DrawnAt(CKSimulation& simulation, POINT a, POINT b, POINT c) {
    simulation.SetBodies(CKBodyList(3));
    simulation.drawCenterOfMass = true;
    simulation.leftColors.markers[0].lastPoint = a;
    simulation.leftColors.markers[1].lastPoint = b;
    simulation.leftColors.markers[2].lastPoint = c;
}

TEST(BodyPick, TheNearestDrawnDotWithinSixPixels) {
    CKSimulation simulation;
    DrawnAt(simulation, POINT{10, 10}, POINT{20, 10}, POINT{kNoPoint, 0});
    simulation.leftColors.markers[3].lastPoint = POINT{40, 40}; // the centre of mass
    const struct {
        const char* name;
        CKVector2 pixel;
        std::optional<std::size_t> body;
    } cases[] = {
        {"on the first dot's centre", {11, 11}, 0},
        {"six pixels from it", {11, 17}, 0},
        {"just over six", {11, 17.01}, std::nullopt},
        {"nearer the second", {16.5, 11}, 1},
        {"halfway between: the first", {16, 11}, 0},
        {"on the centre of mass", {41, 41}, std::nullopt},
        {"where an undrawn body's marker would be", {1, 1}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DrawnBodyNear(simulation, Eye::Left, c.pixel), c.body) << c.name;
    // Each view picks by its own dots: the right eye's markers were never drawn.
    EXPECT_EQ(DrawnBodyNear(simulation, Eye::Right, {11, 11}), std::nullopt);
}

TEST(BodyPick, APaintedViewPicksTheBodyItDrew) {
    CKSimulation simulation;
    CKBodyList list(2);
    list.bodies[0].SetPosition(CKVector3(-0.5, 0.25, 0));
    list.bodies[1].SetPosition(CKVector3(0.5, -0.25, 0));
    simulation.SetBodies(list);
    simulation.screen.SetViewSize(200, 100);
    CPixelImage image(200, 100);
    CImageDC dc(image);
    simulation.DrawAll(dc, Eye::Right);
    const CKVector2 p = simulation.ProjectBody(list.bodies[1].position, std::nullopt, Eye::Right);
    EXPECT_EQ(DrawnBodyNear(simulation, Eye::Right, p), 1u);
}

TEST(BodyPick, FactsOfTheBody) {
    CKSimulation simulation;
    CKBodyList list(2);
    list.bodies[0].mass = 3;
    list.bodies[0].SetPosition(CKVector3(4, 0, 0));
    list.bodies[0].SetVelocity(CKVector3(0, 3, 4));
    list.bodies[1].mass = 1;
    list.bodies[1].SetPosition(CKVector3(-4, 0, 0));
    simulation.SetBodies(list);
    const CKBodyFacts facts = BodyFacts(simulation, 0);
    EXPECT_EQ(facts.number, 1u);
    EXPECT_EQ(facts.mass, 3.0);
    EXPECT_EQ(facts.position.x, 4.0);
    EXPECT_EQ(facts.velocity.z, 4.0);
    EXPECT_EQ(facts.speed, 5.0);
    EXPECT_EQ(facts.distanceFromCentre, 2.0); // the centre of mass is at x = 2
    EXPECT_EQ(BodyFacts(simulation, 1).number, 2u);
}

} // namespace
