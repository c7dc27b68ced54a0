// The threaded run: launching, applying and keeping the ticks.
#include "simulation/threaded_run.h"

#include "simulation/simulation.h"

#include <utility>

// Keeps at most one tick job out at a time and decides what becomes of its result. A timer message
// launches a job, or is remembered as a single waiting one if a job is out; OnComputed then
// applies the result, draws a step, or keeps it for later when the run has stopped.
CKThreadedRun::CKThreadedRun(CKSimulation& ticked, Launcher launcher)
    : simulation(ticked), launch(std::move(launcher)) {}

void CKThreadedRun::OnTimerMessage(CWnd* left, CWnd* right) {
    if (tickOut) {
        messageWaiting = true;
        return;
    }
    // Emptied before use, so a kept job is never applied twice; if it is refused, a new one is
    // launched.
    if (const std::shared_ptr<CKTickJob> job = std::exchange(kept, nullptr))
        if (simulation.FinishTick(*job, left, right))
            return;
    Launch();
}

void CKThreadedRun::OnComputed(const std::shared_ptr<CKTickJob>& job, CWnd* left, CWnd* right) {
    tickOut = false;
    const bool waiting = std::exchange(messageWaiting, false);
    const bool step = std::exchange(stepOut, false);
    if (step && !simulation.runTimer.IsRunning()) {
        simulation.FinishStep(*job, left, right);
        return;
    }
    if (!simulation.runTimer.IsRunning()) {
        if (!job->failure && job->generation == simulation.BodiesGeneration())
            kept = job;
        return;
    }
    simulation.FinishTick(*job, left, right);
    if (waiting || fastestRun)
        Launch();
}

bool CKThreadedRun::Step(CWnd* left, CWnd* right) {
    if (tickOut || simulation.runTimer.IsRunning())
        return false;
    if (const std::shared_ptr<CKTickJob> job = std::exchange(kept, nullptr))
        if (simulation.FinishStep(*job, left, right))
            return true;
    // Set before the launch, as is tickOut in Launch, so that a result delivered during the call
    // finds the flags in place.
    stepOut = true;
    try {
        Launch();
    } catch (...) {
        stepOut = false;
        throw;
    }
    return true;
}

void CKThreadedRun::Launch() {
    std::shared_ptr<CKTickJob> job = simulation.BeginTick();
    tickOut = true;
    try {
        launch(std::move(job));
    } catch (...) {
        tickOut = false;
        throw;
    }
}
