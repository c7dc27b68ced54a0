// Taking the energy samples on the pool, one at a time and paced by their cost.
#include "window_document/energy_sampler.h"

#include "simulation/simulation.h"
#include "window_document/tick_mailbox.h"

#include <QThreadPool>

#include <algorithm>
#include <new>

CKEnergySampler::CKEnergySampler(const CKSimulation& sampled)
    : simulation(sampled), mailbox(std::make_shared<CKTickMailbox>(receiver)) {}

CKEnergySampler::~CKEnergySampler() {
    // A sample still out on the pool finishes on its copies; its result is dropped.
    mailbox->Close();
}

const CKEnergyReading* CKEnergySampler::Latest() const {
    return latest && latest->generation == simulation.BodiesGeneration() ? &*latest : nullptr;
}

void CKEnergySampler::Poll() {
    if (out)
        return;
    const std::uint64_t installed = simulation.BodiesGeneration();
    const std::uint64_t messages = simulation.Messages();
    const CKEnergyReading* known = Latest();
    if (known && (known->sample.messages == messages || Clock::now() < next))
        return;
    try {
        // Copies, so that the run goes on with its own bodies while the sums are taken.
        auto current = std::make_shared<const CKBodyList>(simulation.current);
        std::shared_ptr<const CKBodyList> initial;
        std::optional<CKEnergyCheck> check;
        if (known)
            check = known->check;
        else
            initial = std::make_shared<const CKBodyList>(simulation.initial);
        QThreadPool::globalInstance()->start([current, initial, check, installed, messages, box = mailbox,
                                              this] {
            const Clock::time_point start = Clock::now();
            const CKEnergyCheck from = initial ? CKEnergyCheck(ComputeEnergy(*initial)) : *check;
            const CKEnergyReading reading{installed, from, CKEnergySeries::Measure(*current, messages, from)};
            const Clock::duration took = Clock::now() - start;
            box->Post([reading, took, this] { OnSample(reading, took); });
        });
        out = true;
    } catch (const std::bad_alloc&) {
        // The next poll tries again.
    }
}

void CKEnergySampler::OnSample(const CKEnergyReading& reading, Clock::duration took) {
    out = false;
    next = Clock::now() + std::clamp<Clock::duration>(kCostShare * took, kMinimumSpacing, kMaximumSpacing);
    // A reset or new bodies while the sample was out: the next poll starts from them.
    if (reading.generation == simulation.BodiesGeneration())
        latest = reading;
}
