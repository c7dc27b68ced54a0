// Where the settings dialogs plug into the document's commands. Each entry takes the main window as
// the parent and one value or settings struct, shows one dialog modally and returns true for OK,
// after writing the edited values into that struct; the dialogs take plain values and model objects
// and know nothing of the document.
// A dialog that is not installed counts as cancelled: its command changes nothing. The window
// program installs the dialogs at start-up (CKApp::InitInstance, through the dialog table).
#pragma once

#include "platform/core/types.h"

#include <functional>

class CKBodyList;
class CKScreen;
class CKTimerSettings;
class QWidget;
struct CKColorSettings;
struct CKDrawMode;
struct CKPhysicsSettings;
struct CKRandomObjectsSettings;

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
    // Dialog 207: the softening length and merging on contact.
    std::function<bool(QWidget* parent, CKPhysicsSettings& physics)> physics;
};

// The dialogs in use, shared by all documents.
CKDocumentDialogs& DocumentDialogs();
