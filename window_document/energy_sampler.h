// CKEnergySampler: the energy of one document's run, sampled now and then for whatever shows it (the
// readouts, the energy graph), which all share each sample. The sum over the pairs of bodies is
// O(n²), so a sample is taken from copies of the bodies on a thread of the pool, one at a time, and
// the next one waits kCostShare times as long as the last one took, within kMinimumSpacing and
// kMaximumSpacing: sampling takes at most a twentieth of one core and the interface thread never
// waits for it. Those who show the energy ask for a sample (Poll) as often as they like and read the
// latest one.
#pragma once

#include "simulation/energy_series.h"

#include <QObject>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

class CKSimulation;
class CKTickMailbox;

struct CKEnergyReading {
    std::uint64_t generation = 0; // the installation of bodies sampled
    CKEnergyCheck check;          // of the bodies as installed
    CKEnergySample sample;        // of the current bodies, at sample.messages
};

class CKEnergySampler {
public:
    static constexpr std::chrono::milliseconds kMinimumSpacing{250};
    static constexpr std::chrono::milliseconds kMaximumSpacing{10000};
    static constexpr int kCostShare = 20;

    explicit CKEnergySampler(const CKSimulation& simulation);
    ~CKEnergySampler();
    CKEnergySampler(const CKEnergySampler&) = delete;
    CKEnergySampler& operator=(const CKEnergySampler&) = delete;

    // Starts a sample of the current bodies on the pool, unless one is out, the latest one is of the
    // simulation's present message, or the spacing after the last one is not over (a new installation
    // of bodies does not wait for it). Without the memory for the copies no sample starts this time.
    void Poll();
    // The latest sample of the simulation's present installation of bodies; null before the first.
    const CKEnergyReading* Latest() const;
    // Whether a sample is being taken on the pool.
    bool Out() const { return out; }

private:
    using Clock = std::chrono::steady_clock;
    void OnSample(const CKEnergyReading& reading, Clock::duration took);

    const CKSimulation& simulation;
    // The samples come back through the mailbox to this object, on the interface thread.
    QObject receiver;
    std::shared_ptr<CKTickMailbox> mailbox;
    std::optional<CKEnergyReading> latest;
    bool out = false;
    Clock::time_point next{};
};
