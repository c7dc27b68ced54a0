// Window timers on QObject timers.
#include "platform/qt/window_timers.h"

#include <QObject>

#include <algorithm>
#include <climits>

// Maps the caller's timer ids to Qt timers on the owner, with periods clamped here: 5 becomes 10,
// and the upper bound keeps the cast to int from overflowing.
int CWindowTimers::EffectivePeriod(UINT elapse) {
    return int(std::clamp<UINT>(elapse, kMinimumPeriod, UINT(INT_MAX)));
}

UINT CWindowTimers::Set(UINT id, UINT elapse) {
    if (id == 0)
        return 0;
    // The old timer stops first, or its Qt id would be lost when the entry is overwritten; if
    // startTimer then fails, the id stays unset.
    Kill(id);
    const int qtId = owner.startTimer(EffectivePeriod(elapse), Qt::PreciseTimer);
    if (qtId == 0)
        return 0;
    timers[id] = qtId;
    return id;
}

BOOL CWindowTimers::Kill(UINT id) {
    const auto it = timers.find(id);
    if (it == timers.end())
        return FALSE;
    owner.killTimer(it->second);
    timers.erase(it);
    return TRUE;
}

void CWindowTimers::KillAll() {
    for (const auto& [id, qtId] : timers)
        owner.killTimer(qtId);
    timers.clear();
}

UINT CWindowTimers::IdOf(int qtTimerId) const {
    for (const auto& [id, qtId] : timers)
        if (qtId == qtTimerId)
            return id;
    return 0;
}
