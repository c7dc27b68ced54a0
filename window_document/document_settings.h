// Where the document's remembered setting comes from: the initial file name of the text data dialogs,
// which each document loads when it is constructed and stores when it is destroyed. The window program
// installs functions that keep it in the registry (CKApp::InitInstance, through
// InstallDocumentSettings); without them the name lives only as long as the program.
#pragma once

#include <functional>
#include <string>

struct CKDocumentSettings {
    // Replaces name with the stored one; leaves it as it is when nothing is stored.
    std::function<void(std::string& name)> loadTextFileName;
    std::function<void(const std::string& name)> storeTextFileName;
};

// The functions in use, shared by all documents.
CKDocumentSettings& DocumentSettings();
