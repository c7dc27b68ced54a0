// Random vectors, masses, bodies and body lists from the program's generator.
#include "model/random_bodies.h"

#include "model/body_list.h"
#include "model/random.h"

CKVector3 RandomVector(double scale) {
    CKRandom& random = TheRandom();
    const double z = random.NextNormal();
    const double y = random.NextNormal();
    const double x = random.NextNormal();
    return CKVector3(x, y, z) * scale;
}

CKReal RandomMass(double scale) {
    const double d = TheRandom().NextNormal() * scale;
    return CKReal(d >= 0 ? d : -d);
}

CKBody RandomBody(double massScale, double positionScale, double velocityScale) {
    CKBody body;
    body.mass = RandomMass(massScale);
    body.SetPosition(RandomVector(positionScale));
    body.SetVelocity(RandomVector(velocityScale));
    return body;
}

// A fresh system of n bodies whose current bodies are drawn in index order; work and rates stay
// default until the list is applied and ResetRun makes work equal to bodies.
CKBodyList::CKBodyList(UINT n, double massScale, double positionScale, double velocityScale) : CKBodyList(n) {
    for (UINT i = 0; i < count; ++i)
        bodies[i] = RandomBody(massScale, positionScale, velocityScale);
}
