// CKReadouts: the run's readouts in the main frame's status bar, while 表示 → ﾘｰﾄﾞｱｳﾄ is checked:
// the active document's simulation clock and the timer messages completed since its bodies were
// installed, the ticks per second over the last second, the count of bodies, and the total energy
// with its relative change since the installation, shown as a warning once the change passes the
// threshold of model/energy_check.h. Off, the status bar holds none of their panes.
//
// The energy is the document's energy sampler's (window_document/energy_sampler.h), which the energy
// graph shares and which paces its sums over the pairs by their cost. The panes follow the document
// four times a second.
#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>

class CKDocument;
class QLabel;
class CKStatusBar;

class CKReadouts : public QObject {
    Q_OBJECT
public:
    using ActiveDocument = std::function<CKDocument*()>;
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
    // Whether an energy sample of the active document is under way.
    bool EnergyOut() const;

private:
    using Clock = std::chrono::steady_clock;
    struct Sample {
        Clock::time_point when;
        std::uint64_t messages;
    };
    void ShowEnergy(const CKDocument& document);
    void Forget();

    CKStatusBar& bar;
    ActiveDocument active;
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
    bool warning = false;
};
