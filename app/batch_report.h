// The report of a batch run: a CSV file that describes itself in comment lines ("# " and a text)
// before its header line, then one row per sample of the clock and the conserved quantities (the
// timer messages delivered, the simulation time, the kinetic, potential and total energy, the total
// momentum, the centre of mass, the relative energy error, the angular momentum and the energy
// taken out by merges). Numbers use "." whatever the locale and are written as briefly as they read
// back exactly. The file takes the place of the target only when the report is finished, so a failed
// run leaves no partial report.
#pragma once

#include "model/report_row.h"
#include "platform/core/file.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CKBatchReport {
public:
    // Opens the temporary file and writes the description, a comment line each (control characters
    // written as \xHH), and the header; throws CFileException.
    CKBatchReport(const std::string& path, const std::vector<std::string>& description);
    void Add(std::uint64_t messages, const CKBodyList& list, const CKEnergy& energy,
             std::optional<double> energyError);
    // Puts the report in place of the target; throws CFileException.
    void Finish();

private:
    CSaveFile file;
};
