// The table of the example documents and the files they are saved as.
#include "examples/example_documents.h"

#include "platform/core/system.h"
#include "simulation/simulation.h"
#include "simulation/simulation_files.h"

namespace {

const ExampleDocument kExamples[] = {
    {"figure_eight.Kvi", MakeFigureEight},   {"lagrange_triangle.Kvi", MakeLagrangeTriangle},
    {"solar_system.Kvi", MakeSolarSystem},   {"circumbinary_planet.Kvi", MakeCircumbinaryPlanet},
    {"cold_collapse.Kvi", MakeColdCollapse}, {"cluster_merger.Kvi", MakeClusterMerger},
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
