// The example documents shipped in examples/: each is a famous system set up so that it stays in
// view and draws well with trails. Each Make... function fills a fresh simulation; kExamples names
// the file each one is saved as. make_examples writes them all; a test makes them again and
// compares them with the files in the repository byte for byte.
#pragma once

#include <cstdint>
#include <span>
#include <string>

class CKSimulation;

struct ExampleDocument {
    const char* fileName;
    void (*make)(CKSimulation& simulation);
    // The timer messages of its picture in the README's gallery (scripts/gallery.sh), over which a
    // test checks its energy.
    std::uint32_t galleryTicks;
};

// The figure-eight closes after this many ticks of an opened document.
constexpr std::uint32_t kFigureEightPeriodTicks = 400;
// The Sun is body 0 of the solar system, followed by the planets from Mercury out.
constexpr int kPlanetCount = 8;

void MakeFigureEight(CKSimulation& simulation);
void MakeLagrangeTriangle(CKSimulation& simulation);
void MakeSolarSystem(CKSimulation& simulation);
void MakeCircumbinaryPlanet(CKSimulation& simulation);
void MakeColdCollapse(CKSimulation& simulation);
void MakeClusterMerger(CKSimulation& simulation);

std::span<const ExampleDocument> ExampleDocuments();

// Makes the example with the classic system values (so the stored view size does not depend on the
// display) and saves it at path; errors come as the exceptions of SaveDocumentFile.
void WriteExample(const ExampleDocument& example, const std::string& path);
