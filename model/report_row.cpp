// The row's fields and their shortest exact text.
#include "model/report_row.h"

#include "model/body_list.h"
#include "model/energy_check.h"

#include <charconv>

namespace {

// With no precision given, to_chars picks the shortest digits that read back exactly; a double
// needs at most 24 characters, so the buffer suffices. The comma goes in front, so the row must
// already hold its first field.
void Append(std::string& row, double value) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    row += ',';
    row.append(text, written.ptr);
}

} // namespace

// Taken about the origin, not the centre of mass. A body of mass 3 at (1,0,0) moving at (0,2,0)
// adds (0,0,6); an empty list gives zero.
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

// These 16 names must change together with the order of the Append calls in ReportRow.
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
    // A missing error still gets its comma, leaving an empty field so that the later ones stay
    // under their names.
    if (energyError)
        Append(row, *energyError);
    else
        row += ',';
    const CKVector3 angular = TotalAngularMomentum(list);
    for (const double value : {angular.x, angular.y, angular.z, energy.lost})
        Append(row, value);
    return row;
}
