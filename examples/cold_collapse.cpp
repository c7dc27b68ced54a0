// A cold collapse: two hundred equal bodies at rest, spread evenly through a sphere, fall together
// under their own gravity, pass through the centre and rebound as a hot cloud.
//
// A uniform sphere of density ρ collapses in the free-fall time t = sqrt(3π / (32 G ρ)), that is
// π/2 sqrt(R³ / (2 G M)) for radius R and mass M; the mass is chosen so that this takes
// kCollapseTicks ticks. The positions come from the program's own generator with a fixed seed,
// uniform in the cube around the sphere and drawn again when outside it or nearer than kSpacing to
// a body already placed (pairs much closer than the average spacing would fall into each other long
// before the cloud does). Colours run from white at the centre to red at the edge, so that the
// rebound shows how the layers mix.
//
// At the bounce the bodies crowd through the centre, and point masses passing there get kicks that
// a fixed step cannot follow (their total energy changes sign before the picture is drawn). The
// forces are softened over kSoftening, a sixteenth of the spacing: it leaves the fall as it was and
// keeps the energy within 1e-4 of itself through the bounce.
#include "examples/example_documents.h"
#include "examples/example_random.h"
#include "examples/example_scene.h"

#include <numbers>

namespace {

constexpr int kBodies = 200;
constexpr double kRadius = 100.0;
constexpr double kSpacing = 16.0;
constexpr double kCollapseTicks = 200.0;
constexpr std::uint32_t kSeed = 1;
constexpr double kSoftening = 1.0;

COLORREF ColorAt(double fraction) { // 0 at the centre, 1 at the edge
    const auto channel = [fraction](double centre, double edge) {
        return BYTE(centre + (edge - centre) * fraction + 0.5);
    };
    return RGB(channel(255, 255), channel(255, 48), channel(255, 32));
}

} // namespace

void MakeColdCollapse(CKSimulation& simulation) {
    const double t = kCollapseTicks * kTickTime;
    const double pi = std::numbers::pi;
    const double total = pi * pi * kRadius * kRadius * kRadius / (8.0 * t * t);
    const std::vector<CKVector3> points = SpreadInSphere(kSeed, kBodies, kRadius, kSpacing);
    std::vector<ExampleBody> bodies;
    for (const CKVector3& p : points)
        bodies.push_back({total / kBodies, p, CKVector3(), ColorAt(p.Length() / kRadius)});
    MoveToCentreOfMass(bodies);
    Compose(simulation, bodies, {CKRealRect(-200.0, -150.0, 200.0, 150.0), 400.0, 25.0}, {}, kSoftening);
}
