// Where the settings dialogs plug into the document's commands. Each entry takes the main window as
// the parent and one value or settings struct, shows one dialog modally and returns true for OK,
// after writing the edited values into that struct; the dialogs take plain values and model objects
// and know nothing of the document.
// A dialog that is not installed counts as cancelled: its command changes nothing (one that opens by
// its own command has no command then). The window program installs the dialogs at start-up
// (CKApp::InitInstance, through the dialog table).
#pragma once

#include "platform/core/types.h"

#include <functional>
#include <vector>

class CKBodyList;
class CKDocument;
class CKScreen;
class CKSimulation;
class CKTimerSettings;
class QWidget;
struct CKColorSettings;
struct CKDrawMode;
struct CKRandomObjectsSettings;

// A settings dialog that opens by its own command, which the dialog table names: the document's
// command table has no row for it, and the command is enabled while the run is stopped, as the
// other settings dialogs' are. `open` shows the dialog over the document's settings and applies
// them on OK (EditSettings below), redrawing the views if they must show the change.
struct CKCommandDialog {
    UINT command = 0;
    std::function<void(QWidget* parent, CKDocument& document)> open;
};

struct CKDocumentDialogs {
    // Dialog 201: the bodies (a copy of the current ones), constant G and unit time.
    std::function<bool(QWidget* parent, CKBodyList& bodies)> objects;
    // Dialog 206: fills the bodies (a fresh list) with random bodies and sets the colour mode.
    std::function<bool(QWidget* parent, CKRandomObjectsSettings& random)> randomObjects;
    // Dialog 202: edits the simulation's screen itself.
    std::function<bool(QWidget* parent, CKScreen& screen)> screen;
    // Dialog 203: the interval and the ticks per interval.
    std::function<bool(QWidget* parent, CKTimerSettings& timer)> timer;
    // Dialog 204: one colour per body, the background and the centre-of-mass colour.
    std::function<bool(QWidget* parent, CKColorSettings& colors)> colors;
    // Dialog 205: trails, centre-of-mass marker and fixed display for the mode's count of bodies.
    std::function<bool(QWidget* parent, CKDrawMode& mode)> drawMode;
    // The dialogs that open by their own commands.
    std::vector<CKCommandDialog> byCommand;
};

// One settings struct edited through a dialog: read from the simulation, shown (`show` returns
// true for OK, after writing its results into the struct) and on OK applied. true when applied.
template <auto read, auto apply, typename Show> bool EditSettings(CKSimulation& simulation, Show&& show) {
    auto settings = read(simulation);
    if (!show(settings))
        return false;
    apply(simulation, settings);
    return true;
}

// The dialogs in use, shared by all documents.
CKDocumentDialogs& DocumentDialogs();
