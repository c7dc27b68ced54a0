// The kept trails' setting in the registry.
#include "ui/settings/keep_trails_setting.h"

#include "ui/settings/registry_key.h"
#include "ui/settings/registry_names.h"
#include "ui/settings/registry_values.h"

// Reads and writes one yes-or-no setting as an integer in the viewing key, where any value other
// than 0 reads as true.
bool KeepTrailsSetting() {
    CKRegistryKey app;
    CKRegistryKey viewing;
    if (!app.OpenApplicationKey() || !viewing.Open(&app, RegistryNames::viewingKey))
        return false;
    return viewing.GetInt(RegistryNames::keepTrailsValue, 0) != 0;
}

// Create makes the viewing key at the first save, and a failed step skips the ones after it.
bool SaveKeepTrailsSetting(bool keep) {
    CKRegistryKey app;
    CKRegistryKey viewing;
    return app.OpenApplicationKey() && viewing.Create(&app, RegistryNames::viewingKey) &&
           SetInt(viewing, RegistryNames::keepTrailsValue, keep ? 1 : 0);
}
