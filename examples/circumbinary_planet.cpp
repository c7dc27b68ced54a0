// A planet that circles both stars of a close binary: Kepler-16, as measured by L. R. Doyle et al.,
// "Kepler-16: A Transiting Circumbinary Planet" (Science 333, 1602, 2011):
//   star A 0.6897 and star B 0.20255 solar masses, binary semi-major axis 0.22431 AU, eccentricity
//   0.15944; planet 0.333 Jupiter masses (a Jupiter is 1/1047.348644 of the Sun) at 0.7048 AU.
// The orbits are taken in one plane (the measured inclinations differ by less than half a degree).
//
// Scaling: the binary's semi-major axis is kBinaryAxis lengths and the total mass is chosen so that
// the binary goes round in kBinaryTicks ticks (G M = 4π² a³ / P²). The stars start at apoastron,
// where their relative speed is sqrt(G M (1 - e) / (a (1 + e))); the planet starts on the same line,
// beyond star A, with the circular speed about the binary's whole mass, and all three turn the
// same way.
#include "examples/example_documents.h"
#include "examples/example_scene.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kStarA = 0.6897;
constexpr double kStarB = 0.20255;
constexpr double kPlanet = 0.333 / 1047.348644;
constexpr double kBinaryAu = 0.22431;
constexpr double kEccentricity = 0.15944;
constexpr double kPlanetAu = 0.7048;

constexpr double kBinaryAxis = 20.0;
constexpr double kBinaryTicks = 40.0;

} // namespace

void MakeCircumbinaryPlanet(CKSimulation& simulation) {
    const double period = kBinaryTicks * kTickTime;
    const double a = kBinaryAxis;
    const double total = 4.0 * std::numbers::pi * std::numbers::pi * a * a * a / (period * period);
    const double unit = total / (kStarA + kStarB); // one solar mass
    const double massA = kStarA * unit;
    const double massB = kStarB * unit;
    const double apoastron = a * (1.0 + kEccentricity);
    const double speed = std::sqrt(total * (1.0 - kEccentricity) / (a * (1.0 + kEccentricity)));
    const double shareA = massB / total; // star A's part of the separation and of the relative speed
    const double shareB = massA / total;
    const double orbit = a * (kPlanetAu / kBinaryAu);
    const double planetMass = kPlanet * unit;
    const double planetSpeed = std::sqrt((total + planetMass) / orbit);
    std::vector<ExampleBody> bodies = {
        {massA, CKVector3(-apoastron * shareA, 0, 0), CKVector3(0, -speed * shareA, 0), RGB(255, 216, 128)},
        {massB, CKVector3(apoastron * shareB, 0, 0), CKVector3(0, speed * shareB, 0), RGB(255, 112, 64)},
        {planetMass, CKVector3(-orbit, 0, 0), CKVector3(0, -planetSpeed, 0), RGB(96, 192, 255)},
    };
    MoveToCentreOfMass(bodies);
    TiltTowardViewer(bodies);
    Compose(simulation, bodies, {CKRealRect(-88.0, -66.0, 88.0, 66.0), 320.0, 16.0});
}
