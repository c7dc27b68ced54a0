// Which commands a run leaves enabled, as the document's command table gives them, on a document
// whose run is started on a fake frame window.
#include "window_document/document.h"

#include "res/resource_ids.h"
#include "simulation/run_loop.h"
#include "tests/simulation/fake_window.h"

#include <gtest/gtest.h>

namespace {

// Asks a document's command table which commands are enabled, before and during a run. Enabled
// sends an update call and reads the flag left in ui; when the document does not handle the
// update, the answer is whether it accepts a probe for the same id. The test checks one document
// twice, stopped and then running.
bool Enabled(CKDocument& document, UINT id) {
    CCmdUI ui(id);
    if (!document.OnCmdMsg(id, CmdCall::Update, &ui))
        return document.OnCmdMsg(id, CmdCall::Probe, nullptr);
    return ui.enabled;
}

} // namespace

// The frame is declared before the document, so it outlives the simulation that was given its
// address.
TEST(RunCommands, AllowedWhileRunningOrStopped) {
    FakeWindow frame;
    CKDocument document;
    const UINT stoppedOnly[] = {res::ID_SETTINGS_START,          res::ID_SETTINGS_RESET,
                                res::ID_SETTINGS_OBJECTS,        res::ID_SETTINGS_SCREEN,
                                res::ID_SETTINGS_RANDOM_OBJECTS, res::ID_SETTINGS_TIMER,
                                res::ID_SETTINGS_COLORS,         res::ID_SETTINGS_DRAW_MODE};
    const UINT always[] = {res::ID_VIEW_ZOOM_IN, res::ID_VIEW_RECEDE, res::ID_FILE_WRITE_TEXT,
                           res::ID_FILE_READ_TEXT};
    // Stopped comes first: nothing inside the loop ends a run once it is started.
    for (bool running : {false, true}) {
        SCOPED_TRACE(running);
        if (running)
            StartRun(document.simulation, &frame);
        EXPECT_EQ(Enabled(document, res::ID_SETTINGS_PAUSE), running);
        for (UINT id : stoppedOnly)
            EXPECT_EQ(Enabled(document, id), !running) << id;
        for (UINT id : always)
            EXPECT_TRUE(Enabled(document, id)) << id;
    }
    PauseRun(document.simulation);
}
