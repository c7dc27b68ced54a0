// DumpDialog: the --dump-dialog option at work (app_options.h). It opens a dialog by triggering the
// main frame's action for the command that opens it, as a click on its menu item does (so the command
// takes the same route and obeys the same enabling), and once the dialog is on the screen writes the
// dialog to DIR/dialog-ID.png and the main window with the dialog over it to DIR/dialog-ID-window.png.
// Then it cancels the dialog, so nothing that the dialog edits changes. It is how the pictures of the
// dialogs in the README are made, and how the end-to-end test sees each command open its dialog.
#pragma once

#include "platform/core/types.h"

class CKMainFrame;
class QString;

// Returns when the dialog has closed again: true when it was shown and both pictures were written,
// false (after a message on the standard error) when the command is missing or disabled, did not open
// the dialog, or a picture could not be written.
bool DumpDialog(CKMainFrame& frame, UINT dialogId, const QString& directory);
