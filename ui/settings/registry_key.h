// CKRegistryKey: one open registry key, owned for the length of one read or write sequence and
// closed by its destructor. Every operation reports failure as false, 0 or the caller's default and
// never shows a message.
//
// Keys are opened and created with KEY_READ | KEY_CREATE_SUB_KEY | KEY_SET_VALUE. Integers are
// REG_DWORD values of exactly 4 bytes (signed numbers as their two's complement), doubles REG_BINARY
// values of exactly 8 bytes, strings REG_SZ values with their NUL counted in the size.
#pragma once

#include "platform/core/types.h"
#include "platform/qt/registry.h"

#include <string>

class CKRegistryKey {
public:
    static constexpr REGSAM kAccess = KEY_READ | KEY_CREATE_SUB_KEY | KEY_SET_VALUE;

    CKRegistryKey() = default;
    CKRegistryKey(const CKRegistryKey&) = delete;
    CKRegistryKey& operator=(const CKRegistryKey&) = delete;
    ~CKRegistryKey();

    // false when the key is borrowed or not open, or the close fails (the handle is kept then).
    bool Close();
    // Opens the existing sub-key name of parent into this key, closing this key's own handle first.
    bool Open(const CKRegistryKey* parent, const char* name);
    // As Open, creating the sub-key when it does not exist.
    bool Create(const CKRegistryKey* parent, const char* name);
    // Creates or opens Software, the company key and the application key under HKEY_CURRENT_USER and
    // keeps the application key; true only when all three succeed.
    bool OpenApplicationKey();

    // The size of the value when it exists with the expected type: with a null buffer the size alone,
    // otherwise the value is read into the buffer (0 when it does not fit or cannot be read).
    DWORD QueryValue(const char* name, DWORD type, void* buffer, DWORD bufferSize) const;
    // Writes the value; a null data pointer deletes it instead (whatever the type), a size of 0 fails.
    bool SetValue(const char* name, DWORD type, const void* data, DWORD size) const;

    // The REG_SZ value up to its first NUL, or the default.
    std::string GetString(const char* name, const std::string& defaultText) const;
    // Writes REG_SZ with the text and its NUL; a null text deletes the value.
    bool SetString(const char* name, const char* text) const;
    // The REG_DWORD value of exactly 4 bytes, or the default.
    LONG GetInt(const char* name, LONG defaultValue) const;
    // The REG_BINARY value of exactly 8 bytes taken as a double, or the default.
    double GetDouble(const char* name, const double& defaultValue) const;

    HKEY Handle() const { return handle; }

private:
    // HKEY_CURRENT_USER, which is not ours to close.
    static CKRegistryKey BorrowedRoot();
    bool OpenOrCreate(const CKRegistryKey* parent, const char* name, bool create);

    CKRegistryKey(HKEY root, bool isBorrowed) : handle(root), borrowed(isBorrowed) {}

    HKEY handle = nullptr;
    bool borrowed = false;
};
