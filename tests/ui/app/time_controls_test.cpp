// The time controls through their menu items: start and pause from one command, a step while paused,
// and the fastest run's checked item, kept in the settings and given to every document.
#include "tests/ui/app/app_fixture.h"

#include "model/random.h"
#include "res/framework_ids.h"
#include "res/resource_ids.h"

namespace {

using namespace res;
using TimeControls = AppTest;

// Each test starts the application, triggers menu commands by id and reads the outcome from the
// active document, the menu state or the sandboxed settings text. The helper seeds the shared
// random generator before it builds the four bodies, so that anything their constructor draws from
// it repeats from run to run. Settings have to be written before the start for a document to take
// them up.
void InstallMovingBodies(CKDocument& document) {
    TheRandom().Seed(7);
    document.simulation.SetBodies(CKBodyList(4, 1.0, 1.0, 1.0));
}

TEST_F(TimeControls, OneCommandStartsAndPausesAndAStepIsOneMessage) {
    Start();
    CKDocument& document = ActiveDocument();
    InstallMovingBodies(document);
    EXPECT_TRUE(Enabled(ID_SETTINGS_STEP));
    Trigger(ID_SETTINGS_START_PAUSE);
    EXPECT_TRUE(document.simulation.runTimer.IsRunning());
    EXPECT_TRUE(Enabled(ID_SETTINGS_START_PAUSE));
    EXPECT_FALSE(Enabled(ID_SETTINGS_STEP));
    Trigger(ID_SETTINGS_START_PAUSE);
    EXPECT_FALSE(document.simulation.runTimer.IsRunning());
    WaitForTicks();
    Trigger(ID_SETTINGS_STEP); // takes the tick kept from the pause, if there is one
    WaitForTicks();
    // The count is read after the extra step, so a tick left over from the pause is already spent
    // and each further step adds exactly one message.
    const std::uint64_t before = document.simulation.Messages();
    for (int k = 1; k <= 3; ++k) {
        Trigger(ID_SETTINGS_STEP);
        WaitForTicks();
        EXPECT_EQ(document.simulation.Messages(), before + k);
    }
    EXPECT_FALSE(document.simulation.runTimer.IsRunning());
}

TEST_F(TimeControls, FastestIsACheckedItemKeptInTheSettings) {
    Start();
    EXPECT_FALSE(ActiveDocument().FastestRun());
    Trigger(ID_SETTINGS_FASTEST);
    // The check mark is read only after the command UI update has refreshed the menu items.
    Frame().UpdateCommandUI();
    EXPECT_TRUE(Frame().Action(ID_SETTINGS_FASTEST)->isChecked());
    EXPECT_TRUE(ActiveDocument().FastestRun());
    EXPECT_TRUE(sandbox.Text().contains("[HKEY_CURRENT_USER\\Software\\Tavren\\Kovi\\Run]"));
    EXPECT_TRUE(sandbox.Text().contains("\"Fastest\"=dword:00000001"));
    // ActiveDocument() is asked again after this, so the next check sees the new document and not
    // the first one.
    Trigger(ID_FILE_NEW);
    EXPECT_TRUE(ActiveDocument().FastestRun()) << "a new document runs fastest too";
    Trigger(ID_SETTINGS_FASTEST);
    EXPECT_FALSE(ActiveDocument().FastestRun());
    EXPECT_TRUE(sandbox.Text().contains("\"Fastest\"=dword:00000000"));
}

TEST_F(TimeControls, TheFastestRunOfTheSettingsIsEveryDocumentsFromTheStart) {
    const struct {
        const char* name;
        const char* value;
        bool fastest;
    } cases[] = {
        {"on", "\"Fastest\"=dword:00000001\n", true},
        {"off", "\"Fastest\"=dword:00000000\n", false},
        {"not a dword", "\"Fastest\"=\"1\"\n", false},
    };
    // Each round writes the settings before Start and ends with Stop, so no value carries over.
    // The third value is a quoted string, which counts as off although its text is 1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sandbox.Write(QByteArray("[HKEY_CURRENT_USER\\Software\\Tavren\\Kovi\\Run]\n") + c.value);
        Start();
        EXPECT_EQ(ActiveDocument().FastestRun(), c.fastest);
        Stop();
    }
}

} // namespace
