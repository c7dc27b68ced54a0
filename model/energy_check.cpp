// The energies of a body list and the relative change of its total.
#include "model/energy_check.h"

#include "model/body_list.h"

#include <cmath>

// total leaves out lost, which RelativeEnergyChange adds. The potential goes through every pair,
// so the cost grows with the square of the count.
CKEnergy ComputeEnergy(const CKBodyList& list) {
    CKEnergy energy;
    energy.kinetic = list.TotalKineticEnergy().value;
    energy.potential = list.TotalPotentialEnergy().value;
    energy.total = energy.kinetic + energy.potential;
    energy.lost = list.lostEnergy;
    return energy;
}

std::optional<double> RelativeEnergyChange(const CKEnergy& energy, double initialTotal) {
    if (initialTotal == 0.0)
        return std::nullopt;
    // Dividing by the size keeps the sign of the change when the total is negative: from -2 to
    // -1.99 with nothing lost gives 0.01 / 2 = 0.005.
    return (energy.total + energy.lost - initialTotal) / std::fabs(initialTotal);
}

bool IsEnergyDrift(std::optional<double> change) {
    return change && !(std::fabs(*change) <= kEnergyWarningThreshold);
}

std::optional<double> CKEnergyCheck::FirstDrift(const CKEnergy& energy) {
    const std::optional<double> change = Change(energy);
    if (warned || !IsEnergyDrift(change))
        return std::nullopt;
    // Set only on a real drift, so earlier calls within the threshold do not use up the one
    // report.
    warned = true;
    return change;
}
