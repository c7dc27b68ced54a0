// Where the settings dialogs plug into the document's commands. Each entry shows one dialog modally
// with the main window as its parent and returns TRUE for OK, after writing the edited values into
// its arguments; the dialogs take plain values and model objects and know nothing of the document.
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

struct CKDocumentDialogs {
    // Dialog 201: the bodies (a copy of the current ones), constant G and unit time.
    std::function<BOOL(QWidget* parent, CKBodyList& bodies)> objects;
    // Dialog 206: fills bodies (a fresh list) with random bodies and sets the colour mode.
    std::function<BOOL(QWidget* parent, CKBodyList& bodies, int& colorMode)> randomObjects;
    // Dialog 202: edits the simulation's screen itself.
    std::function<BOOL(QWidget* parent, CKScreen& screen)> screen;
    // Dialog 203: the interval and the ticks per interval.
    std::function<BOOL(QWidget* parent, CKTimerSettings& timer)> timer;
    // Dialog 204: one colour per body, the background and the centre-of-mass colour.
    std::function<BOOL(QWidget* parent, CKColorSettings& colors)> colors;
    // Dialog 205: trails, centre-of-mass marker and fixed display for bodyCount bodies.
    std::function<BOOL(QWidget* parent, UINT bodyCount, CKDrawMode& mode)> drawMode;
    // Dialog 207: the softening length and merging on contact.
    std::function<BOOL(QWidget* parent, CKPhysicsSettings& physics)> physics;
};

// The dialogs in use, shared by all documents.
CKDocumentDialogs& DocumentDialogs();
