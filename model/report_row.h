// One row of the clock and the conserved quantities of a body list, as the batch mode's report and
// the window's energy graph write it: the timer messages delivered, the simulation time, the kinetic,
// potential and total energy, the total momentum, the centre of mass, the relative energy error, the
// angular momentum and the energy taken out by merges. Numbers use "." whatever the locale and are
// written as briefly as they read back exactly.
#pragma once

#include "model/vector.h"

#include <cstdint>
#include <optional>
#include <string>

class CKBodyList;
struct CKEnergy;

// Σ m (r × v) over the bodies.
CKVector3 TotalAngularMomentum(const CKBodyList& list);
// One row, "," between the fields; `energyError` is empty when there is none.
std::string ReportRow(std::uint64_t messages, const CKBodyList& list, const CKEnergy& energy,
                      std::optional<double> energyError);
// The names of the fields, in the order of ReportRow.
const char* ReportHeader();
