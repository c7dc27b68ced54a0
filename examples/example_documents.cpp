// The table of the example documents and the files they are saved as.
#include "examples/example_documents.h"

#include "platform/core/system.h"
#include "simulation/simulation.h"
#include "simulation/simulation_files.h"

namespace {

const ExampleDocument kExamples[] = {
    {"figure_eight.Kvi", MakeFigureEight, kFigureEightPeriodTicks + 1}, // one period, and the first tick
    {"lagrange_triangle.Kvi", MakeLagrangeTriangle, 900},               // three turns, then the breakup
    {"solar_system.Kvi", MakeSolarSystem, 3000},              // ten turns of Mars; arcs of the outer planets
    {"circumbinary_planet.Kvi", MakeCircumbinaryPlanet, 500}, // two turns of the planet, twelve of the binary
    {"cold_collapse.Kvi", MakeColdCollapse, 260},   // the fall, the bounce and the first bodies thrown out
    {"cluster_merger.Kvi", MakeClusterMerger, 700}, // the first pass and the streams torn out of the swarms
};

} // namespace

std::span<const ExampleDocument> ExampleDocuments() {
    return kExamples;
}

void WriteExample(const ExampleDocument& example, const std::string& path) {
    ResetSystemValues();
    CKSimulation simulation;
    example.make(simulation);
    SaveDocumentFile(simulation, path);
}
