// The report of a batch run: a CSV file with a header line and one row per sample of the clock and
// the conserved quantities (the timer messages delivered, the simulation time, the kinetic, potential
// and total energy, the total momentum and the centre of mass). Numbers use "." whatever the locale
// and are written as briefly as they read back exactly. The file takes the place of the target only
// when the report is finished, so a failed run leaves no partial report.
#pragma once

#include "platform/core/file.h"

#include <cstdint>
#include <string>

class CKBodyList;

// One row of the report, "," between the fields.
std::string ReportRow(std::uint64_t messages, const CKBodyList& list);
// The names of the fields, in the order of ReportRow.
const char* ReportHeader();

class CKBatchReport {
public:
    // Opens the temporary file and writes the header; throws CFileException.
    explicit CKBatchReport(const std::string& path);
    void Add(std::uint64_t messages, const CKBodyList& list);
    // Puts the report in place of the target; throws CFileException.
    void Finish();

private:
    CSaveFile file;
};
