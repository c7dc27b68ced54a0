// The framework's profile settings: the application's registry key (Software, then the company, then
// the application under HKEY_CURRENT_USER) and reading a string from one of its sections.
//
// The application names its key once at start-up (the company from its string table, the
// application's own name); until then there is no application key and every read gives its default.
#pragma once

#include "platform/qt/registry.h"

#include <string>

// The first key of the application key's path below HKEY_CURRENT_USER.
inline constexpr const char* kSoftwareKeyName = "Software";

void SetRegistryKey(const std::string& company);
void SetProfileName(const std::string& application);
const std::string& RegistryCompany();
const std::string& ProfileName();

// The string entry of section (a sub-key of the application key, created when missing); the default
// (empty for null) when the key cannot be had or the entry is missing or not a string. The text ends
// at its first NUL.
std::string GetProfileString(const char* section, const char* entry, const char* defaultText);
