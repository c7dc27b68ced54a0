// The physics of the example documents as they are shipped: each is opened as the program opens it
// (so with G 1 and unit time 0.5) and advanced by the program's own integrator.
#include "examples/example_documents.h"
#include "model/energy_check.h"
#include "platform/core/system.h"
#include "simulation/simulation.h"
#include "simulation/simulation_files.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <ostream>
#include <string>

namespace {

std::unique_ptr<CKSimulation> Open(const std::string& name) {
    ResetSystemValues();
    auto simulation = std::make_unique<CKSimulation>();
    LoadDocumentFile(*simulation, std::string(KOVI_EXAMPLES_DIR) + "/" + name);
    return simulation;
}

double Distance(const CKVector3& a, const CKVector3& b) {
    return (a - b).Length();
}

// Kinetic plus potential energy.
double TotalEnergy(const CKBodyList& list) {
    double potential = 0.0;
    for (UINT i = 0; i < list.count; ++i)
        for (UINT j = i + 1; j < list.count; ++j)
            potential -= list.constantG * list.bodies[i].mass.value * list.bodies[j].mass.value /
                         Distance(list.bodies[i].position, list.bodies[j].position);
    return list.TotalKineticEnergy().value + potential;
}

// Ticks until the clock stands at the time of the tick nearest to `time`. The first tick after a
// reset only sets the target, so reaching time t takes t / unitTime + 1 ticks.
void RunUntil(CKBodyList& list, double time) {
    if (list.targetTime == list.time)
        list.Tick();
    while (std::fabs(list.targetTime - time) < std::fabs(list.time - time))
        list.Tick();
}

} // namespace

TEST(ExamplePhysics, FigureEightClosesAfterOnePeriod) {
    const auto simulation = Open("figure_eight.Kvi");
    CKBodyList& list = simulation->current;
    ASSERT_EQ(list.count, 3u);
    const CKBodyList start(list);
    const double period = kFigureEightPeriodTicks * list.unitTime;
    // A third of a period on, each body stands where the one before it started (a choreography; the
    // nearest tick is a third of a tick away).
    RunUntil(list, period / 3);
    for (UINT i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_LT(Distance(list.bodies[i].position, start.bodies[(i + 2) % 3].position), 0.1);
    }
    RunUntil(list, period);
    EXPECT_EQ(list.time, period);
    for (UINT i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_LT(Distance(list.bodies[i].position, start.bodies[i].position), 1e-2);
    }
}

// Each planet keeps its distance from the Sun within 2 % over ten of its orbits. Mercury is checked
// in the document as it stands. An outer planet would need ten of its own, far longer, orbits at the
// document's step; instead each planet is run with the unit time stretched so that its orbit takes
// as many ticks as Mercury's does in the document, which makes its step coarser, not finer, than the
// document's. The planets inside it, which that step could not follow, are taken out and their mass
// is given to the Sun (their pull on the outer planets is that of a mass at the centre, to within a
// few parts in a million of the Sun's).
TEST(ExamplePhysics, PlanetsKeepTheirDistancesForTenOrbits) {
    const auto simulation = Open("solar_system.Kvi");
    const CKBodyList& system = simulation->current;
    ASSERT_EQ(system.count, UINT(kPlanetCount + 1));
    const auto period = [&](const CKBodyList& list, UINT planet) {
        const double r = Distance(list.bodies[planet].position, list.bodies[0].position);
        const double mass = list.bodies[0].mass.value + list.bodies[planet].mass.value;
        return 2.0 * std::numbers::pi * std::sqrt(r * r * r / (list.constantG * mass));
    };
    const double mercuryTicks = period(system, 1) / system.unitTime;
    for (UINT planet = 1; planet <= UINT(kPlanetCount); ++planet) {
        SCOPED_TRACE(planet);
        CKBodyList list(system.count - (planet - 1));
        list.bodies[0] = system.bodies[0];
        for (UINT inner = 1; inner < planet; ++inner)
            list.bodies[0].mass = list.bodies[0].mass.value + system.bodies[inner].mass.value;
        for (UINT i = planet; i < system.count; ++i)
            list.bodies[i - planet + 1] = system.bodies[i];
        list.unitTime = period(list, 1) / mercuryTicks;
        list.ResetRun();
        const double start = Distance(list.bodies[1].position, list.bodies[0].position);
        double worst = 0.0;
        const double end = 10.0 * period(list, 1);
        while (list.time < end) {
            list.Tick();
            const double r = Distance(list.bodies[1].position, list.bodies[0].position);
            worst = std::max(worst, std::fabs(r - start) / start);
        }
        EXPECT_LT(worst, 0.02);
    }
}

TEST(ExamplePhysics, ColdCollapseFallsFromRest) {
    const auto simulation = Open("cold_collapse.Kvi");
    CKBodyList& list = simulation->current;
    EXPECT_EQ(list.TotalKineticEnergy().value, 0.0); // at rest
    EXPECT_LT(TotalEnergy(list), 0.0);               // bound
    for (int tick = 1; tick <= 20; ++tick)
        list.Tick();
    EXPECT_GT(list.TotalKineticEnergy().value, 0.0); // it fell
}

// After 100 ticks every body is still within the world rectangle as either eye sees it. One case per
// document, so that the runs go in parallel.
class ExampleInView : public ::testing::TestWithParam<ExampleDocument> {};

// The test's name in listings: the document's, not the bytes of the record.
void PrintTo(const ExampleDocument& example, std::ostream* os) {
    *os << example.fileName;
}

TEST_P(ExampleInView, BodiesStayInViewForAHundredTicks) {
    const auto simulation = Open(GetParam().fileName);
    for (int tick = 0; tick < 100; ++tick)
        simulation->current.Tick();
    const CKScreen& screen = simulation->screen;
    const CKRealRect& world = screen.world;
    const CKVector2 topLeft = screen.mapping.Map({world.left, world.top});
    const CKVector2 bottomRight = screen.mapping.Map({world.right, world.bottom});
    const CKBodyList& list = simulation->current;
    for (UINT i = 0; i < list.count; ++i)
        for (const Eye eye : {Eye::Left, Eye::Right}) {
            const CKVector2 p = screen.Project(list.bodies[i].position, eye);
            EXPECT_TRUE(p.x >= topLeft.x && p.x <= bottomRight.x && p.y >= topLeft.y && p.y <= bottomRight.y)
                << "body " << i << " at pixel (" << p.x << ", " << p.y << ")";
        }
}

namespace {

// A case's name: the document's without its extension.
std::string ExampleName(const ::testing::TestParamInfo<ExampleDocument>& row) {
    const std::string name = row.param.fileName;
    return name.substr(0, name.find('.'));
}

} // namespace

// Over every timer message its gallery picture shows, the total energy (with what merges took out)
// stays within 1 % of its start, as the report and the batch mode's warning compute it.
class ExampleEnergy : public ::testing::TestWithParam<ExampleDocument> {};

TEST_P(ExampleEnergy, HoldsOverTheGalleryRun) {
    const auto simulation = Open(GetParam().fileName);
    CKEnergyCheck check(ComputeEnergy(simulation->current));
    double worst = 0.0;
    std::uint32_t worstAt = 0;
    for (std::uint32_t message = 1; message <= GetParam().galleryTicks; ++message) {
        simulation->Tick(nullptr, nullptr);
        const double change = std::fabs(check.Change(ComputeEnergy(simulation->current)).value_or(0.0));
        if (!(change <= worst)) {
            worst = change;
            worstAt = message;
        }
    }
    RecordProperty("worst_energy_error", std::to_string(worst));
    EXPECT_LT(worst, 0.01) << "at message " << worstAt;
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleEnergy,
                         ::testing::ValuesIn(ExampleDocuments().begin(), ExampleDocuments().end()),
                         ExampleName);

INSTANTIATE_TEST_SUITE_P(Examples, ExampleInView,
                         ::testing::ValuesIn(ExampleDocuments().begin(), ExampleDocuments().end()),
                         ExampleName);
