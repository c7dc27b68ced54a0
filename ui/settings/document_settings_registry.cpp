// Keeping the document's remembered file name in the registry.
#include "ui/settings/document_settings_registry.h"

#include "ui/settings/registry_key.h"
#include "ui/settings/registry_names.h"

namespace {

// The name passed in is the default: it is left as it is when a key cannot be opened, and handed
// to GetString as the fallback. Reading does not create the document key.
void LoadTextFileName(std::string& name) {
    CKRegistryKey application;
    CKRegistryKey document;
    if (application.OpenApplicationKey() && document.Open(&application, RegistryNames::documentKey))
        name = document.GetString(RegistryNames::fileNameValue, name);
}

// Unlike loading, this creates the document key when needed. A failure is not reported to the
// caller.
void StoreTextFileName(const std::string& name) {
    CKRegistryKey application;
    CKRegistryKey document;
    if (application.OpenApplicationKey() && document.Create(&application, RegistryNames::documentKey))
        document.SetString(RegistryNames::fileNameValue, name.c_str());
}

} // namespace

void InstallDocumentSettings(CKDocumentSettings& settings) {
    settings.loadTextFileName = LoadTextFileName;
    settings.storeTextFileName = StoreTextFileName;
}
