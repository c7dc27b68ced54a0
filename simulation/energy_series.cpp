// The samples of the energy graph, their bound and their CSV form.
#include "simulation/energy_series.h"

#include "model/report_row.h"
#include "simulation/simulation.h"

bool CKEnergySeries::Wants(const CKSimulation& simulation) const {
    return NeedsCheck(simulation.BodiesGeneration()) || samples.empty() ||
           samples.back().messages != simulation.Messages();
}

bool CKEnergySeries::Sample(const CKSimulation& simulation) {
    if (!Wants(simulation))
        return false;
    const std::uint64_t installed = simulation.BodiesGeneration();
    std::optional<CKEnergyCheck> newCheck;
    // The change is measured from the bodies as installed, whenever the graph starts following.
    if (NeedsCheck(installed))
        newCheck.emplace(ComputeEnergy(simulation.initial));
    Add(installed, newCheck,
        Measure(simulation.current, simulation.Messages(), newCheck ? *newCheck : *check));
    return true;
}

CKEnergySample CKEnergySeries::Measure(const CKBodyList& list, std::uint64_t messages,
                                       const CKEnergyCheck& from) {
    CKEnergySample sample;
    sample.messages = messages;
    sample.time = list.time;
    sample.energy = ComputeEnergy(list);
    sample.change = from.Change(sample.energy);
    sample.row = ReportRow(messages, list, sample.energy, sample.change);
    return sample;
}

void CKEnergySeries::Add(std::uint64_t installed, const std::optional<CKEnergyCheck>& newCheck,
                         CKEnergySample sample) {
    restarted = NeedsCheck(installed);
    if (restarted) {
        samples.clear();
        taken = 0;
        stride = 1;
        tailOffStride = false;
        generation = installed;
        check = newCheck;
    }
    // The newest sample is always shown; one off the stride gives way to the next.
    if (tailOffStride)
        samples.pop_back();
    const std::uint64_t index = taken++;
    if (samples.size() == kMaxSamples) {
        Thin();
        stride *= 2;
    }
    tailOffStride = index % stride != 0;
    samples.push_back(std::move(sample));
}

// Keeps the samples of even index, so that the first stays and the spacing doubles evenly.
void CKEnergySeries::Thin() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < samples.size(); i += 2)
        samples[kept++] = std::move(samples[i]);
    samples.resize(kept);
}

std::string CKEnergySeries::Csv() const {
    std::string text = std::string(ReportHeader()) + "\n";
    for (const CKEnergySample& sample : samples)
        text += sample.row + "\n";
    return text;
}
