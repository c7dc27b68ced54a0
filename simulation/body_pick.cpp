// The body under the pointer and its facts.
#include "simulation/body_pick.h"

#include "simulation/simulation.h"

// Picking works from the pixels stored when the dots were last drawn, so it needs no projection of
// its own and finds no body whose marker has no drawn point. The index it returns counts into the
// current bodies, which is also where the facts are read.
std::optional<std::size_t> DrawnBodyNear(const CKSimulation& simulation, Eye eye, const CKVector2& pixel) {
    const CKColorTable& table = eye == Eye::Left ? simulation.leftColors : simulation.rightColors;
    // The table has one marker more than there are bodies, so the smaller count leaves out the
    // centre of mass.
    const std::size_t count = std::min<std::size_t>(simulation.current.count, table.count);
    std::optional<std::size_t> nearest;
    double nearestSquared = kPickRadius * kPickRadius;
    for (std::size_t i = 0; i < count; ++i) {
        const POINT at = table.markers[i].lastPoint;
        if (at.x == kNoPoint)
            continue;
        // A dot covers the 2 x 2 pixels from its upper-left one, so its centre is one pixel in.
        const double dx = double(at.x) + 1.0 - pixel.x;
        const double dy = double(at.y) + 1.0 - pixel.y;
        const double squared = dx * dx + dy * dy;
        // A dot exactly 6 pixels away (36 squared) still counts, while the strict second test
        // keeps the earlier of two equal ones.
        if (squared <= nearestSquared && (!nearest || squared < nearestSquared)) {
            nearest = i;
            nearestSquared = squared;
        }
    }
    return nearest;
}

CKBodyFacts BodyFacts(const CKSimulation& simulation, std::size_t index) {
    const CKBody& body = simulation.current.bodies[index];
    return {
        index + 1,     body.mass.value,        body.position,
        body.velocity, body.velocity.Length(), (body.position - simulation.current.CentreOfMass()).Length()};
}
