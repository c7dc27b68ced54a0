// The dialog table: every dialog of the program is one row, with its template, the command that
// opens it, its name in the help of --dump-dialog and how it is made: the function that puts it
// into its hook, where it is made over the caller's values and shown modally over the parent given
// (a settings dialog returns true for OK, after it has written its results), or the function that
// its command runs on the active document (CKCommandDialog, window_document/document_dialogs.h). The
// templates' ids follow each other from the first row's; the option, the dump, the screenshots and the tests
// take their lists of dialogs from here.
#pragma once

#include "platform/core/types.h"
#include "res/dialogs.h"
#include "window_document/document_dialogs.h"

#include <functional>
#include <span>

class QWidget;

// The hooks that the rows fill: the document's settings dialogs and the application's about box.
struct CKDialogHooks {
    CKDocumentDialogs& document;
    std::function<void(QWidget* parent)>& about;
};

struct CKDialogRow {
    const res::DialogTemplate& dialogTemplate;
    UINT command;     // the command that opens it
    const char* name; // in the help of --dump-dialog
    // How it is made: put into its hook, or, for a settings dialog that opens by its own command (a
    // command with no row in the document's command table), shown over the document's settings.
    void (*install)(CKDialogHooks& hooks);
    void (*open)(QWidget* parent, CKDocument& document);
};

std::span<const CKDialogRow> DialogTable();
// The row of the template with this id, or nullptr.
const CKDialogRow* FindDialog(UINT templateId);

// Puts every dialog into its hook; called once at start-up by the application.
void InstallDialogs(CKDialogHooks hooks);
