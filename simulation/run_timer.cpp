// The run's window timer: setting and killing it, and counting its messages.
#include "simulation/run_timer.h"

#include "platform/core/window.h"
#include "simulation/timer_settings.h"

// Runs one window timer at a time and divides its messages into ticks, with the counter starting
// from zero at each start.
CKRunTimer::~CKRunTimer() {
    Stop();
}

bool CKRunTimer::Start(CWnd* newFrame, const CKTimerSettings& settings) {
    if (newFrame == nullptr || !newFrame->IsWindow())
        return false;
    // Stopping comes before frame is replaced, since the old timer must be killed on its own
    // window.
    Stop();
    frame = newFrame;
    const UINT period = settings.Period();
    counter = 0;
    timerId = frame->SetTimer(kTimerId, period);
    return IsRunning();
}

void CKRunTimer::Stop() {
    if (timerId == 0)
        return;
    if (frame == nullptr || !frame->IsWindow())
        return;
    frame->KillTimer(timerId);
    timerId = 0;
}

bool CKRunTimer::CountTick(const CKTimerSettings& settings) {
    ++counter;
    // With 3 effective ticks, successive calls return false, false, true.
    if (counter < settings.EffectiveTicks())
        return false;
    counter = 0;
    return true;
}
