// CKDocument's commands: the command table, the view commands, the run, reset and the settings
// dialogs. Every command that changes what the views show ends with a repaint of all views.
#include "window_document/document.h"

#include "platform/qt/frame_window.h"
#include "res/menus.h"
#include "res/resource_ids.h"
#include "simulation/random_objects.h"
#include "simulation/run_loop.h"
#include "simulation/settings_commands.h"
#include "simulation/world_fit.h"
#include "window_document/document_dialogs.h"
#include "window_document/run_commands.h"

using namespace res;

namespace {

// The pop-ups of the document's menu that hold its commands.
constexpr MenuPlace kFileMenu{-1, kDocumentFileMenu};
constexpr MenuPlace kViewMenu{-1, kDocumentViewMenu};
constexpr MenuPlace kSettings{-1, kSettingsMenu};

// The parent of the settings dialogs: the main window.
QWidget* DialogParent() {
    // With no main window the dialogs get a null parent and open as top-level windows.
    CMDIFrameWnd* main = AfxGetMainWnd();
    return main ? main->Window() : nullptr;
}

// The unused UINT gives the free functions here the same parameter as the member handlers, which
// receive the command's id.
void Pause(CKDocument& document, UINT) {
    PauseRun(document.simulation);
}

// Start while paused, pause while running, from one key.
void StartOrPause(CKDocument& document, UINT) {
    // The state is read when the command arrives, so one row serves both directions. That row has
    // no enable rule, because one of the two actions applies in either state.
    if (document.simulation.runTimer.IsRunning()) {
        PauseRun(document.simulation);
        return;
    }
    CMDIFrameWnd* main = AfxGetMainWnd();
    // StartRun is given the active child window, or null when there is no main window.
    StartRun(document.simulation, main ? main->MDIGetActive() : nullptr);
}

void Step(CKDocument& document, UINT) {
    document.StepRun();
}

void Reset(CKDocument& document, UINT) {
    // The bodies kept in simulation.initial go back in through SetBodies, the same call that
    // OnObjects uses to install edited ones.
    document.simulation.SetBodies(document.simulation.initial);
    document.RepaintViews();
}

} // namespace

// The document's commands. A run leaves pause enabled only while it goes on, and start, reset and
// the settings dialogs only while it is stopped.
const CommandEntry<CKDocument> CKDocument::kCommands[] = {
    {ID_FILE_WRITE_TEXT, ID_FILE_WRITE_TEXT, &CKDocument::OnFileWriteText, nullptr, nullptr,
     ID_FILE_WRITE_TEXT, kFileMenu},
    {ID_FILE_READ_TEXT, ID_FILE_READ_TEXT, &CKDocument::OnFileReadText, nullptr, nullptr, ID_FILE_READ_TEXT,
     kFileMenu},
    {ID_VIEW_ZOOM_IN, ID_VIEW_ZOOM_IN, &CKDocument::OnViewCommand, nullptr, nullptr, ID_VIEW_ZOOM_IN,
     kViewMenu},
    {ID_VIEW_ZOOM_OUT, ID_VIEW_ZOOM_OUT, &CKDocument::OnViewCommand, nullptr, nullptr, ID_VIEW_ZOOM_OUT,
     kViewMenu},
    // The one command of the original program without a prompt.
    {ID_VIEW_SHIFT_LEFT, ID_VIEW_SHIFT_LEFT, &CKDocument::OnViewCommand, nullptr, nullptr, 0, kViewMenu},
    {ID_VIEW_SHIFT_UP, ID_VIEW_SHIFT_UP, &CKDocument::OnViewCommand, nullptr, nullptr, ID_VIEW_SHIFT_UP,
     kViewMenu},
    {ID_VIEW_SHIFT_RIGHT, ID_VIEW_SHIFT_RIGHT, &CKDocument::OnViewCommand, nullptr, nullptr,
     ID_VIEW_SHIFT_RIGHT, kViewMenu},
    {ID_VIEW_SHIFT_DOWN, ID_VIEW_SHIFT_DOWN, &CKDocument::OnViewCommand, nullptr, nullptr, ID_VIEW_SHIFT_DOWN,
     kViewMenu},
    {ID_VIEW_APPROACH, ID_VIEW_APPROACH, &CKDocument::OnViewCommand, nullptr, nullptr, ID_VIEW_APPROACH,
     kViewMenu},
    {ID_VIEW_RECEDE, ID_VIEW_RECEDE, &CKDocument::OnViewCommand, nullptr, nullptr, ID_VIEW_RECEDE, kViewMenu},
    {ID_VIEW_FIT, ID_VIEW_FIT, &CKDocument::OnViewFit, nullptr, nullptr, ID_VIEW_FIT, kViewMenu},
    {ID_VIEW_EYES_WIDER, ID_VIEW_EYES_WIDER, &CKDocument::OnViewCommand, nullptr, nullptr, ID_VIEW_EYES_WIDER,
     kViewMenu},
    {ID_VIEW_EYES_NARROWER, ID_VIEW_EYES_NARROWER, &CKDocument::OnViewCommand, nullptr, nullptr,
     ID_VIEW_EYES_NARROWER, kViewMenu},
    {ID_SETTINGS_START, ID_SETTINGS_START, &CKDocument::OnStart, nullptr, &WhileStopped, ID_SETTINGS_START,
     kSettings},
    {ID_SETTINGS_PAUSE, ID_SETTINGS_PAUSE, &CKDocument::Call<&Pause>, nullptr, &WhileRunning,
     ID_SETTINGS_PAUSE, kSettings},
    {ID_SETTINGS_RESET, ID_SETTINGS_RESET, &CKDocument::Call<&Reset>, nullptr, &WhileStopped,
     ID_SETTINGS_RESET, kSettings},
    {ID_SETTINGS_OBJECTS, ID_SETTINGS_OBJECTS, &CKDocument::OnObjects, nullptr, &WhileStopped,
     ID_SETTINGS_OBJECTS, kSettings},
    {ID_SETTINGS_RANDOM_OBJECTS, ID_SETTINGS_RANDOM_OBJECTS, &CKDocument::OnRandomObjects, nullptr,
     &WhileStopped, ID_SETTINGS_RANDOM_OBJECTS, kSettings},
    {ID_SETTINGS_SCREEN, ID_SETTINGS_SCREEN, &CKDocument::OnScreen, nullptr, &WhileStopped,
     ID_SETTINGS_SCREEN, kSettings},
    {ID_SETTINGS_TIMER, ID_SETTINGS_TIMER, &CKDocument::OnTimer, nullptr, &WhileStopped, ID_SETTINGS_TIMER,
     kSettings},
    {ID_SETTINGS_COLORS, ID_SETTINGS_COLORS, &CKDocument::OnColors, nullptr, &WhileStopped,
     ID_SETTINGS_COLORS, kSettings},
    {ID_SETTINGS_DRAW_MODE, ID_SETTINGS_DRAW_MODE, &CKDocument::OnDrawMode, nullptr, &WhileStopped,
     ID_SETTINGS_DRAW_MODE, kSettings},
    {ID_SETTINGS_START_PAUSE, ID_SETTINGS_START_PAUSE, &CKDocument::Call<&StartOrPause>, nullptr, nullptr,
     ID_SETTINGS_START_PAUSE, kSettings},
    {ID_SETTINGS_STEP, ID_SETTINGS_STEP, &CKDocument::Call<&Step>, nullptr, &WhileStopped, ID_SETTINGS_STEP,
     kSettings},
};

// Covers only the fixed rows. The dialogs registered in byCommand are not in this span, although
// OnCmdMsg serves their commands too.
std::span<const CommandEntry<CKDocument>> CKDocument::CommandTable() {
    return kCommands;
}

namespace {

// Pairs a command id with a CKScreen operation that takes no arguments, so one handler can serve
// all the plain view commands. Fitting the view is not among them, because it needs the whole
// simulation and not just the screen.
struct ViewCommand {
    UINT id;
    void (CKScreen::*operation)();
};

// Each id that kCommands routes to OnViewCommand needs a row here as well. Without one the handler
// finds no match, and the command neither changes the screen nor repaints.
constexpr ViewCommand kViewCommands[] = {
    {ID_VIEW_ZOOM_IN, &CKScreen::ZoomIn},         {ID_VIEW_ZOOM_OUT, &CKScreen::ZoomOut},
    {ID_VIEW_SHIFT_LEFT, &CKScreen::ShiftLeft},   {ID_VIEW_SHIFT_UP, &CKScreen::ShiftUp},
    {ID_VIEW_SHIFT_RIGHT, &CKScreen::ShiftRight}, {ID_VIEW_SHIFT_DOWN, &CKScreen::ShiftDown},
    {ID_VIEW_APPROACH, &CKScreen::Approach},      {ID_VIEW_RECEDE, &CKScreen::Recede},
    {ID_VIEW_EYES_WIDER, &CKScreen::WidenEyes},   {ID_VIEW_EYES_NARROWER, &CKScreen::NarrowEyes},
};

// The commands of the dialogs that open by their own commands, as if each were a row with the
// settings dialogs' enable rule.
bool DispatchCommandDialog(CKDocument& document, UINT id, CmdCall call, CCmdUI* ui) {
    for (const CKCommandDialog& dialog : DocumentDialogs().byCommand) {
        // The first entry with the id wins; a later entry registered for the same command is not
        // reached.
        if (dialog.command != id)
            continue;
        // ui is used for an update only, so that is the one call for which it must not be null.
        if (call == CmdCall::Update)
            ui->Enable(WhileStopped(document));
        else if (call == CmdCall::Execute && dialog.open)
            dialog.open(DialogParent(), document);
        // A matching id counts as handled even if nothing was done, for example on Execute with an
        // empty open function. The base class is then not asked.
        return true;
    }
    return false;
}

} // namespace

// The three handlers are tried in order and the first to return true ends the search. An id that
// the command table handles therefore never reaches the installed dialogs, and CDocument sees only
// what both have declined.
BOOL CKDocument::OnCmdMsg(UINT id, CmdCall call, CCmdUI* ui) {
    return DispatchCommand<CKDocument>(*this, kCommands, id, call, ui) ||
           DispatchCommandDialog(*this, id, call, ui) || CDocument::OnCmdMsg(id, call, ui);
}

// One value shared by all documents for as long as the program runs. It is returned by reference
// so that OnRandomObjects can store the mode last accepted; until then it is 4.
int& CKDocument::RandomColorMode() {
    static int colorMode = 4;
    return colorMode;
}

// Created on the first call with every function empty. Calling an empty std::function throws, so
// the handlers below test theirs before using it.
CKDocumentDialogs& DocumentDialogs() {
    static CKDocumentDialogs dialogs;
    return dialogs;
}

void CKDocument::OnViewCommand(UINT id) {
    for (const ViewCommand& command : kViewCommands)
        if (command.id == id) {
            (simulation.screen.*command.operation)();
            // Repaints only after a match. ID_VIEW_ZOOM_IN, for example, matches the first row,
            // runs ZoomIn on this document's screen, repaints and returns.
            RepaintViews();
            return;
        }
}

void CKDocument::OnViewFit(UINT) {
    FitWorldToBodies(simulation);
    RepaintViews();
}

void CKDocument::OnStart(UINT) {
    CMDIFrameWnd* main = AfxGetMainWnd();
    StartRun(simulation, main ? main->MDIGetActive() : nullptr);
}

void CKDocument::OnObjects(UINT) {
    const auto& objects = DocumentDialogs().objects;
    // With no bodies there is nothing to edit, so the dialog does not open.
    if (simulation.current.count == 0 || !objects)
        return;
    // The dialog works on a copy, so cancelling leaves the simulation's bodies untouched whatever
    // was edited.
    CKBodyList bodies(simulation.current);
    if (!objects(DialogParent(), bodies))
        return;
    simulation.SetBodies(bodies);
    RepaintViews();
}

void CKDocument::OnRandomObjects(UINT) {
    const auto& randomObjects = DocumentDialogs().randomObjects;
    if (!randomObjects)
        return;
    // Starts from a new list of the default size, not from the current bodies, and from the colour
    // mode last accepted in any document.
    CKRandomObjectsSettings random{CKBodyList(CKSimulation::kDefaultBodyCount), RandomColorMode()};
    if (!randomObjects(DialogParent(), random))
        return;
    // Reached only after OK, so a cancelled dialog does not alter the mode that the next one
    // starts with.
    RandomColorMode() = random.colorMode;
    InstallRandomBodies(simulation, random.bodies, random.colorMode);
    RepaintViews();
}

void CKDocument::OnScreen(UINT) {
    const auto& screen = DocumentDialogs().screen;
    // There is no apply step, because the dialog edits the simulation's screen directly. Its
    // result only decides whether to repaint.
    if (screen && screen(DialogParent(), simulation.screen))
        RepaintViews();
}

void CKDocument::OnTimer(UINT) {
    // EditSettings reads the settings with TimerOf, passes them to the lambda and calls ApplyTimer
    // only if that returns true. The lambda may hold the function by reference because it is
    // called before EditSettings returns. The result is ignored, as no repaint follows a timer
    // change.
    if (const auto& timer = DocumentDialogs().timer)
        EditSettings<&TimerOf, &ApplyTimer>(
            simulation, [&timer](CKTimerSettings& settings) { return timer(DialogParent(), settings); });
}

void CKDocument::OnColors(UINT) {
    const auto& colors = DocumentDialogs().colors;
    // The dialog edits one colour per body, so it too stays closed when there are no bodies.
    if (simulation.current.count == 0 || !colors)
        return;
    if (EditSettings<&ColorsOf, &ApplyColors>(
            simulation, [&colors](CKColorSettings& settings) { return colors(DialogParent(), settings); }))
        RepaintViews();
}

void CKDocument::OnDrawMode(UINT) {
    const auto& drawMode = DocumentDialogs().drawMode;
    // Unlike the objects and colours dialogs, this one also opens with no bodies. An uninstalled
    // dialog ends the condition before EditSettings is called, and a cancelled one makes it false,
    // so neither causes a repaint.
    if (drawMode && EditSettings<&DrawModeOf, &ApplyDrawMode>(
                        simulation, [&drawMode](CKDrawMode& mode) { return drawMode(DialogParent(), mode); }))
        RepaintViews();
}
