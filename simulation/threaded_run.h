// CKThreadedRun: the run of a window, with the integration of each timer message done away from the
// interface thread. A timer message hands a copy of the current bodies to the launcher, which
// integrates it on another thread and brings it back to OnComputed on the interface thread; until
// then the simulation shows, saves and edits the last completed tick, and every command acts on it
// at once.
//
// At most one tick is out. A timer message that comes meanwhile is not queued but noted, and the
// tick it asks for is launched as soon as the one out is back, as a window timer's message waits
// while the program is busy: the ticks go as fast as the integrator allows, and never faster than
// the timer. A tick that comes back after a pause is kept, unapplied, as the tick of the first
// message after the next start; one that comes back after the bodies were replaced is dropped. So
// the run goes through the states of a run ticked in place, tick for tick, and draws completed ticks
// only, in their order.
//
// A fastest run launches the next tick as soon as one is back, as though a message were always
// waiting: the ticks follow one another as fast as the integrator returns them, with every `ticks`-th
// drawn as in a timed run. A step, while paused, is one timer message whose tick is drawn when it is
// back, whatever the count.
#pragma once

#include "simulation/tick_job.h"

#include <functional>
#include <memory>

class CKSimulation;
class CWnd;

class CKThreadedRun {
public:
    // Computes the job on another thread, then calls OnComputed with it on the interface thread.
    using Launcher = std::function<void(std::shared_ptr<CKTickJob>)>;

    CKThreadedRun(CKSimulation& simulation, Launcher launcher);

    // A timer message, with the pair of views that a completed tick is drawn into. std::bad_alloc
    // when the copy cannot be had; the run is then as it was.
    void OnTimerMessage(CWnd* left, CWnd* right);
    // The job last launched, computed. Rethrows its failure when the run is going on.
    void OnComputed(const std::shared_ptr<CKTickJob>& job, CWnd* left, CWnd* right);
    // A tick is out: launched and not yet back.
    bool TickOut() const { return tickOut; }
    // One timer message while the run is paused, drawn into the views given when its tick is back
    // (at once for a tick kept from before the pause). false, doing nothing, while the run goes on or
    // a tick is out. std::bad_alloc as OnTimerMessage.
    bool Step(CWnd* left, CWnd* right);
    void SetFastest(bool fastest) { fastestRun = fastest; }
    bool Fastest() const { return fastestRun; }

private:
    void Launch();

    CKSimulation& simulation;
    Launcher launch;
    std::shared_ptr<CKTickJob> kept; // computed after a pause, for the next message
    bool tickOut = false;
    bool messageWaiting = false;
    bool stepOut = false; // the tick out is a step's
    bool fastestRun = false;
};
