// The report's fields, their shortest exact text, and its file written aside until it is finished.
#include "app/batch_report.h"

#include "model/body_list.h"
#include "model/energy_check.h"
#include "platform/core/exceptions.h"

#include <charconv>

namespace {

void Append(std::string& row, double value) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    row += ',';
    row.append(text, written.ptr);
}

} // namespace

const char* ReportHeader() {
    return "messages,time,kinetic,potential,total,momentum_x,momentum_y,momentum_z,centre_x,centre_y,centre_"
           "z";
}

std::string ReportRow(std::uint64_t messages, const CKBodyList& list) {
    const CKEnergy energy = ComputeEnergy(list);
    const CKVector3 momentum = list.TotalMomentum();
    const CKVector3 centre = list.CentreOfMass();
    std::string row = std::to_string(messages);
    for (const double value : {list.time, energy.kinetic, energy.potential, energy.total, momentum.x,
                               momentum.y, momentum.z, centre.x, centre.y, centre.z})
        Append(row, value);
    return row;
}

CKBatchReport::CKBatchReport(const std::string& path) {
    if (!file.Open(path))
        throw CFileException(file.ErrorText());
    const std::string header = std::string(ReportHeader()) + "\n";
    file.Write(header.data(), header.size());
}

void CKBatchReport::Add(std::uint64_t messages, const CKBodyList& list) {
    const std::string row = ReportRow(messages, list) + "\n";
    file.Write(row.data(), row.size());
}

void CKBatchReport::Finish() {
    file.Commit();
}
