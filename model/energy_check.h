// The energy of a body list and the check of how far a run has let it drift: one computation for
// the batch mode's report and warning and for the window's readouts, so that both say the same.
//
// The change is (E + lost − E0) / |E0|, with E0 the total at the start of the run and `lost` the
// energy that merges took out since (body_system.h); it is undefined when E0 is 0. A run whose
// change passes kEnergyWarningThreshold in size no longer conserves energy to the accuracy a user
// may take for granted: its step is too long for its closest encounters.
#pragma once

#include <optional>

class CKBodyList;

// The size of the relative energy change above which a run is told that it drifts.
constexpr double kEnergyWarningThreshold = 1e-3;

struct CKEnergy {
    double kinetic = 0.0;   // Σ ½ m v²
    double potential = 0.0; // −G Σ_{i<j} m_i m_j / r_ij, softened as the forces are
    double total = 0.0;     // kinetic + potential
    double lost = 0.0;      // taken out by merges since the start of the run
};

// The energies of the bodies as they are now.
CKEnergy ComputeEnergy(const CKBodyList& list);

// (energy.total + energy.lost − initialTotal) / |initialTotal|; none when initialTotal is 0.
std::optional<double> RelativeEnergyChange(const CKEnergy& energy, double initialTotal);

// Whether a change is past the threshold: its size above it, or not a number at all.
bool IsEnergyDrift(std::optional<double> change);

// Follows one run from its first state and says once when the change first passes the threshold.
class CKEnergyCheck {
public:
    explicit CKEnergyCheck(const CKEnergy& initial) : initialTotal(initial.total) {}

    double InitialTotal() const { return initialTotal; }
    std::optional<double> Change(const CKEnergy& energy) const {
        return RelativeEnergyChange(energy, initialTotal);
    }
    // The change, when this is the first time it passes the threshold; none otherwise.
    std::optional<double> FirstDrift(const CKEnergy& energy);

private:
    double initialTotal;
    bool warned = false;
};
