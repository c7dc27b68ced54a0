// Lagrange's solution of the three-body problem (1772): three masses on the corners of an
// equilateral triangle that turns rigidly about their centre of mass. For equal masses m and side s
// each body is pulled toward the centre by sqrt(3) G m / s², which keeps it on a circle of radius
// s / sqrt(3) when the triangle turns with ω² = 3 G m / s³, so at speed sqrt(G m / s).
//
// Routh's criterion (1875) says the triangle is stable only when 27 (m1 m2 + m2 m3 + m3 m1) is less
// than (m1 + m2 + m3)²; equal masses give 81 against 9, so it is unstable: a small push on one body
// grows until the triangle breaks up after some turns and the three fall into a tangle.
// Masses are chosen for a turn of kTurnTicks ticks at side kSide: m = ω² s³ / 3.
#include "examples/example_documents.h"
#include "examples/example_scene.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kSide = 10.0;
constexpr double kTurnTicks = 200.0;
constexpr double kPush = 1.0e-6; // relative change of one body's speed that starts the breakup

} // namespace

void MakeLagrangeTriangle(CKSimulation& simulation) {
    const double omega = 2.0 * std::numbers::pi / (kTurnTicks * kTickTime);
    const double mass = omega * omega * kSide * kSide * kSide / 3.0;
    const double radius = kSide / std::sqrt(3.0);
    const double speed = std::sqrt(mass / kSide);
    // The corners at 90°, 210° and 330°; each moves at right angles to its radius, all
    // turning the same way.
    const double c = std::sqrt(3.0) * 0.5;
    const CKVector3 corners[] = {{0.0, 1.0, 0.0}, {-c, -0.5, 0.0}, {c, -0.5, 0.0}};
    const COLORREF colors[] = {RGB(255, 200, 64), RGB(64, 224, 255), RGB(255, 96, 208)};
    std::vector<ExampleBody> bodies;
    for (int i = 0; i < 3; ++i) {
        const CKVector3& u = corners[i];
        bodies.push_back({mass, u * radius, CKVector3(-u.y, u.x, 0.0) * speed, colors[i]});
    }
    bodies[0].velocity *= 1.0 + kPush;
    MoveToCentreOfMass(bodies);
    TiltTowardViewer(bodies);
    Compose(simulation, bodies, {CKRealRect(-18.0, -13.5, 18.0, 13.5), 70.0, 4.0});
}
