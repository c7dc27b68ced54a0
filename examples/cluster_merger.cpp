// Two small clusters falling into each other. Each is a heavy core with a swarm of light bodies
// around it, spread evenly through a ball and each started on a circular orbit about the mass
// inside its radius (the core and the swarm's share, which for a uniform ball grows as r³), in a
// plane turned at random, so that the swarm is a round cluster that keeps its shape on its own.
// The swarm is light and spread out so that its bodies seldom pass near each other. The cores still
// pass through the swarms, and a light body that a core passes within a fraction of a unit is flung
// out with an energy that a fixed step cannot follow; the forces are softened over kSoftening, a
// fifth of the swarm's spacing, which keeps the total energy within about 1e-4 of itself.
//
// The cores start kSeparation apart and fall toward each other with kFallFraction of the escape
// speed sqrt(2 G M / r), slanted by kSlant off the line joining them, so that they swing past each
// other; the tides tear the swarms into streams and the cores fall back again and again.
#include "examples/example_documents.h"
#include "examples/example_random.h"
#include "examples/example_scene.h"

#include <cmath>
#include <numbers>

namespace {

constexpr int kSwarm = 40;            // light bodies per cluster
constexpr double kSwarmShare = 0.25;  // their mass, as a fraction of the core's
constexpr double kInner = 10.0;       // no swarm body starts nearer its core
constexpr double kRadius = 30.0;      // radius of a swarm
constexpr double kSpacing = 5.0;      // least distance between two swarm bodies
constexpr double kOrbitTicks = 480.0; // one turn about the core alone at kRadius
constexpr double kSeparation = 160.0;
constexpr double kFallFraction = 0.8;
constexpr double kSlant = 0.5; // sideways part of the fall's direction
constexpr double kSoftening = 1.0;

struct Cluster {
    std::uint32_t seed;
    double side; // -1 left, +1 right
    COLORREF coreColor;
    COLORREF swarmColor;
};

CKVector3 Cross(const CKVector3& a, const CKVector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

void AddCluster(std::vector<ExampleBody>& bodies, const Cluster& cluster, double core, double approach) {
    const double swarm = core * kSwarmShare;
    const CKVector3 centre(cluster.side * kSeparation * 0.5, 0, 0);
    const double along = std::sqrt(1.0 - kSlant * kSlant);
    const CKVector3 drift = CKVector3(-along, kSlant, 0) * (cluster.side * approach * 0.5);
    bodies.push_back({core, centre, drift, cluster.coreColor});
    const auto places = SpreadInSphere(cluster.seed, 4 * kSwarm, kRadius, kSpacing);
    const auto turns = SpreadInSphere(cluster.seed + 1, 4 * kSwarm, 1.0, 0.0);
    int placed = 0;
    for (std::size_t i = 0; i < places.size() && placed < kSwarm; ++i) {
        const CKVector3& p = places[i];
        const double r = p.Length();
        const CKVector3 across = Cross(p, turns[i]);
        if (r < kInner || across.Length() < 0.1 * r)
            continue;
        const double inside = core + swarm * (r / kRadius) * (r / kRadius) * (r / kRadius);
        const CKVector3 v = across * (std::sqrt(inside / r) / across.Length());
        bodies.push_back({swarm / kSwarm, centre + p, drift + v, cluster.swarmColor});
        ++placed;
    }
}

} // namespace

void MakeClusterMerger(CKSimulation& simulation) {
    const double turn = kOrbitTicks * kTickTime;
    const double core =
        4.0 * std::numbers::pi * std::numbers::pi * kRadius * kRadius * kRadius / (turn * turn);
    const double total = 2.0 * core * (1.0 + kSwarmShare);
    const double approach = kFallFraction * std::sqrt(2.0 * total / kSeparation);
    std::vector<ExampleBody> bodies;
    AddCluster(bodies, {11, -1.0, RGB(200, 224, 255), RGB(96, 160, 255)}, core, approach);
    AddCluster(bodies, {21, 1.0, RGB(255, 232, 200), RGB(255, 160, 80)}, core, approach);
    MoveToCentreOfMass(bodies);
    Compose(simulation, bodies, {CKRealRect(-200.0, -150.0, 200.0, 150.0), 500.0, 30.0}, {}, kSoftening);
}
