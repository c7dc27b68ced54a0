// The registry's side of the document's remembered setting: "Document"\"File Name" under the
// application key holds the initial file name of the text data dialogs.
#pragma once

#include "window_document/document_settings.h"

void InstallDocumentSettings(CKDocumentSettings& settings);
