// Which commands a run leaves enabled, on a simulation started on a fake frame window.
#include "window_document/run_commands.h"

#include "res/resource_ids.h"
#include "simulation/run_loop.h"
#include "simulation/simulation.h"
#include "tests/simulation/fake_window.h"

#include <gtest/gtest.h>

namespace {

struct Running {
    FakeWindow frame;
    CKSimulation simulation;
};

} // namespace

TEST(RunCommands, AllowedWhileRunningOrStopped) {
    Running run;
    const UINT stoppedOnly[] = {res::ID_SETTINGS_START,          res::ID_SETTINGS_RESET,
                                res::ID_SETTINGS_OBJECTS,        res::ID_SETTINGS_SCREEN,
                                res::ID_SETTINGS_RANDOM_OBJECTS, res::ID_SETTINGS_TIMER,
                                res::ID_SETTINGS_COLORS,         res::ID_SETTINGS_DRAW_MODE};
    const UINT always[] = {res::ID_VIEW_ZOOM_IN, res::ID_VIEW_RECEDE, res::ID_FILE_WRITE_TEXT,
                           res::ID_FILE_READ_TEXT};
    for (bool running : {false, true}) {
        SCOPED_TRACE(running);
        if (running)
            StartRun(run.simulation, &run.frame);
        EXPECT_EQ(IsCommandEnabled(res::ID_SETTINGS_PAUSE, run.simulation), running);
        for (UINT id : stoppedOnly)
            EXPECT_EQ(IsCommandEnabled(id, run.simulation), !running) << id;
        for (UINT id : always)
            EXPECT_TRUE(IsCommandEnabled(id, run.simulation)) << id;
    }
}
