// CKReadouts: the run's readouts in the main frame's status bar, while 表示 → ﾘｰﾄﾞｱｳﾄ is checked:
// the active document's simulation clock and the timer messages completed since its bodies were
// installed, the ticks per second over the last second, the count of bodies, and the total energy
// with its relative change since the installation, shown as a warning once the change passes the
// threshold of model/energy_check.h. Off, the status bar holds none of their panes.
//
// The energy's pair sum is O(n²): it is computed on a copy of the bodies on a thread of its own, one
// at a time, and a new one starts only after ten times the last one's duration (at least 250 ms), so
// the run loses at most a small share of one core to it. The other panes follow the document four
// times a second.
#pragma once

#include "model/energy_check.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

class CKDocument;
class CKTickMailbox;
class QLabel;
class CKStatusBar;

class CKReadouts : public QObject {
    Q_OBJECT
public:
    using ActiveDocument = std::function<const CKDocument*()>;
    CKReadouts(CKStatusBar& bar, ActiveDocument active);
    ~CKReadouts() override;

    void SetShown(bool shown);
    bool Shown() const { return clock != nullptr; }
    // Brings the panes up to date with the active document now (the timer does so four times a second).
    void Refresh();

    // The panes' texts, empty while hidden; whether the energy pane shows its warning.
    QString ClockText() const;
    QString MessagesText() const;
    QString RateText() const;
    QString BodiesText() const;
    QString EnergyText() const;
    bool EnergyWarning() const { return warning; }
    // Whether an energy computation is under way.
    bool EnergyOut() const { return energyOut; }

private:
    using Clock = std::chrono::steady_clock;
    struct Sample {
        Clock::time_point when;
        std::uint64_t messages;
    };
    struct EnergyResult {
        CKEnergy energy;
        std::optional<double> initialTotal; // computed with it for a new installation
        std::chrono::nanoseconds took;
    };
    void StartEnergy(const CKDocument& document);
    void OnEnergy(const EnergyResult& result, std::uint64_t generation, const CKDocument* document);
    void ShowEnergy();
    void Forget();

    CKStatusBar& bar;
    ActiveDocument active;
    // Brings the energies back to this object; closed when it goes.
    std::shared_ptr<CKTickMailbox> mailbox;
    QTimer timer;
    QLabel* clock = nullptr;
    QLabel* messages = nullptr;
    QLabel* rate = nullptr;
    QLabel* bodies = nullptr;
    QLabel* energy = nullptr;

    // What the panes follow: one document and one installation of its bodies.
    const CKDocument* followed = nullptr;
    std::uint64_t generation = 0;
    std::deque<Sample> samples; // the last second's
    std::optional<double> initialTotal;
    std::optional<CKEnergy> lastEnergy;
    bool warning = false;
    bool energyOut = false;
    Clock::time_point nextEnergy{};
};
