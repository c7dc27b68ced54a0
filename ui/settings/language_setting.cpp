// The interface language in the registry.
#include "ui/settings/language_setting.h"

#include "ui/settings/interface_language.h"
#include "ui/settings/registry_key.h"
#include "ui/settings/registry_names.h"

// Keeps the code of the interface language in the viewing key and checks it when reading, so that
// callers get a code InterfaceLanguages() contains.
std::string LanguageSetting() {
    CKRegistryKey app;
    CKRegistryKey viewing;
    if (!app.OpenApplicationKey() || !viewing.Open(&app, RegistryNames::viewingKey))
        return kSourceLanguage;
    const std::string code = viewing.GetString(RegistryNames::languageValue, "");
    return IsInterfaceLanguage(code) ? code : kSourceLanguage;
}

// The code is written as given; one that names no language is replaced only when LanguageSetting
// reads it back.
bool SaveLanguageSetting(const std::string& code) {
    CKRegistryKey app;
    CKRegistryKey viewing;
    return app.OpenApplicationKey() && viewing.Create(&app, RegistryNames::viewingKey) &&
           viewing.SetString(RegistryNames::languageValue, code.c_str());
}
