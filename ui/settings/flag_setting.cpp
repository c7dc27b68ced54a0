// On/off settings in the registry.
#include "ui/settings/flag_setting.h"

#include "ui/settings/registry_key.h"
#include "ui/settings/registry_values.h"

// Any value other than 0 reads as on; a section that cannot be opened reads as off.
bool FlagSetting(const char* key, const char* value) {
    CKRegistryKey app;
    CKRegistryKey section;
    if (!app.OpenApplicationKey() || !section.Open(&app, key))
        return false;
    return section.GetInt(value, 0) != 0;
}

bool SaveFlagSetting(const char* key, const char* value, bool on) {
    CKRegistryKey app;
    CKRegistryKey section;
    // The steps stop at the first failure, so true means that the value itself was written.
    return app.OpenApplicationKey() && section.Create(&app, key) && SetInt(section, value, on ? 1 : 0);
}
