// CKTimerSettings: how often a running simulation is drawn (interval, in seconds) and how many
// integrator ticks, one per timer message, fall into one interval. A plain value: what the document
// file, the timer dialog and the batch mode see. The window timer that a run sets from it is
// CKRunTimer (run_timer.h).
//
// Loaded or imported values are taken as they come, so every operation stays defined for any value:
// - Period() counts a ticks of 0 as 1, gives 0 for a negative or NaN interval (the window system
//   raises short periods to its minimum, so the run goes on) and at most UINT_MAX milliseconds;
// - EffectiveTicks() also counts a ticks of 0 as 1.
// A huge interval still gives a period so long that the views are not drawn again in practice.
// MakeSafe() therefore brings loaded values into the ranges of the timer dialog; the simulation is
// to call it after every load and import.
#pragma once

#include "model/value.h"
#include "model/value_range.h"
#include "platform/core/types.h"

#include <cstdint>

class CKTimerSettings final : public CKValue {
public:
    static constexpr double kDefaultInterval = 0.01;
    // The ranges that the timer dialog accepts.
    static constexpr CKRange<double> kIntervalRange{0.001, 99.9999};
    static constexpr CKRange<std::uint32_t> kTicksRange{1, 9999};

    // Text form: children "時間の間隔" (real) and "回数" (unsigned). Archive form: the double interval
    // and the uint32 ticks, 12 bytes.
    void ReadText(CKTextReader& reader) override;
    void Load(CArchive& archive) override;
    void WriteText(CKTextWriter& writer) const override;
    void Store(CArchive& archive) const override;

    // Milliseconds between timer messages: floor(interval * 1000 / ticks + 0.5).
    UINT Period() const;
    // The timer messages per drawing pass: ticks, with 0 counted as 1.
    std::uint32_t EffectiveTicks() const { return ticks == 0 ? 1 : ticks; }

    // Interval within kIntervalRange (NaN becomes the default), ticks within kTicksRange.
    void MakeSafe();

    double interval = kDefaultInterval; // seconds per display interval
    std::uint32_t ticks = 1;            // timer messages per display interval
};
