// The views of a timer message, the eye of a view, and starting and pausing a run.
#include "simulation/run_loop.h"

#include "platform/core/device_context.h"
#include "simulation/simulation.h"

#include <algorithm>

std::optional<CKViewPair> TickedViews(const std::vector<CWnd*>& views) {
    if (views.size() < 2)
        return std::nullopt;
    return CKViewPair{views[0], views[1]};
}

Eye EyeOfView(const std::vector<CWnd*>& views, const CWnd* window) {
    const auto preceding = std::find(views.begin(), views.end(), window) - views.begin();
    return preceding % 2 == 0 ? Eye::Left : Eye::Right;
}

void DrawView(CKSimulation& simulation, CDC& dc, const std::vector<CWnd*>& views) {
    simulation.DrawAll(dc, EyeOfView(views, dc.GetWindow()));
}

void StartRun(CKSimulation& simulation, CWnd* activeFrame) {
    simulation.runTimer.Start(activeFrame, simulation.timer);
}

void PauseRun(CKSimulation& simulation) {
    simulation.runTimer.Stop();
}
