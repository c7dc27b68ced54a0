// Reading the integration's thread count from the registry.
#include "ui/settings/integration_setting.h"

#include "model/integration_settings.h"

#include "ui/settings/registry_key.h"
#include "ui/settings/registry_names.h"

unsigned IntegrationThreadsSetting() {
    CKRegistryKey app;
    CKRegistryKey integration;
    if (!app.OpenApplicationKey() || !integration.Open(&app, RegistryNames::integrationKey))
        return 0;
    const LONG threads = integration.GetInt(RegistryNames::threadsValue, 0);
    // The sign is tested before the conversion, since a negative number would become a huge
    // unsigned one: -1 turns into 4294967295. The 0 used for a missing value fails the same test.
    return threads > 0 && kIntegrationThreadsRange.Contains(unsigned(threads)) ? unsigned(threads) : 0;
}
