// Three equal masses chasing each other along one figure-eight curve: the periodic solution found
// numerically by C. Moore (Phys. Rev. Lett. 70, 3675, 1993) and proved to exist by A. Chenciner and
// R. Montgomery (Ann. of Math. 152, 881, 2000). Initial conditions and period as they publish them
// (computed by C. Simó), for G = 1 and masses 1:
//   x1 = -x2 = (0.97000436, -0.24308753), x3 = 0,
//   v3 = -2 v1 = -2 v2 = (-0.93240737, -0.86473146), period T = 6.32591398.
//
// Scaling. Newton's law keeps its form when lengths are multiplied by a, masses by m and times by
// sqrt(a³/m), velocities then being multiplied by sqrt(m/a). With lengths times 10 the masses are
// chosen so that the period is exactly kPeriodTicks ticks of kTickTime: m = a³ (T / T')².
#include "examples/example_documents.h"
#include "examples/example_scene.h"

#include <cmath>

namespace {

constexpr double kPeriod = 6.32591398;
constexpr double kLength = 10.0;

} // namespace

void MakeFigureEight(CKSimulation& simulation) {
    const double period = kFigureEightPeriodTicks * kTickTime;
    const double mass = kLength * kLength * kLength * (kPeriod / period) * (kPeriod / period);
    const double speed = std::sqrt(mass / kLength);
    const CKVector3 x1(0.97000436, -0.24308753, 0.0);
    const CKVector3 v3(-0.93240737, -0.86473146, 0.0);
    const CKVector3 v1 = v3 * -0.5;
    std::vector<ExampleBody> bodies = {
        {mass, x1 * kLength, v1 * speed, RGB(255, 96, 96)},
        {mass, x1 * -kLength, v1 * speed, RGB(96, 255, 96)},
        {mass, CKVector3(), v3 * speed, RGB(96, 160, 255)},
    };
    TiltTowardViewer(bodies);
    Compose(simulation, bodies, {CKRealRect(-13.0, -9.75, 13.0, 9.75), 50.0, 3.0});
}
