// The interface language, chosen in the language pop-up of the view menu and kept per user as
// "Viewing"\"Language" under the application key, by its code ("ja", "en"); a missing value, one of
// another type, or one that names no language of the program reads as Japanese.
#pragma once

#include "platform/core/types.h"

#include <string>

std::string LanguageSetting();
// false when the setting could not be written.
bool SaveLanguageSetting(const std::string& code);
