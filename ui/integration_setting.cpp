/*
 * Reads the integration's thread count from the registry and gives 0 when a key cannot be opened
 * or the number is outside 1 to 256.
 */
#include "ui/integration_setting.h"

#include "ui/registry_key.h"
#include "ui/registry_names.h"

namespace {

constexpr LONG kMaxThreads = 256;

} // namespace

unsigned IntegrationThreadsSetting() {
    CKRegistryKey app;
    CKRegistryKey integration;
    if (!app.OpenApplicationKey() || !integration.Open(&app, RegistryNames::integrationKey))
        return 0;
    const LONG threads = integration.GetInt(RegistryNames::threadsValue, 0);
    return threads > 0 && threads <= kMaxThreads ? unsigned(threads) : 0;
}
