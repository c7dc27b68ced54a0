// The per-user registry (HKEY_CURRENT_USER) with the calls the program makes on it: open, create,
// query, set and delete values, close. Keys hold sub-keys and typed values; REG_DWORD, REG_BINARY and
// REG_SZ values keep their type and their exact size. Names of keys and values are UTF-8 and compared
// without regard to case, as the window system's registry does.
//
// Every call reads the settings file afresh (registry_store.h), so a value written by another running
// instance is seen at once; every change is applied under the store's lock to the file as it is then.
// Inside a RegistryStore::Batch the changes go to the batch's tree, reach the file in one rewrite
// when it ends, and are seen by this instance's calls meanwhile.
// A handle names its key by path and stays valid while the key exists in the file.
//
// User-interface thread only.
#pragma once

#include "platform/core/types.h"

struct HKEY__;
using HKEY = HKEY__*;
using REGSAM = DWORD;

// The predefined root; it is never really opened or closed.
extern HKEY const HKEY_CURRENT_USER;

enum RegistryValueType : DWORD {
    REG_SZ = 1,
    REG_BINARY = 3,
    REG_DWORD = 4,
};

enum RegistryAccess : REGSAM {
    KEY_QUERY_VALUE = 0x0001,
    KEY_SET_VALUE = 0x0002,
    KEY_CREATE_SUB_KEY = 0x0004,
    KEY_READ = 0x20019, // querying values, listing sub-keys and notification, with read control
};

enum RegistryError : LONG {
    ERROR_SUCCESS = 0,
    ERROR_FILE_NOT_FOUND = 2,     // no such key or value
    ERROR_ACCESS_DENIED = 5,      // handle lacks the access, or the store cannot be read or written
    ERROR_INVALID_HANDLE = 6,     // not a handle of this registry
    ERROR_WRITE_FAULT = 29,       // the settings file could not be rewritten
    ERROR_LOCK_VIOLATION = 33,    // another instance holds the settings file's lock for too long
    ERROR_INVALID_PARAMETER = 87, // an empty part in a key path, a control character in a name
    ERROR_MORE_DATA = 234,        // the buffer is smaller than the value
    ERROR_KEY_DELETED = 1018,     // the handle's key has been removed from the file since it was opened
};

// Opens an existing sub-key (a path of names separated by '\'; empty or null: the key itself again).
LONG RegOpenKeyEx(HKEY key, const char* subKey, REGSAM access, HKEY* result);
// Opens the sub-key, creating it and any missing keys on its path first.
LONG RegCreateKeyEx(HKEY key, const char* subKey, REGSAM access, HKEY* result);
// Reads a value (null or empty name: the key's unnamed value). With data null only the type and size
// are returned; otherwise *size is the buffer's size on entry and the value's size on return, and
// ERROR_MORE_DATA leaves the buffer untouched when it is too small.
LONG RegQueryValueEx(HKEY key, const char* valueName, DWORD* type, BYTE* data, DWORD* size);
// Writes a value of any type and size, replacing the old one whatever its type was.
LONG RegSetValueEx(HKEY key, const char* valueName, DWORD type, const BYTE* data, DWORD size);
LONG RegDeleteValue(HKEY key, const char* valueName);
LONG RegCloseKey(HKEY key);
