// An on/off choice kept per user as a dword under a key of the application key: 1 for on; a missing
// value, or one that is not a dword, reads as off. The run's and the views' checked items keep
// theirs so (registry_names.h names them).
#pragma once

#include "platform/core/types.h"

bool FlagSetting(const char* key, const char* value);
// false when the setting could not be written.
bool SaveFlagSetting(const char* key, const char* value, bool on);
