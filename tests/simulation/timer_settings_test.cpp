// The timer settings: the period of the window timer, both stored forms, and values from files that
// no dialog would accept.
#include "platform/core/code_page.h"
#include "simulation/timer_settings.h"
#include "tests/model/test_text.h"
#include "tests/support/archive_bytes.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// The largest period a UINT can hold. Intervals too long for it are expected to stop here instead
// of wrapping round to a short period.
constexpr UINT kLongest = std::numeric_limits<UINT>::max();

} // namespace

// The expected period is the interval in seconds times 1000, divided by the ticks and rounded to
// the nearest millisecond: 0.005 s in 2 ticks is 2.5 and gives 3, 0.01 s in 3 ticks is 3.33 and
// gives 3. Zero ticks count as one, and negative or NaN intervals give 0.
TEST(TimerSettings, Period) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* name;
        double interval;
        std::uint32_t ticks;
        UINT period;
    } cases[] = {
        {"defaults", 0.01, 1, 10},
        {"half a second in 50 ticks", 0.5, 50, 10},
        {"shortest interval, most ticks", 0.001, 9999, 0},
        {"longest interval", 99.9999, 1, 100000},
        {"rounds half up", 0.005, 2, 3},
        {"rounds down below half", 0.01, 3, 3},
        {"zero ticks", 0.01, 0, 10},
        {"largest in range", 4294967.0, 1, 4294967000u},
        {"beyond 32 bits", 5e6, 1, kLongest},
        {"huge", 1e300, 1, kLongest},
        {"infinite", inf, 1, kLongest},
        {"negative", -1.0, 1, 0},
        {"negative infinite", -inf, 1, 0},
        {"NaN", std::numeric_limits<double>::quiet_NaN(), 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CKTimerSettings timer;
        timer.interval = c.interval;
        timer.ticks = c.ticks;
        EXPECT_EQ(timer.Period(), c.period);
    }
}

// The stored form is twelve little-endian bytes, the eight of the double first. Storing a
// default-constructed value also pins the defaults, 0.01 and 1.
TEST(TimerSettings, ArchiveFormIsIntervalAndTicks) {
    Bytes expected;
    AppendDouble(expected, 0.01);
    AppendU32(expected, 1);
    EXPECT_EQ(Stored(CKTimerSettings()), expected);

    // Loading keeps a tick count far above the 9999 that MakeSafe allows, so the clamping is a
    // separate step after the load.
    CKTimerSettings timer;
    Bytes bytes;
    AppendDouble(bytes, 2.5);
    AppendU32(bytes, 0xFFFFFFFF);
    LoadFrom(bytes, timer);
    EXPECT_EQ(timer.interval, 2.5);
    EXPECT_EQ(timer.ticks, 0xFFFFFFFFu);
}

TEST(TimerSettings, TextFormIsIntervalAndTicks) {
    CKTimerSettings timer;
    timer.interval = 0.25;
    // Above 2147483647, so writing or reading the count as a signed 32-bit number would show.
    timer.ticks = 4000000000u;
    const std::string text = WrittenText([&](CKTextWriter& w) { timer.WriteText(w); });
    EXPECT_EQ(text, Utf8ToCp932("\t# 時間の間隔\r\n\t0.25000\r\n\t# 回数\r\n\t4000000000\r\n"));

    auto file = TextFileOver(text);
    CKTextWriter reader(*file, "");
    CKTimerSettings read;
    read.ReadText(reader);
    // Exact equality holds because 0.25 has an exact binary form and fits the five decimals
    // written.
    EXPECT_EQ(read.interval, 0.25);
    EXPECT_EQ(read.ticks, 4000000000u);
}

// Interval and ticks are clamped independently, to 0.001..99.9999 and 1..9999. NaN has no nearer
// edge, so it becomes the default 0.01 while its 3 ticks stay.
TEST(TimerSettings, MakeSafeClampsToTheDialogRanges) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* name;
        double interval;
        std::uint32_t ticks;
        double safeInterval;
        std::uint32_t safeTicks;
    } cases[] = {
        {"in range", 0.5, 50, 0.5, 50},
        {"edges", 0.001, 9999, 0.001, 9999},
        {"zero", 0.0, 0, 0.001, 1},
        {"too large", 1e9, 10000, 99.9999, 9999},
        {"negative infinite", -inf, 0xFFFFFFFF, 0.001, 9999},
        {"NaN", std::numeric_limits<double>::quiet_NaN(), 3, 0.01, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CKTimerSettings timer;
        timer.interval = c.interval;
        timer.ticks = c.ticks;
        timer.MakeSafe();
        EXPECT_EQ(timer.interval, c.safeInterval);
        EXPECT_EQ(timer.ticks, c.safeTicks);
    }
}
