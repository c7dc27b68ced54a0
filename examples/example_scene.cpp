// Bodies, colours, view and pace put together into an example's simulation.
#include "examples/example_scene.h"

namespace {

constexpr COLORREF kBackground = RGB(0, 0, 0);
constexpr COLORREF kCentreOfMassColor = RGB(128, 128, 128);

void Paint(CKColorTable& table, const std::vector<ExampleBody>& bodies) {
    for (std::size_t i = 0; i < bodies.size(); ++i)
        table.markers[i].color = bodies[i].color;
    // Writes one marker past the bodies' own, for the centre of mass, so the table must already
    // hold bodies.size() + 1 markers.
    table.markers[bodies.size()].color = kCentreOfMassColor;
    table.background = kBackground;
    table.SetTrail(true);
}

} // namespace

// The sums are finished before any body moves, since each shift needs the totals of the whole set.
// The total mass must not be zero, as both sums are divided by it. Masses 3 and 1 at x = 0 and 4
// give a moment of 4 and a centre at 1, so the bodies end at -1 and 3.
void MoveToCentreOfMass(std::vector<ExampleBody>& bodies) {
    double mass = 0.0;
    CKVector3 moment;
    CKVector3 momentum;
    for (const ExampleBody& body : bodies) {
        mass += body.mass;
        moment += body.position * body.mass;
        momentum += body.velocity * body.mass;
    }
    const CKVector3 centre = moment * (1.0 / mass);
    const CKVector3 drift = momentum * (1.0 / mass);
    for (ExampleBody& body : bodies) {
        body.position -= centre;
        body.velocity -= drift;
    }
}

void TiltTowardViewer(std::vector<ExampleBody>& bodies) {
    // Because 0.8² + 0.6² = 1, lengths and speeds are kept: (0, 10, 0) becomes (0, 8, 6). Position
    // and velocity need the same turn, or the orbit would change shape.
    const auto tilt = [](CKVector3& v) { v = CKVector3(v.x, v.y * 0.8 - v.z * 0.6, v.y * 0.6 + v.z * 0.8); };
    for (ExampleBody& body : bodies) {
        tilt(body.position);
        tilt(body.velocity);
    }
}

void Compose(CKSimulation& simulation, const std::vector<ExampleBody>& bodies, const ExampleView& view,
             const ExamplePace& pace, double softening) {
    CKBodyList list(UINT(bodies.size()));
    list.softening = softening;
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        list.bodies[i].mass = bodies[i].mass;
        list.bodies[i].SetPosition(bodies[i].position);
        list.bodies[i].SetVelocity(bodies[i].velocity);
    }
    simulation.SetBodies(list);
    Paint(simulation.leftColors, bodies);
    Paint(simulation.rightColors, bodies);

    CKScreen& screen = simulation.screen;
    screen.mode = view.mode;
    screen.eyeDistance = view.eyeDistance;
    screen.eyeSeparation = view.eyeSeparation;
    screen.SetWorld(view.world);

    simulation.timer.interval = pace.interval;
    simulation.timer.ticks = pace.ticks;
}
