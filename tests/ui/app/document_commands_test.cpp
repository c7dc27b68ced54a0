// The document's reset and settings commands compared with what the user expects to see: reset
// brings back the bodies installed before the run; after OK in a settings dialog the document holds
// the edit and both panes are a fresh drawing of it; after Cancel nothing changes and the panes keep
// what they showed. The views hold trails before each command, so a missing repaint shows.
#include "tests/ui/app/app_fixture.h"

#include "model/color_mode.h"
#include "model/random.h"
#include "res/resource_ids.h"
#include "simulation/draw_mode.h"
#include "simulation/random_objects.h"
#include "simulation/settings_commands.h"
#include "tests/support/archive_bytes.h"
#include "tests/support/named_cases.h"
#include "window_document/document_dialogs.h"

#include <array>
#include <functional>

namespace {

using namespace res;

constexpr UINT kBodies = 4;

class DocumentCommands : public AppTest {
protected:
    void SetUp() override { Start(); }
    ~DocumentCommands() override {
        DocumentDialogs() = {};
        CKDocument::RandomColorMode() = ColorRandom;
    }

    CKSimulation& Simulation() { return ActiveDocument().simulation; }
    const CKView& Pane(int column) { return *ActiveChild().Pane(column); }
    static Eye EyeOf(int column) { return column == 0 ? Eye::Left : Eye::Right; }

    // Moving bodies with trails on, shown fresh.
    void InstallMovingBodies() {
        TheRandom().Seed(11);
        Simulation().SetBodies(CKBodyList(kBodies, 1.0, 0.3, 0.2));
        Simulation().leftColors.SetTrail(true);
        Simulation().rightColors.SetTrail(true);
        ActiveDocument().RepaintViews();
    }

    // A short run, so that both panes hold trails that only a repaint removes.
    void LeaveTrails() {
        RunPasses(4);
        WaitForTicks();
        for (int column : {0, 1})
            ASSERT_NE(PixelDifference(Pane(column).Pixels(), Repainted(Pane(column), EyeOf(column))), "")
                << "pane " << column << " shows no trail";
    }

    std::array<CPixelImage, 2> Panes() { return {Pane(0).Pixels(), Pane(1).Pixels()}; }

    void ExpectFreshDrawing() {
        for (int column : {0, 1})
            EXPECT_EQ(PixelDifference(Pane(column).Pixels(), Repainted(Pane(column), EyeOf(column))), "")
                << "pane " << column << " is not a fresh drawing";
    }

    void ExpectPanes(const std::array<CPixelImage, 2>& before) {
        for (int column : {0, 1})
            EXPECT_EQ(PixelDifference(Pane(column).Pixels(), before[column]), "")
                << "pane " << column << " changed";
    }

    // Everything the commands may change: the document form, the initial bodies and the right
    // view's table (the document form holds the left one).
    Bytes State() {
        Bytes state = Stored(Simulation());
        for (const Bytes& part : {Stored(Simulation().initial), Stored(Simulation().rightColors)})
            state.insert(state.end(), part.begin(), part.end());
        return state;
    }
};

TEST_F(DocumentCommands, ResetPutsBackTheBodiesInstalledBeforeTheRun) {
    InstallMovingBodies();
    const CKBodyList installed(Simulation().current);
    LeaveTrails();
    ASSERT_NE(Stored(Simulation().current), Stored(installed)) << "the run moved nothing";

    Trigger(ID_SETTINGS_RESET);
    EXPECT_EQ(Stored(Simulation().current), Stored(installed));
    EXPECT_EQ(Stored(Simulation().initial), Stored(installed));
    EXPECT_EQ(Simulation().current.time, 0.0);
    EXPECT_EQ(Simulation().current.targetTime, 0.0);
    ExpectFreshDrawing();

    // A second run and reset go back to the same bodies again.
    LeaveTrails();
    Trigger(ID_SETTINGS_RESET);
    EXPECT_EQ(Stored(Simulation().current), Stored(installed));
}

// One settings dialog: its fake edits what the command hands it (a copy, or for the screen and the
// timer what their real dialogs only write back on OK) and answers OK or Cancel.
struct SettingsDialog {
    const char* name;
    UINT id;
    std::function<void(CKDocumentDialogs&, bool answer)> install;
    // The command repaints after OK; the timer's new period only applies at the next start.
    bool repaints;
    // After OK, given the state before the command.
    std::function<void(const CKSimulation& now, const CKSimulation& before)> expectEdited;
};

const CKVector3 kMoved{0.5, -0.25, 0.125};
const COLORREF kNewBody = RGB(1, 2, 3);
const COLORREF kNewBackground = RGB(40, 50, 60);
const COLORREF kNewCentre = RGB(7, 8, 9);

const SettingsDialog kSettingsDialogs[] = {
    {"objects", ID_SETTINGS_OBJECTS,
     [](CKDocumentDialogs& d, bool answer) {
         d.objects = [answer](QWidget*, CKBodyList& bodies) {
             bodies.bodies[0].SetPosition(kMoved);
             return answer;
         };
     },
     true,
     [](const CKSimulation& now, const CKSimulation&) {
         const CKVector3& moved = now.current.bodies[0].position;
         EXPECT_EQ((std::array{moved.x, moved.y, moved.z}), (std::array{kMoved.x, kMoved.y, kMoved.z}));
         EXPECT_EQ(Stored(now.initial), Stored(now.current)) << "a reset returns to the edit";
     }},
    {"random objects", ID_SETTINGS_RANDOM_OBJECTS,
     [](CKDocumentDialogs& d, bool answer) {
         d.randomObjects = [answer](QWidget*, CKRandomObjectsSettings& random) {
             EXPECT_EQ(random.bodies.count, 2u) << "a fresh list";
             random.bodies = CKBodyList(kBodies + 2, 1.0, 0.3, 0.2);
             random.colorMode = ColorBlack;
             return answer;
         };
     },
     true,
     [](const CKSimulation& now, const CKSimulation&) {
         ASSERT_EQ(now.current.count, kBodies + 2);
         for (UINT i = 0; i < now.current.count; ++i) {
             EXPECT_EQ(now.leftColors.markers[i].color, RGB(0, 0, 0)) << i;
             EXPECT_EQ(now.rightColors.markers[i].color, RGB(0, 0, 0)) << i;
         }
         EXPECT_EQ(CKDocument::RandomColorMode(), ColorBlack);
     }},
    {"screen", ID_SETTINGS_SCREEN,
     [](CKDocumentDialogs& d, bool answer) {
         d.screen = [answer](QWidget*, CKScreen& screen) {
             if (answer)
                 screen.ZoomOut();
             return answer;
         };
     },
     true,
     [](const CKSimulation& now, const CKSimulation& before) {
         CKScreen zoomedOut(before.screen);
         zoomedOut.ZoomOut();
         EXPECT_EQ(Stored(now.screen), Stored(zoomedOut));
     }},
    {"timer", ID_SETTINGS_TIMER,
     [](CKDocumentDialogs& d, bool answer) {
         d.timer = [answer](QWidget*, CKTimerSettings& timer) {
             if (answer) {
                 timer.interval = 0.05;
                 timer.ticks = 3;
             }
             return answer;
         };
     },
     false,
     [](const CKSimulation& now, const CKSimulation&) {
         EXPECT_EQ(now.timer.interval, 0.05);
         EXPECT_EQ(now.timer.ticks, 3u);
     }},
    {"colours", ID_SETTINGS_COLORS,
     [](CKDocumentDialogs& d, bool answer) {
         d.colors = [answer](QWidget*, CKColorSettings& colors) {
             colors.bodies[1] = kNewBody;
             colors.background = kNewBackground;
             colors.centre = kNewCentre;
             return answer;
         };
     },
     true,
     [](const CKSimulation& now, const CKSimulation& before) {
         for (const CKColorTable* table : {&now.leftColors, &now.rightColors}) {
             EXPECT_EQ(table->markers[0].color, before.leftColors.markers[0].color);
             EXPECT_EQ(table->markers[1].color, kNewBody);
             EXPECT_EQ(table->markers[kBodies].color, kNewCentre);
             EXPECT_EQ(table->background, kNewBackground);
         }
     }},
    {"drawing mode", ID_SETTINGS_DRAW_MODE,
     [](CKDocumentDialogs& d, bool answer) {
         d.drawMode = [answer](QWidget*, CKDrawMode& mode) {
             EXPECT_EQ(mode.bodyCount, kBodies);
             mode.drawCenterOfMass = true;
             mode.fixedIndex = 1;
             return answer;
         };
     },
     true,
     [](const CKSimulation& now, const CKSimulation&) {
         EXPECT_TRUE(now.drawCenterOfMass);
         EXPECT_EQ(now.fixedIndex, 1);
         EXPECT_TRUE(now.leftColors.Trail());
         EXPECT_TRUE(now.rightColors.Trail());
     }},
    // In place, in the current and the initial bodies: the bodies and the clock stay as they are.
    {"physics", ID_SETTINGS_PHYSICS,
     [](CKDocumentDialogs& d, bool answer) {
         d.byCommand = {{ID_SETTINGS_PHYSICS, [answer](QWidget*, CKDocument& document) {
                             EditSettings<&PhysicsOf, &ApplyPhysics>(document.simulation,
                                                                     [answer](CKPhysicsSettings& physics) {
                                                                         EXPECT_EQ(physics.softening, 0.0);
                                                                         EXPECT_FALSE(physics.merge);
                                                                         physics.softening = 0.5;
                                                                         physics.merge = true;
                                                                         return answer;
                                                                     });
                         }}};
     },
     false,
     [](const CKSimulation& now, const CKSimulation&) {
         for (const CKBodyList* list : {&now.current, &now.initial}) {
             EXPECT_EQ(list->softening, 0.5);
             EXPECT_TRUE(list->mergeOnContact);
         }
         EXPECT_NE(Stored(now.current), Stored(now.initial)); // the run's bodies stay: no reset
     }},
};

TEST_F(DocumentCommands, OkInASettingsDialogAppliesTheEditAndRedrawsCancelChangesNothing) {
    ExpectUniqueNames(kSettingsDialogs);
    for (const SettingsDialog& dialog : kSettingsDialogs)
        for (const bool answer : {true, false}) {
            SCOPED_TRACE(std::string(dialog.name) + (answer ? ", OK" : ", Cancel"));
            InstallMovingBodies();
            LeaveTrails();
            if (HasFatalFailure())
                return;
            CKSimulation before;
            LoadFrom(Stored(Simulation()), before);
            const Bytes state = State();
            const std::array<CPixelImage, 2> panes = Panes();
            DocumentDialogs() = {};
            dialog.install(DocumentDialogs(), answer);
            ASSERT_TRUE(Enabled(dialog.id)); // a dialog that opens by its own command has one once installed
            Trigger(dialog.id);
            if (!answer) {
                EXPECT_EQ(State(), state);
                ExpectPanes(panes);
                continue;
            }
            dialog.expectEdited(Simulation(), before);
            if (dialog.repaints)
                ExpectFreshDrawing();
            else
                ExpectPanes(panes);
        }
}

TEST_F(DocumentCommands, TheColourDialogGetsTheDocumentsColoursAndGivesThemBack) {
    InstallMovingBodies();
    std::vector<COLORREF> bodyColors;
    for (UINT i = 0; i < kBodies; ++i)
        bodyColors.push_back(RGB(10 * i, 200 - 10 * i, 30));
    const COLORREF background = RGB(250, 240, 230);
    const COLORREF centre = RGB(90, 0, 160);
    for (CKColorTable* table : {&Simulation().leftColors, &Simulation().rightColors}) {
        for (UINT i = 0; i < kBodies; ++i)
            table->markers[i].color = bodyColors[i];
        table->markers[kBodies].color = centre;
        table->background = background;
    }
    Simulation().drawCenterOfMass = true;
    LeaveTrails();
    const Bytes state = State();

    std::vector<COLORREF> shownColors;
    COLORREF shownBackground = 0;
    COLORREF shownCentre = 0;
    DocumentDialogs().colors = [&](QWidget* parent, CKColorSettings& colors) {
        EXPECT_EQ(parent, &Frame());
        shownColors = colors.bodies;
        shownBackground = colors.background;
        shownCentre = colors.centre;
        return true;
    };
    Trigger(ID_SETTINGS_COLORS);
    EXPECT_EQ(shownColors, bodyColors);
    EXPECT_EQ(shownBackground, background);
    EXPECT_EQ(shownCentre, centre);
    // OK without an edit: the document holds the same colours, drawn afresh.
    EXPECT_EQ(State(), state);
    ExpectFreshDrawing();
}

} // namespace
