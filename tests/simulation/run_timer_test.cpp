// The run's window timer: start and stop on a window, one owner of the timer, and the counting of
// timer messages against the settings of the moment.
#include "platform/core/window.h"
#include "simulation/run_timer.h"
#include "simulation/timer_settings.h"

#include <gtest/gtest.h>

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

    bool exists = true;
    bool refuse = false;
    std::vector<std::pair<UINT, UINT>> set;
    std::vector<UINT> killed;
};

using Calls = std::vector<std::pair<UINT, UINT>>;
using Kills = std::vector<UINT>;

std::vector<bool> CountTicks(CKRunTimer& timer, const CKTimerSettings& settings, int n) {
    std::vector<bool> results;
    for (int i = 0; i < n; ++i)
        results.push_back(timer.CountTick(settings));
    return results;
}

constexpr bool T = true;
constexpr bool F = false;

} // namespace

TEST(RunTimer, DefaultSettingsStartATenMillisecondTimerThatDrawsOnEveryMessage) {
    FakeWindow frame;
    const CKTimerSettings settings;
    CKRunTimer timer;
    EXPECT_FALSE(timer.IsRunning());

    EXPECT_TRUE(timer.Start(&frame, settings));
    EXPECT_EQ(frame.set, (Calls{{100, 10}}));
    EXPECT_TRUE(timer.IsRunning());
    EXPECT_EQ(timer.TimerId(), 100u);
    EXPECT_EQ(CountTicks(timer, settings, 3), (std::vector<bool>{T, T, T}));
}

TEST(RunTimer, CountTickCompletesAnIntervalEveryTicksMessages) {
    FakeWindow frame;
    CKTimerSettings settings;
    settings.ticks = 3;
    CKRunTimer timer;
    timer.Start(&frame, settings);
    EXPECT_EQ(CountTicks(timer, settings, 7), (std::vector<bool>{F, F, T, F, F, T, F}));

    // Stop and Start again: a run begins with a full interval.
    timer.Stop();
    EXPECT_EQ(frame.killed, (Kills{100}));
    EXPECT_FALSE(timer.IsRunning());
    timer.Start(&frame, settings);
    EXPECT_EQ(timer.Counter(), 0u);
    EXPECT_EQ(CountTicks(timer, settings, 3), (std::vector<bool>{F, F, T}));
}

// Settings edited or imported during a run: the timer keeps its period until the next start, and the
// count follows the new ticks at once, also below the counter and at 0.
TEST(RunTimer, FollowsTheSettingsOfTheMoment) {
    FakeWindow frame;
    CKTimerSettings settings;
    settings.ticks = 5;
    CKRunTimer timer;
    timer.Start(&frame, settings);
    CountTicks(timer, settings, 3);
    settings.ticks = 2;
    settings.interval = 0.5;
    EXPECT_EQ(CountTicks(timer, settings, 3), (std::vector<bool>{T, F, T}));
    settings.ticks = 0;
    EXPECT_EQ(CountTicks(timer, settings, 2), (std::vector<bool>{T, T}));
    EXPECT_EQ(frame.set, (Calls{{100, 2}}));
    EXPECT_TRUE(frame.killed.empty());

    timer.Start(&frame, settings);
    EXPECT_EQ(frame.set, (Calls{{100, 2}, {100, 500}}));
}

TEST(RunTimer, StartNeedsAWindowThatAcceptsTheTimer) {
    CKTimerSettings settings;
    settings.ticks = 3;
    CKRunTimer timer;
    timer.CountTick(settings);
    EXPECT_FALSE(timer.Start(nullptr, settings));

    FakeWindow gone;
    gone.exists = false;
    EXPECT_FALSE(timer.Start(&gone, settings));
    EXPECT_TRUE(gone.set.empty());
    EXPECT_EQ(timer.Counter(), 1u); // nothing changed

    FakeWindow refusing;
    refusing.refuse = true;
    EXPECT_FALSE(timer.Start(&refusing, settings));
    EXPECT_FALSE(timer.IsRunning());
}

TEST(RunTimer, StopLeavesATimerWhoseWindowIsGone) {
    FakeWindow frame;
    CKRunTimer timer;
    timer.Start(&frame, CKTimerSettings());
    frame.exists = false;
    timer.Stop();
    EXPECT_TRUE(frame.killed.empty());
    frame.exists = true; // so that the destructor may stop it
}

TEST(RunTimer, TheOwnerStopsItsTimerWhenStartedAgainAndWhenDestroyed) {
    FakeWindow first;
    FakeWindow second;
    {
        CKRunTimer timer;
        timer.Start(&first, CKTimerSettings());
        timer.Start(&second, CKTimerSettings());
        EXPECT_EQ(first.killed, (Kills{100}));
        EXPECT_EQ(second.set, (Calls{{100, 10}}));
        EXPECT_TRUE(second.killed.empty());
    }
    EXPECT_EQ(second.killed, (Kills{100}));
    EXPECT_EQ(first.killed.size(), 1u);
}
