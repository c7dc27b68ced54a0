// CKTimerSettings: how often a running simulation is drawn (interval, in seconds) and how many
// integrator ticks, one per timer message, fall into one interval; plus the run state of the window
// timer that drives the run. The settings own the timer they start: destruction stops it.
//
// Only interval and ticks are settings (and stored); timerId, frame and counter are run state, and
// copying never carries them over, so a timer is never owned twice:
// - a copy is stopped, with counter 0;
// - assignment takes interval and ticks only; the target keeps its own timer, if any, and its period
//   until the next Start;
// - Start on settings that already run stops their timer first.
//
// Loaded or imported values are taken as they come, so every operation stays defined for any value:
// - Period() counts a ticks of 0 as 1, gives 0 for a negative or NaN interval (the window system
//   raises short periods to its minimum, so the run goes on) and at most UINT_MAX milliseconds;
// - CountTick() also counts a ticks of 0 as 1, and draws when the counter has reached or passed
//   ticks, so lowering ticks during a run (a text import) never stops the drawing.
// A huge interval still gives a period so long that the views are not drawn again in practice.
// MakeSafe() therefore brings loaded values into the ranges of the timer dialog; the simulation is
// to call it after every load and import.
#pragma once

#include "model/value.h"
#include "model/value_range.h"
#include "platform/core/types.h"

#include <cstdint>

class CWnd;

class CKTimerSettings final : public CKValue {
public:
    static constexpr UINT kTimerId = 100;
    static constexpr double kDefaultInterval = 0.01;
    // The ranges that the timer dialog accepts.
    static constexpr CKRange<double> kIntervalRange{0.001, 99.9999};
    static constexpr CKRange<std::uint32_t> kTicksRange{1, 9999};

    CKTimerSettings() = default;
    CKTimerSettings(const CKTimerSettings& other);
    CKTimerSettings& operator=(const CKTimerSettings& other);

    // Text form: children "時間の間隔" (real) and "回数" (unsigned). Archive form: the double interval
    // and the uint32 ticks, 12 bytes. Both leave the run state alone.
    void ReadText(CKTextReader& reader) override;
    void Load(CArchive& archive) override;
    void WriteText(CKTextWriter& writer) const override;
    void Store(CArchive& archive) const override;
    ~CKTimerSettings();

    // Milliseconds between timer messages: floor(interval * 1000 / ticks + 0.5).
    UINT Period() const;
    // Sets timer kTimerId with Period() on frame; FALSE for a null frame or one without a window,
    // which changes nothing, and when the window system refuses the timer.
    BOOL Start(CWnd* frame);
    // Kills the timer, unless its window is already gone (it took the timer with it).
    void Stop();
    // Counts one timer message; TRUE on the message that completes an interval.
    BOOL CountTick();
    BOOL IsRunning() const { return timerId != 0 ? TRUE : FALSE; }

    // Interval within kIntervalRange (NaN becomes the default), ticks within kTicksRange.
    void MakeSafe();

    UINT TimerId() const { return timerId; }
    std::uint32_t Counter() const { return counter; }

    double interval = kDefaultInterval; // seconds per display interval
    std::uint32_t ticks = 1;            // timer messages per display interval

private:
    std::uint32_t EffectiveTicks() const { return ticks == 0 ? 1 : ticks; }

    UINT timerId = 0;          // 0 while stopped
    CWnd* frame = nullptr;     // not owned
    std::uint32_t counter = 0; // messages since the last drawing pass
};
