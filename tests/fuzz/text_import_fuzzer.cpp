// Importing a text data file (.Txt) from arbitrary bytes: the import either installs what it read,
// which can then be exported, drawn and run, or refuses the file as invalid data and changes nothing.
#include "fuzz_views.h"
#include "model/text_file.h"
#include "platform/core/exceptions.h"
#include "tests/support/archive_bytes.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CKTextFile file(std::make_unique<CMemFile>(std::vector<std::uint8_t>(data, data + size)),
                    CKTextFile::reading);
    CKSimulation simulation;
    const Bytes before = Stored(simulation);
    try {
        ReadTextData(simulation, file);
    } catch (const CArchiveException&) {
        if (Stored(simulation) != before)
            std::abort();
        return 0;
    }
    ExerciseLoadedSimulation(simulation);
    CKTextFile exported(std::make_unique<CMemFile>(), CKTextFile::writing);
    WriteTextData(simulation, exported);
    exported.Close();
    return 0;
}
