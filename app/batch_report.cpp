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

// A description line as one comment line: control characters (a line end in a file name, say) are
// written as \xHH, so that the line cannot end early.
std::string CommentLine(const std::string& line) {
    std::string comment = "# ";
    for (const char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            static const char kHex[] = "0123456789abcdef";
            comment += {'\\', 'x', kHex[byte >> 4], kHex[byte & 15]};
        } else {
            comment += c;
        }
    }
    return comment + "\n";
}

} // namespace

CKVector3 TotalAngularMomentum(const CKBodyList& list) {
    CKVector3 total(0.0, 0.0, 0.0);
    for (UINT i = 0; i < list.count; ++i) {
        const CKVector3& r = list.bodies[i].position;
        const CKVector3& v = list.bodies[i].velocity;
        const CKVector3 cross(r.y * v.z - r.z * v.y, r.z * v.x - r.x * v.z, r.x * v.y - r.y * v.x);
        total += cross * list.bodies[i].mass;
    }
    return total;
}

const char* ReportHeader() {
    return "messages,time,kinetic,potential,total,momentum_x,momentum_y,momentum_z,centre_x,centre_y,centre_"
           "z,energy_error,angular_momentum_x,angular_momentum_y,angular_momentum_z,lost";
}

std::string ReportRow(std::uint64_t messages, const CKBodyList& list, const CKEnergy& energy,
                      std::optional<double> energyError) {
    const CKVector3 momentum = list.TotalMomentum();
    const CKVector3 centre = list.CentreOfMass();
    std::string row = std::to_string(messages);
    for (const double value : {list.time, energy.kinetic, energy.potential, energy.total, momentum.x,
                               momentum.y, momentum.z, centre.x, centre.y, centre.z})
        Append(row, value);
    if (energyError)
        Append(row, *energyError);
    else
        row += ',';
    const CKVector3 angular = TotalAngularMomentum(list);
    for (const double value : {angular.x, angular.y, angular.z, energy.lost})
        Append(row, value);
    return row;
}

CKBatchReport::CKBatchReport(const std::string& path, const std::vector<std::string>& description) {
    if (!file.Open(path))
        throw CFileException(file.ErrorText());
    std::string head;
    for (const std::string& line : description)
        head += CommentLine(line);
    head += std::string(ReportHeader()) + "\n";
    file.Write(head.data(), head.size());
}

void CKBatchReport::Add(std::uint64_t messages, const CKBodyList& list, const CKEnergy& energy,
                        std::optional<double> energyError) {
    const std::string row = ReportRow(messages, list, energy, energyError) + "\n";
    file.Write(row.data(), row.size());
}

void CKBatchReport::Finish() {
    file.Commit();
}
