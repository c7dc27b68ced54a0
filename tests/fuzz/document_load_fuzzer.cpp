// Opening a document file (.Kvi) from arbitrary bytes: the load either throws the archive's error or
// gives a simulation that can be saved, drawn and run.
#include "fuzz_views.h"
#include "platform/core/archive.h"
#include "platform/core/exceptions.h"

#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CMemFile file(std::vector<std::uint8_t>(data, data + size));
    CArchive archive(&file, CArchive::load);
    CKSimulation simulation;
    try {
        simulation.Load(archive);
    } catch (const CArchiveException&) {
        return 0;
    }
    ExerciseLoadedSimulation(simulation);
    return 0;
}
