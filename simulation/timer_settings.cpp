// The timer settings: their files and the period of the window timer.
#include "simulation/timer_settings.h"

#include "model/text_cursor.h"
#include "platform/core/archive.h"

#include <algorithm>
#include <cmath>
#include <limits>

// Reads, writes and bounds the timer settings. The four serializers let the base class go first
// and then handle interval before ticks, so readers and writers must keep that one order. Values
// are stored as read; Period copes with odd ones, and MakeSafe brings them into range when called.
void CKTimerSettings::ReadText(CKTextReader& reader) {
    CKValue::ReadText(reader);
    interval = reader.ReadReal();
    ticks = std::uint32_t(reader.ReadLong());
}

void CKTimerSettings::Load(CArchive& archive) {
    CKValue::Load(archive);
    archive >> interval >> ticks;
}

void CKTimerSettings::WriteText(CKTextWriter& writer) const {
    CKValue::WriteText(writer);
    writer.Child("時間の間隔").WriteReal(interval);
    writer.Child("回数").WriteUnsigned(ticks);
}

void CKTimerSettings::Store(CArchive& archive) const {
    CKValue::Store(archive);
    archive << interval << ticks;
}

UINT CKTimerSettings::Period() const {
    const double period = std::floor(interval * 1000.0 / double(EffectiveTicks()) + 0.5);
    constexpr auto kLongest = double(std::numeric_limits<UINT>::max());
    if (!(period > 0.0)) // also NaN
        return 0;
    // The comparison precedes the cast because converting a double beyond UINT's range is
    // undefined.
    return period < kLongest ? UINT(period) : std::numeric_limits<UINT>::max();
}

void CKTimerSettings::MakeSafe() {
    // NaN compares false with both limits, so std::clamp alone would let it through.
    interval = std::isnan(interval) ? kDefaultInterval
                                    : std::clamp(interval, kIntervalRange.min, kIntervalRange.max);
    ticks = std::clamp(ticks, kTicksRange.min, kTicksRange.max);
}
