// The energy of one simulation as its run goes, sampled now and then for a graph: each sample holds
// the clock, the energies, the relative change of the total since the bodies were installed and the
// sample's row in the batch report's form. At most kMaxSamples are kept, evenly spaced: the samples
// are kept every stride-th, and when the bound is reached every other one goes and the stride
// doubles. The newest sample is always kept as the last, whether on the stride or not. A new
// installation of bodies (a reset, a load, new random bodies) starts the series again.
#pragma once

#include "model/energy_check.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CKBodyList;
class CKSimulation;

struct CKEnergySample {
    std::uint64_t messages = 0;
    double time = 0.0;
    CKEnergy energy;
    std::optional<double> change; // none when the initial total is 0
    std::string row;              // ReportRow of the sample
};

class CKEnergySeries {
public:
    static constexpr std::size_t kMaxSamples = 2000;

    // Takes a sample of the simulation's current bodies, unless the last one was taken at the same
    // message of the same installation. Costs one sum over the pairs of bodies (two after a new
    // installation); true when it sampled. Wants, Measure and Add in one.
    bool Sample(const CKSimulation& simulation);

    // The same in parts, so that the sums can be taken on another thread from copies of the bodies:
    // whether the simulation has a message or an installation that the series has not sampled;
    // whether the next sample needs the initial energy (a new installation); the sample of a body
    // list; and the sample put in (a new generation clears the series first, and says so through
    // Restarted()).
    bool Wants(const CKSimulation& simulation) const;
    bool NeedsCheck(std::uint64_t installed) const { return installed != generation; }
    static CKEnergySample Measure(const CKBodyList& list, std::uint64_t messages, const CKEnergyCheck& check);
    void Add(std::uint64_t installed, const std::optional<CKEnergyCheck>& newCheck, CKEnergySample sample);
    // The check of the installation followed; none before the first sample.
    const std::optional<CKEnergyCheck>& Check() const { return check; }

    const std::vector<CKEnergySample>& Samples() const { return samples; }
    // Whether the last Sample found a new installation of bodies and started again.
    bool Restarted() const { return restarted; }
    // The series as a CSV file: the report's header line and one row per kept sample.
    std::string Csv() const;

private:
    void Thin();

    std::vector<CKEnergySample> samples;
    std::optional<std::uint64_t> generation;
    std::optional<CKEnergyCheck> check;
    std::uint64_t taken = 0;  // samples taken since the installation
    std::uint64_t stride = 1; // every stride-th of them is kept
    bool tailOffStride = false;
    bool restarted = false;
};
