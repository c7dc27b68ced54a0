// The dialogs' entry points for the window program: InstallDocumentDialogs puts the program's dialogs
// into the document's dialog hooks (each shows its dialog modally over the parent given and returns
// TRUE for OK, after the dialog has written its results), and ShowAboutDialog shows the about box.
// Both are called once at start-up by the application.
#pragma once

#include "window_document/document_dialogs.h"

class QWidget;

void InstallDocumentDialogs(CKDocumentDialogs& hooks);
void ShowAboutDialog(QWidget* parent);
