// The samples of the energy graph, their bound and their CSV form.
#include "simulation/energy_series.h"

#include "model/report_row.h"
#include "simulation/simulation.h"

bool CKEnergySeries::Sample(const CKSimulation& simulation) {
    restarted = generation != simulation.BodiesGeneration();
    if (restarted) {
        samples.clear();
        taken = 0;
        stride = 1;
        tailOffStride = false;
        generation = simulation.BodiesGeneration();
        // The change is measured from the bodies as installed, whenever the graph starts following.
        check.emplace(ComputeEnergy(simulation.initial));
    } else if (!samples.empty() && samples.back().messages == simulation.Messages()) {
        return false;
    }
    const CKBodyList& list = simulation.current;
    CKEnergySample sample;
    sample.messages = simulation.Messages();
    sample.time = list.time;
    sample.energy = ComputeEnergy(list);
    sample.change = check->Change(sample.energy);
    sample.row = ReportRow(sample.messages, list, sample.energy, sample.change);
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
    return true;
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
