// The timer settings: period, start and stop on a window, counting of timer messages, copies that
// never own the timer, both stored forms, and values from files that no dialog would accept.
#include "platform/core/code_page.h"
#include "platform/core/window.h"
#include "simulation/timer_settings.h"
#include "tests/model/test_text.h"
#include "tests/support/archive_bytes.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>
#include <vector>

namespace {

// A window that records its timer calls.
class FakeWindow : public CWnd {
public:
    BOOL IsWindow() const override { return exists; }
    UINT SetTimer(UINT id, UINT elapse) override {
        set.emplace_back(id, elapse);
        return refuse ? 0 : id;
    }
    BOOL KillTimer(UINT id) override {
        killed.push_back(id);
        return TRUE;
    }
    CDC* GetDC() override { return nullptr; }
    void ReleaseDC(CDC*) override {}

    BOOL exists = TRUE;
    bool refuse = false;
    std::vector<std::pair<UINT, UINT>> set;
    std::vector<UINT> killed;
};

using Calls = std::vector<std::pair<UINT, UINT>>;
using Kills = std::vector<UINT>;

std::vector<BOOL> CountTicks(CKTimerSettings& timer, int n) {
    std::vector<BOOL> results;
    for (int i = 0; i < n; ++i)
        results.push_back(timer.CountTick());
    return results;
}

constexpr BOOL T = TRUE;
constexpr BOOL F = FALSE;
constexpr UINT kLongest = std::numeric_limits<UINT>::max();

} // namespace

TEST(TimerSettings, DefaultsStartATenMillisecondTimerThatDrawsOnEveryMessage) {
    FakeWindow frame;
    CKTimerSettings timer;
    EXPECT_EQ(timer.interval, 0.01);
    EXPECT_EQ(timer.ticks, 1u);
    EXPECT_FALSE(timer.IsRunning());

    EXPECT_EQ(timer.Start(&frame), TRUE);
    EXPECT_EQ(frame.set, (Calls{{100, 10}}));
    EXPECT_TRUE(timer.IsRunning());
    EXPECT_EQ(timer.TimerId(), 100u);
    EXPECT_EQ(CountTicks(timer, 3), (std::vector<BOOL>{T, T, T}));
}

TEST(TimerSettings, CountTickCompletesAnIntervalEveryTicksMessages) {
    FakeWindow frame;
    CKTimerSettings timer;
    timer.ticks = 3;
    timer.Start(&frame);
    EXPECT_EQ(CountTicks(timer, 7), (std::vector<BOOL>{F, F, T, F, F, T, F}));

    // Stop and Start again: a run begins with a full interval.
    timer.Stop();
    EXPECT_EQ(frame.killed, (Kills{100}));
    EXPECT_FALSE(timer.IsRunning());
    timer.Start(&frame);
    EXPECT_EQ(timer.Counter(), 0u);
    EXPECT_EQ(CountTicks(timer, 3), (std::vector<BOOL>{F, F, T}));
}

TEST(TimerSettings, LoweringTicksBelowTheCounterDrawsOnTheNextMessage) {
    CKTimerSettings timer;
    timer.ticks = 5;
    CountTicks(timer, 3);
    timer.ticks = 2; // an import during the run
    EXPECT_EQ(CountTicks(timer, 3), (std::vector<BOOL>{T, F, T}));
}

TEST(TimerSettings, ZeroTicksCountsAsOne) {
    CKTimerSettings timer;
    timer.ticks = 0;
    timer.interval = 0.02;
    EXPECT_EQ(timer.Period(), 20u);
    EXPECT_EQ(CountTicks(timer, 3), (std::vector<BOOL>{T, T, T}));
}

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

TEST(TimerSettings, StartNeedsAWindowThatAcceptsTheTimer) {
    CKTimerSettings timer;
    timer.ticks = 3;
    timer.CountTick();
    EXPECT_EQ(timer.Start(nullptr), FALSE);

    FakeWindow gone;
    gone.exists = FALSE;
    EXPECT_EQ(timer.Start(&gone), FALSE);
    EXPECT_TRUE(gone.set.empty());
    EXPECT_EQ(timer.Counter(), 1u); // nothing changed

    FakeWindow refusing;
    refusing.refuse = true;
    EXPECT_EQ(timer.Start(&refusing), FALSE);
    EXPECT_FALSE(timer.IsRunning());
}

TEST(TimerSettings, StopLeavesATimerWhoseWindowIsGone) {
    FakeWindow frame;
    CKTimerSettings timer;
    timer.Start(&frame);
    frame.exists = FALSE;
    timer.Stop();
    EXPECT_TRUE(frame.killed.empty());
    frame.exists = TRUE; // so that the destructor may stop it
}

TEST(TimerSettings, EachTimerHasOneOwner) {
    FakeWindow frame;
    {
        CKTimerSettings running;
        running.interval = 0.5;
        running.ticks = 7;
        running.Start(&frame);
        CountTicks(running, 2);

        const CKTimerSettings copy(running);
        EXPECT_FALSE(copy.IsRunning());
        EXPECT_EQ(copy.Counter(), 0u);
        EXPECT_EQ(copy.interval, 0.5);
        EXPECT_EQ(copy.ticks, 7u);

        CKTimerSettings stopped;
        stopped = running;
        EXPECT_FALSE(stopped.IsRunning());
        EXPECT_EQ(stopped.ticks, 7u);

        running = CKTimerSettings(); // takes the settings, keeps its timer and count
        EXPECT_TRUE(running.IsRunning());
        EXPECT_EQ(running.Counter(), 2u);
        EXPECT_EQ(running.ticks, 1u);
        EXPECT_TRUE(frame.killed.empty());
    }
    EXPECT_EQ(frame.killed, (Kills{100})); // only the owner's destruction kills it
}

TEST(TimerSettings, StartingAgainOnAnotherFrameStopsTheFirstTimer) {
    FakeWindow first;
    FakeWindow second;
    CKTimerSettings timer;
    timer.Start(&first);
    timer.Start(&second);
    EXPECT_EQ(first.killed, (Kills{100}));
    EXPECT_EQ(second.set, (Calls{{100, 10}}));
    timer.Stop();
    EXPECT_EQ(second.killed, (Kills{100}));
    EXPECT_EQ(first.killed.size(), 1u);
}

TEST(TimerSettings, ArchiveFormIsIntervalAndTicks) {
    Bytes expected;
    AppendDouble(expected, 0.01);
    AppendU32(expected, 1);
    EXPECT_EQ(Stored(CKTimerSettings()), expected);

    FakeWindow frame;
    CKTimerSettings timer;
    timer.ticks = 4;
    timer.Start(&frame);
    timer.CountTick();
    Bytes bytes;
    AppendDouble(bytes, 2.5);
    AppendU32(bytes, 0xFFFFFFFF);
    LoadFrom(bytes, timer);
    EXPECT_EQ(timer.interval, 2.5);
    EXPECT_EQ(timer.ticks, 0xFFFFFFFFu);
    EXPECT_TRUE(timer.IsRunning()); // the run state stays
    EXPECT_EQ(timer.Counter(), 1u);
}

TEST(TimerSettings, TextFormIsIntervalAndTicks) {
    CKTimerSettings timer;
    timer.interval = 0.25;
    timer.ticks = 4000000000u;
    const std::string text = WrittenText([&](CKTextWriter& w) { timer.WriteText(w); });
    EXPECT_EQ(text, Utf8ToCp932("\t# 時間の間隔\r\n\t0.25000\r\n\t# 回数\r\n\t4000000000\r\n"));

    auto file = TextFileOver(text);
    CKTextWriter reader(*file, "");
    CKTimerSettings read;
    read.ReadText(reader);
    EXPECT_EQ(read.interval, 0.25);
    EXPECT_EQ(read.ticks, 4000000000u);
}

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
