// The run with its ticks integrated away from the interface thread: one tick out at a time, a message
// meanwhile noted and not queued, a tick that comes back after a pause kept for the next start, one
// that comes back after the bodies were replaced dropped, failures; and, with the real integration
// thread and a random mix of messages, pauses and returns, the very states of a run ticked in place.
#include "fake_window.h"
#include "model/random.h"
#include "simulation/run_loop.h"
#include "simulation/simulation.h"
#include "simulation/threaded_run.h"
#include "simulation/tick_thread.h"
#include "tests/support/archive_bytes.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <mutex>
#include <new>
#include <random>
#include <thread>
#include <vector>

namespace {

CKBodyList MovingBodies(UINT count) {
    TheRandom().Seed(31);
    return CKBodyList(count, 1.0, 1.0, 1.0);
}

double Ticks(const CKSimulation& simulation) {
    return simulation.current.targetTime / simulation.current.unitTime;
}

// A run whose launcher only collects the jobs: the test computes them and hands them back.
struct HeldRun {
    HeldRun() {
        simulation.SetBodies(MovingBodies(3));
        StartRun(simulation, &frame);
    }
    // Computes the job launched last and hands it back.
    void Return() {
        ASSERT_FALSE(launched.empty());
        const std::shared_ptr<CKTickJob> job = launched.back();
        job->Compute();
        run.OnComputed(job, &left, &right);
    }
    void Message() { run.OnTimerMessage(&left, &right); }

    FakeWindow frame, left, right;
    CKSimulation simulation;
    std::vector<std::shared_ptr<CKTickJob>> launched;
    CKThreadedRun run{simulation, [this](std::shared_ptr<CKTickJob> job) { launched.push_back(job); }};
};

} // namespace

TEST(ThreadedRun, OneTickIsOutAndAMessageMeanwhileIsNotedNotQueued) {
    HeldRun h;
    h.Message();
    ASSERT_EQ(h.launched.size(), 1u);
    EXPECT_TRUE(h.run.TickOut());
    EXPECT_EQ(Ticks(h.simulation), 0.0); // the bodies shown stay those of the last completed tick
    h.Message();
    h.Message();
    h.Message();
    EXPECT_EQ(h.launched.size(), 1u);
    h.Return(); // applied and drawn; the noted message launches the next tick at once
    EXPECT_EQ(Ticks(h.simulation), 1.0);
    EXPECT_EQ(h.left.contexts, 1);
    ASSERT_EQ(h.launched.size(), 2u);
    h.Return(); // nothing noted meanwhile: no further tick until the next message
    EXPECT_EQ(Ticks(h.simulation), 2.0);
    EXPECT_EQ(h.launched.size(), 2u);
    EXPECT_FALSE(h.run.TickOut());
}

TEST(ThreadedRun, ATickBackAfterAPauseIsKeptForTheFirstMessageAfterTheStart) {
    HeldRun h;
    h.Message();
    PauseRun(h.simulation);
    const Bytes before = Stored(h.simulation.current);
    h.Return();
    EXPECT_EQ(Stored(h.simulation.current), before); // no tick is applied once paused
    EXPECT_EQ(h.left.contexts, 0);
    EXPECT_FALSE(h.run.TickOut());

    StartRun(h.simulation, &h.frame);
    h.Message(); // takes the kept tick: nothing launched, the tick applied and drawn at once
    EXPECT_EQ(h.launched.size(), 1u);
    EXPECT_EQ(Ticks(h.simulation), 1.0);
    EXPECT_EQ(h.left.contexts, 1);
    h.Message();
    EXPECT_EQ(h.launched.size(), 2u);
}

TEST(ThreadedRun, ATickOfBodiesSinceReplacedIsDropped) {
    const struct {
        const char* name;
        bool pauseFirst; // replaced while paused, after the tick came back and was kept
    } cases[] = {{"while the tick is out", false}, {"while its result is kept", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HeldRun h;
        h.Message();
        if (c.pauseFirst) {
            PauseRun(h.simulation);
            h.Return();
        }
        const CKBodyList replacement = MovingBodies(5);
        h.simulation.SetBodies(replacement);
        if (!c.pauseFirst)
            h.Return();
        StartRun(h.simulation, &h.frame);
        EXPECT_EQ(Stored(h.simulation.current), Stored(replacement));
        EXPECT_EQ(h.left.contexts, 0);
        h.Message(); // a new tick, of the new bodies
        ASSERT_EQ(h.launched.size(), 2u);
        EXPECT_EQ(h.launched[1]->bodies.count, 5u);
    }
}

TEST(ThreadedRun, AFailedTickStopsNothingByItselfAndIsReportedWhileRunning) {
    HeldRun h;
    const Bytes before = Stored(h.simulation.current);
    h.Message();
    h.launched[0]->failure = std::make_exception_ptr(std::bad_alloc());
    EXPECT_THROW(h.run.OnComputed(h.launched[0], &h.left, &h.right), std::bad_alloc);
    EXPECT_EQ(Stored(h.simulation.current), before);
    EXPECT_FALSE(h.run.TickOut());

    // Back after a pause, a failed tick is not kept: the next start integrates it again.
    h.Message();
    PauseRun(h.simulation);
    h.launched[1]->failure = std::make_exception_ptr(std::bad_alloc());
    h.run.OnComputed(h.launched[1], &h.left, &h.right);
    StartRun(h.simulation, &h.frame);
    h.Message();
    EXPECT_EQ(h.launched.size(), 3u);
}

// A step while paused is one message: one tick, drawn whatever the count, and nothing more until
// the next step; it is refused while running or while a tick is out. A tick kept from before the
// pause is the step's, at once.
TEST(ThreadedRun, AStepWhilePausedIsExactlyOneMessageAndItsDrawingPass) {
    HeldRun h;
    h.simulation.timer.ticks = 5; // a run would draw only every fifth message
    EXPECT_FALSE(h.run.Step(&h.left, &h.right)) << "refused while running";
    PauseRun(h.simulation);
    ASSERT_TRUE(h.run.Step(&h.left, &h.right));
    EXPECT_FALSE(h.run.Step(&h.left, &h.right)) << "refused while its tick is out";
    ASSERT_EQ(h.launched.size(), 1u);
    h.Return();
    EXPECT_EQ(Ticks(h.simulation), 1.0);
    EXPECT_EQ(h.simulation.Messages(), 1u);
    EXPECT_EQ(h.left.contexts, 1);
    EXPECT_EQ(h.right.contexts, 1);
    EXPECT_EQ(h.launched.size(), 1u) << "a step launches no further tick";

    // A tick that came back after a pause is used by the step, without a second launch.
    StartRun(h.simulation, &h.frame);
    h.Message();
    PauseRun(h.simulation);
    h.Return();
    EXPECT_EQ(Ticks(h.simulation), 1.0);
    ASSERT_TRUE(h.run.Step(&h.left, &h.right));
    EXPECT_EQ(h.launched.size(), 2u);
    EXPECT_EQ(Ticks(h.simulation), 2.0);
    EXPECT_EQ(h.left.contexts, 2);

    // A step's tick that comes back after a start is the run's: counted, not drawn out of turn.
    ASSERT_TRUE(h.run.Step(&h.left, &h.right));
    StartRun(h.simulation, &h.frame);
    h.Return();
    EXPECT_EQ(Ticks(h.simulation), 3.0);
    EXPECT_EQ(h.left.contexts, 2);
}

// A fastest run launches the next tick as each one comes back, with no further message; the bodies
// are those of as many messages ticked in place, and every `ticks`-th is drawn as in a timed run.
TEST(ThreadedRun, AFastestRunTicksBackToBackAsTheSameMessagesWould) {
    HeldRun h;
    h.simulation.timer.ticks = 4;
    h.run.SetFastest(true);
    h.Message();
    for (int k = 0; k < 12; ++k) {
        ASSERT_TRUE(h.run.TickOut());
        h.Return();
    }
    EXPECT_EQ(h.simulation.Messages(), 12u);
    EXPECT_EQ(h.left.contexts, 3);
    PauseRun(h.simulation);
    h.Return(); // the tick out at the pause is kept, not applied
    EXPECT_EQ(h.simulation.Messages(), 12u);
    EXPECT_FALSE(h.run.TickOut());

    CKSimulation inPlace;
    inPlace.SetBodies(MovingBodies(3));
    for (int k = 0; k < 12; ++k)
        inPlace.current.Tick();
    EXPECT_EQ(Stored(h.simulation.current), Stored(inPlace.current));

    // Off again, a returned tick waits for the next message.
    h.run.SetFastest(false);
    StartRun(h.simulation, &h.frame);
    h.Message(); // takes the kept tick
    h.Message();
    h.Return();
    EXPECT_FALSE(h.run.TickOut());
    EXPECT_EQ(h.simulation.Messages(), 14u);
}

TEST(ThreadedRun, OnTheIntegrationThreadTheRunGoesThroughTheStatesOfARunTickedInPlace) {
    constexpr UINT kBodies = 6;
    constexpr double kTicksWanted = 40;
    FakeWindow frame, left, right;
    CKSimulation simulation;
    simulation.SetBodies(MovingBodies(kBodies));
    simulation.timer.ticks = 3;
    std::mutex mutex;
    std::deque<std::shared_ptr<CKTickJob>> back; // computed, not yet taken by the "interface thread"
    CKThreadedRun run(simulation, [&](std::shared_ptr<CKTickJob> job) {
        CKTickThread::Instance().Post([&, job] {
            job->Compute();
            const std::lock_guard lock(mutex);
            back.push_back(job);
        });
    });
    const auto takeBack = [&] {
        std::shared_ptr<CKTickJob> job;
        {
            const std::lock_guard lock(mutex);
            if (back.empty())
                return false;
            job = back.front();
            back.pop_front();
        }
        run.OnComputed(job, &left, &right);
        return true;
    };

    // Each completed tick is checked as it appears: one tick further than the last, never back.
    std::mt19937 schedule(5);
    StartRun(simulation, &frame);
    double seen = 0;
    while (Ticks(simulation) < kTicksWanted) {
        switch (schedule() % 10) {
        case 0:
            if (simulation.runTimer.IsRunning())
                PauseRun(simulation);
            else
                StartRun(simulation, &frame);
            break;
        case 1:
        case 2:
        case 3:
            takeBack();
            break;
        default:
            if (simulation.runTimer.IsRunning())
                run.OnTimerMessage(&left, &right);
            std::this_thread::yield();
        }
        ASSERT_TRUE(Ticks(simulation) == seen || Ticks(simulation) == seen + 1) << Ticks(simulation);
        seen = Ticks(simulation);
    }
    PauseRun(simulation);
    while (CKTickThread::Instance().Busy() || takeBack())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));

    CKSimulation inPlace;
    inPlace.SetBodies(MovingBodies(kBodies));
    for (double t = 0; t < seen; ++t)
        inPlace.current.Tick();
    EXPECT_EQ(Stored(simulation.current), Stored(inPlace.current));
}

TEST(TickThread, RunsTasksInOrderAwayFromTheCaller) {
    std::vector<int> order;
    std::atomic<bool> release{false};
    std::atomic<bool> lastStarted{false};
    std::thread::id ranOn;
    {
        CKTickThread thread;
        EXPECT_FALSE(thread.Busy());
        thread.Post([&] {
            ranOn = std::this_thread::get_id();
            while (!release)
                std::this_thread::yield();
            order.push_back(1);
        });
        thread.Post([&] { order.push_back(2); });
        EXPECT_TRUE(thread.Busy());
        release = true;
        while (thread.Busy())
            std::this_thread::yield();
        thread.Post([&] {
            lastStarted = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            order.push_back(3);
        });
        while (!lastStarted)
            std::this_thread::yield();
    } // destruction waits for the task in progress
    EXPECT_NE(ranOn, std::this_thread::get_id());
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}
