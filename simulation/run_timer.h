// CKRunTimer: the window timer that drives a run, set on a frame with the period of the timer
// settings, and the count of its messages since the last drawing pass. It owns the timer it sets:
// it cannot be copied, Start on a running timer stops it first, and destruction stops it.
//
// The settings are read at each call, not kept: a period takes effect at the next Start, and the
// count follows the ticks of the moment. CountTick draws when the counter has reached or passed the
// ticks, so lowering them during a run (a text import) never stops the drawing.
#pragma once

#include "platform/core/types.h"

#include <cstdint>

class CKTimerSettings;
class CWnd;

class CKRunTimer {
public:
    static constexpr UINT kTimerId = 100;

    CKRunTimer() = default;
    CKRunTimer(const CKRunTimer&) = delete;
    CKRunTimer& operator=(const CKRunTimer&) = delete;
    ~CKRunTimer();

    // Sets timer kTimerId with the settings' period on frame, the counter at 0; false for a null
    // frame or one without a window, which changes nothing, and when the window system refuses the
    // timer.
    bool Start(CWnd* frame, const CKTimerSettings& settings);
    // Kills the timer, unless its window is already gone (it took the timer with it).
    void Stop();
    // Counts one timer message; true on the message that completes an interval of the settings.
    bool CountTick(const CKTimerSettings& settings);
    bool IsRunning() const { return timerId != 0; }

    UINT TimerId() const { return timerId; }
    std::uint32_t Counter() const { return counter; }

private:
    UINT timerId = 0;          // 0 while stopped
    CWnd* frame = nullptr;     // not owned
    std::uint32_t counter = 0; // messages since the last drawing pass
};
