// Importing a text data file (.Txt) from arbitrary bytes: reading never fails, and what it installs
// can be exported, drawn and run.
#include "fuzz_views.h"
#include "model/text_file.h"

#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CKTextFile file(std::make_unique<CMemFile>(std::vector<std::uint8_t>(data, data + size)),
                    CKTextFile::reading);
    CKSimulation simulation;
    ReadTextData(simulation, file);
    ExerciseLoadedSimulation(simulation);
    CKTextFile exported(std::make_unique<CMemFile>(), CKTextFile::writing);
    WriteTextData(simulation, exported);
    exported.Close();
    return 0;
}
