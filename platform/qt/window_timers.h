// The window timers of one window, on Qt timers of the owning object: each has an identifier of the
// caller's choosing and a period in milliseconds, and its timer events arrive at the owner, which asks
// IdOf which window timer an event belongs to. As the window system does, setting an identifier that
// is already set restarts it with the new period, a period below 10 ms is raised to 10 ms, and a
// period above INT_MAX ms is held at INT_MAX ms. Precise Qt timers keep short periods as asked.
#pragma once

#include "platform/core/types.h"

#include <map>

class QObject;

class CWindowTimers {
public:
    static constexpr UINT kMinimumPeriod = 10;

    explicit CWindowTimers(QObject& timerOwner) : owner(timerOwner) {}
    ~CWindowTimers() { KillAll(); }
    CWindowTimers(const CWindowTimers&) = delete;
    CWindowTimers& operator=(const CWindowTimers&) = delete;

    // The identifier, or 0 when the timer cannot be had (identifier 0 is refused).
    UINT Set(UINT id, UINT elapseMilliseconds);
    BOOL Kill(UINT id);
    void KillAll();
    // The window timer behind a Qt timer event of the owner, or 0 for a timer of someone else.
    UINT IdOf(int qtTimerId) const;

    // The period the timer really runs with.
    static int EffectivePeriod(UINT elapseMilliseconds);

private:
    QObject& owner;
    std::map<UINT, int> timers; // window timer id -> Qt timer id
};
