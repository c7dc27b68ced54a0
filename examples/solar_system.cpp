// The Sun and the eight planets on circular orbits at their real distances, in the plane of the
// ecliptic (the x-y plane), seen from its north side down the z axis.
//
// Semi-major axes in astronomical units: the J2000 elements of E. M. Standish, "Keplerian Elements
// for Approximate Positions of the Major Planets" (JPL Solar System Dynamics, table 1).
// Sun-to-planet mass ratios: the IAU 2009 system of astronomical constants (Luzum et al., Celest.
// Mech. Dyn. Astr. 110, 293, 2011); for the Earth the Earth and Moon together.
//
// Scaling: one astronomical unit is kAstronomicalUnit lengths and the Sun's mass is chosen so that a
// planet at 1 AU goes round in kYearTicks ticks (Kepler's third law, G M = 4π² a³ / P²). Each planet
// starts at its distance from the Sun with the circular speed sqrt(G (M + m) / r) at right angles to
// it; the planets stand at successive multiples of 45° so that they are spread around the Sun. Then
// the whole system is moved to its centre of mass, so that the Sun's small orbit cancels the
// planets' momentum and the system stays in place.
#include "examples/example_documents.h"
#include "examples/example_scene.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kAstronomicalUnit = 100.0;
constexpr double kYearTicks = 160.0;

struct Planet {
    double distance;  // semi-major axis, AU
    double massRatio; // Sun's mass / planet's mass
    COLORREF color;
};

constexpr Planet kPlanets[kPlanetCount] = {
    {0.38709927, 6023600.0, RGB(176, 176, 176)},   // Mercury
    {0.72333566, 408523.719, RGB(240, 208, 144)},  // Venus
    {1.00000261, 328900.56, RGB(80, 144, 255)},    // Earth and Moon
    {1.52371034, 3098703.59, RGB(240, 96, 64)},    // Mars
    {5.20288700, 1047.348644, RGB(224, 176, 128)}, // Jupiter
    {9.53667594, 3497.9018, RGB(240, 224, 160)},   // Saturn
    {19.18916464, 22902.98, RGB(144, 224, 232)},   // Uranus
    {30.06992276, 19412.26, RGB(96, 128, 255)},    // Neptune
};

} // namespace

void MakeSolarSystem(CKSimulation& simulation) {
    const double year = kYearTicks * kTickTime;
    const double au = kAstronomicalUnit;
    const double sun = 4.0 * std::numbers::pi * std::numbers::pi * au * au * au / (year * year);
    const double s = std::sqrt(0.5);
    const CKVector3 directions[kPlanetCount] = {{1, 0, 0},  {s, s, 0},   {0, 1, 0},  {-s, s, 0},
                                                {-1, 0, 0}, {-s, -s, 0}, {0, -1, 0}, {s, -s, 0}};
    std::vector<ExampleBody> bodies = {{sun, CKVector3(), CKVector3(), RGB(255, 224, 64)}};
    for (int i = 0; i < kPlanetCount; ++i) {
        const Planet& planet = kPlanets[i];
        const double mass = sun / planet.massRatio;
        const double r = planet.distance * au;
        const double speed = std::sqrt((sun + mass) / r);
        const CKVector3& u = directions[i];
        bodies.push_back({mass, u * r, CKVector3(-u.y, u.x, 0.0) * speed, planet.color});
    }
    MoveToCentreOfMass(bodies);
    Compose(simulation, bodies, {CKRealRect(-4200.0, -3150.0, 4200.0, 3150.0), 20000.0, 400.0});
}
