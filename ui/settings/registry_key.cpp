// CKRegistryKey over the registry calls.
#include "ui/settings/registry_key.h"

#include "platform/qt/profile.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

// Integers and doubles are stored as they lie in memory, which is little-endian.
static_assert(std::endian::native == std::endian::little);

// Wraps one registry key handle and reads and writes typed values through it. A key is reached
// from an open parent, normally starting at OpenApplicationKey, and OpenOrCreate is where a new
// handle is taken over. The typed getters all go through QueryValue and the setters through
// SetValue, which check the handle, the name and the type or size. A borrowed handle is left open
// by Close, and therefore by the destructor too.
CKRegistryKey::~CKRegistryKey() {
    Close();
}

bool CKRegistryKey::Close() {
    if (borrowed || !handle)
        return false;
    if (RegCloseKey(handle) != ERROR_SUCCESS)
        return false;
    // Cleared only after a successful close, so a later call, such as the destructor's, does not
    // close the same handle twice.
    handle = nullptr;
    return true;
}

bool CKRegistryKey::OpenOrCreate(const CKRegistryKey* parent, const char* name, bool create) {
    // Checked before Close, so a call with an unusable parent or name leaves the key as it was.
    if (!parent || !parent->handle || !name)
        return false;
    Close();
    HKEY opened = nullptr;
    const LONG result = create ? RegCreateKeyEx(parent->handle, name, kAccess, &opened)
                               : RegOpenKeyEx(parent->handle, name, kAccess, &opened);
    // The new handle is taken even when the call failed, so this key does not keep the one just
    // closed. It is owned from here on.
    handle = opened;
    borrowed = false;
    return result == ERROR_SUCCESS && handle;
}

bool CKRegistryKey::Open(const CKRegistryKey* parent, const char* name) {
    return OpenOrCreate(parent, name, false);
}

bool CKRegistryKey::Create(const CKRegistryKey* parent, const char* name) {
    return OpenOrCreate(parent, name, true);
}

CKRegistryKey CKRegistryKey::BorrowedRoot() {
    // Returned as a temporary built in place, which is why this works although copying is deleted.
    return CKRegistryKey(HKEY_CURRENT_USER, true);
}

bool CKRegistryKey::OpenApplicationKey() {
    const std::string& company = RegistryCompany();
    const std::string& application = ProfileName();
    if (company.empty() || application.empty())
        return false;
    // The keys on the way down are closed when the function returns; only the application key
    // stays open, in this object. Because each step creates what is missing, reading a setting can
    // create these keys too.
    const CKRegistryKey root = BorrowedRoot();
    CKRegistryKey software;
    CKRegistryKey companyKey;
    return software.Create(&root, kSoftwareKeyName) && companyKey.Create(&software, company.c_str()) &&
           Create(&companyKey, application.c_str());
}

// A result of 0 covers a missing value, a wrong type, a buffer too small and an empty value alike;
// callers cannot tell them apart.
DWORD CKRegistryKey::QueryValue(const char* name, DWORD type, void* buffer, DWORD bufferSize) const {
    if (!handle || !name)
        return 0;
    DWORD actualType = 0;
    DWORD size = 0;
    // The first query passes no buffer and fetches only type and size, so a mismatch is found
    // before any data is copied.
    if (RegQueryValueEx(handle, name, &actualType, nullptr, &size) != ERROR_SUCCESS || actualType != type)
        return 0;
    if (!buffer)
        return size;
    if (size > bufferSize)
        return 0;
    // A value grown meanwhile by another instance is refused by the read, not written past the buffer.
    DWORD read = bufferSize;
    if (RegQueryValueEx(handle, name, &actualType, static_cast<BYTE*>(buffer), &read) != ERROR_SUCCESS ||
        actualType != type)
        return 0;
    // This is the size of the second read, which can be smaller than the first if the value shrank
    // in between.
    return read;
}

bool CKRegistryKey::SetValue(const char* name, DWORD type, const void* data, DWORD size) const {
    if (!handle || !name)
        return false;
    if (!data)
        return RegDeleteValue(handle, name) == ERROR_SUCCESS;
    // A value without data would look missing to QueryValue, so it is not written.
    if (size == 0)
        return false;
    return RegSetValueEx(handle, name, type, static_cast<const BYTE*>(data), size) == ERROR_SUCCESS;
}

std::string CKRegistryKey::GetString(const char* name, const std::string& defaultText) const {
    const DWORD size = QueryValue(name, REG_SZ, nullptr, 0);
    if (size == 0)
        return defaultText;
    std::vector<char> text(size);
    // The buffer has the size just queried; if the value has grown since, the read gives 0 and the
    // default is returned.
    const DWORD read = QueryValue(name, REG_SZ, text.data(), size);
    if (read == 0)
        return defaultText;
    // The search stops at the end of the data read, so a value stored without a NUL is still taken
    // whole and not read past.
    return std::string(text.data(), std::find(text.data(), text.data() + read, '\0'));
}

bool CKRegistryKey::SetString(const char* name, const char* text) const {
    if (!text)
        return SetValue(name, REG_SZ, nullptr, 0);
    // Counting the NUL makes an empty text 1 byte long, so GetString finds it and returns "" and
    // not the default.
    return SetValue(name, REG_SZ, text, DWORD(std::strlen(text) + 1));
}

LONG CKRegistryKey::GetInt(const char* name, LONG defaultValue) const {
    LONG value = 0;
    // Only a full 4 bytes count. A shorter value could fill part of the variable, but its size
    // does not match and the default is returned.
    return QueryValue(name, REG_DWORD, &value, sizeof value) == sizeof value ? value : defaultValue;
}

double CKRegistryKey::GetDouble(const char* name, const double& defaultValue) const {
    double value = 0.0;
    return QueryValue(name, REG_BINARY, &value, sizeof value) == sizeof value ? value : defaultValue;
}
