// The registry calls on the settings file: handles name keys by path and carry their access rights;
// reads look at the file as it is, changes go through the store's locked rewrite.
#include "platform/qt/registry.h"

#include "platform/qt/registry_store.h"

#include <cstring>
#include <optional>
#include <set>

// A handle holds a path and rights, not a pointer into a tree. Each call that uses it on the file
// looks the path up in a tree read at that moment, which is how a key removed since the opening
// shows up as ERROR_KEY_DELETED.
struct HKEY__ {
    RegistryTree::Path path;
    REGSAM access = 0;
};

namespace {

constexpr REGSAM kAllAccess = 0xF003F;

// Static, with an empty path, which HasKey accepts even for an empty tree. It is not in
// OpenHandles, so RegCloseKey must treat it apart.
HKEY__ rootKey{{}, kAllAccess};

std::set<HKEY>& OpenHandles() {
    static std::set<HKEY> handles;
    return handles;
}

// Compares the pointer without following it, so null or an unknown address is refused. The calls
// below must pass this check before they read key->access or key->path.
bool IsHandle(HKEY key) {
    return key == &rootKey || OpenHandles().contains(key);
}

// Settings are stored one per line and names are written without escaping line breaks, so a
// control character could split an entry. The cast keeps UTF-8 bytes from 0x80 up from counting as
// negative and thus as below 0x20. The name must not be null.
bool HasControlCharacter(const char* name) {
    for (; *name; ++name)
        if (static_cast<unsigned char>(*name) < 0x20 || *name == 0x7F)
            return true;
    return false;
}

// The names of a sub-key path; nothing when a part is empty or holds a control character.
std::optional<RegistryTree::Path> SubKeyPath(const char* subKey) {
    RegistryTree::Path path;
    if (!subKey || !*subKey)
        return path;
    if (HasControlCharacter(subKey))
        return std::nullopt;
    // "A\B" gives A and B; a leading, trailing or doubled backslash gives an empty part and
    // refuses the whole path.
    for (const QString& name : QString::fromUtf8(subKey).split(u'\\')) {
        if (name.isEmpty())
            return std::nullopt;
        path += name;
    }
    return path;
}

QString ValueName(const char* name) {
    return name ? QString::fromUtf8(name) : QString();
}

// The caller owns the handle until RegCloseKey takes it out of the set and deletes it.
HKEY NewHandle(RegistryTree::Path path, REGSAM access) {
    HKEY key = new HKEY__{std::move(path), access};
    OpenHandles().insert(key);
    return key;
}

// The checks that opening and creating a key make of their arguments: the result is cleared first,
// and on success `path` names the sub-key.
LONG CheckSubKey(HKEY key, const char* subKey, HKEY* result, RegistryTree::Path& path) {
    if (!result)
        return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    if (!IsHandle(key))
        return ERROR_INVALID_HANDLE;
    const auto below = SubKeyPath(subKey);
    // Limits the whole path, not just the new part: ReadSection refuses deeper sections, so a
    // deeper key would make the written file unreadable.
    if (!below || key->path.size() + below->size() > RegistryTree::kMaxDepth)
        return ERROR_INVALID_PARAMETER;
    path = key->path + *below;
    return ERROR_SUCCESS;
}

} // namespace

HKEY const HKEY_CURRENT_USER = &rootKey;

LONG RegOpenKeyEx(HKEY key, const char* subKey, REGSAM access, HKEY* result) {
    RegistryTree::Path path;
    if (const LONG checked = CheckSubKey(key, subKey, result, path); checked != ERROR_SUCCESS)
        return checked;
    const RegistryTree tree = RegistryStore::Read();
    // Both lookups use one snapshot. The handle's own key is tested first, so that its removal is
    // not reported as a missing sub-key.
    if (!tree.HasKey(key->path))
        return ERROR_KEY_DELETED;
    if (!tree.HasKey(path))
        return ERROR_FILE_NOT_FOUND;
    *result = NewHandle(path, access);
    return ERROR_SUCCESS;
}

LONG RegCreateKeyEx(HKEY key, const char* subKey, REGSAM access, HKEY* result) {
    RegistryTree::Path path;
    if (const LONG checked = CheckSubKey(key, subKey, result, path); checked != ERROR_SUCCESS)
        return checked;
    // An existing key is opened without the create right and without taking the lock.
    if (!RegistryStore::Read().HasKey(path)) {
        if (!(key->access & KEY_CREATE_SUB_KEY))
            return ERROR_ACCESS_DENIED;
        const LONG created = RegistryStore::Modify([&](RegistryTree& tree, bool& changed) {
            // Asked again under the lock, as another instance may have changed the file since the
            // look above.
            if (!tree.HasKey(key->path))
                return LONG(ERROR_KEY_DELETED);
            // Stays false when another instance has just created the key; that is a success
            // without a rewrite.
            changed = tree.CreateKey(path);
            return LONG(ERROR_SUCCESS);
        });
        if (created != ERROR_SUCCESS)
            return created;
    }
    *result = NewHandle(path, access);
    return ERROR_SUCCESS;
}

LONG RegQueryValueEx(HKEY key, const char* valueName, DWORD* type, BYTE* data, DWORD* size) {
    if (!IsHandle(key))
        return ERROR_INVALID_HANDLE;
    if (!(key->access & KEY_QUERY_VALUE))
        return ERROR_ACCESS_DENIED;
    if (data && !size)
        return ERROR_INVALID_PARAMETER;
    const RegistryTree tree = RegistryStore::Read();
    if (!tree.HasKey(key->path))
        return ERROR_KEY_DELETED;
    // Points into the local tree, which must live until the bytes are copied.
    const RegistryValue* value = tree.FindValue(key->path, ValueName(valueName));
    if (!value)
        return ERROR_FILE_NOT_FOUND;
    const DWORD valueSize = DWORD(value->data.size());
    if (type)
        *type = value->type;
    // A 4-byte value with *size 2 sets *size to 4 and copies nothing; the type has been delivered
    // already.
    if (data && *size < valueSize) {
        *size = valueSize;
        return ERROR_MORE_DATA;
    }
    if (data)
        std::memcpy(data, value->data.constData(), valueSize);
    if (size)
        *size = valueSize;
    return ERROR_SUCCESS;
}

LONG RegSetValueEx(HKEY key, const char* valueName, DWORD type, const BYTE* data, DWORD size) {
    if (!IsHandle(key))
        return ERROR_INVALID_HANDLE;
    if (!(key->access & KEY_SET_VALUE))
        return ERROR_ACCESS_DENIED;
    if ((size > 0 && !data) || (valueName && HasControlCharacter(valueName)))
        return ERROR_INVALID_PARAMETER;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    return RegistryStore::Modify([&](RegistryTree& tree, bool& changed) {
        // Without this test SetValue would silently create the deleted key again.
        if (!tree.HasKey(key->path))
            return LONG(ERROR_KEY_DELETED);
        // False when type and bytes are the same as before, which spares the rewrite.
        changed = tree.SetValue(key->path, ValueName(valueName), type, bytes);
        return LONG(ERROR_SUCCESS);
    });
}

LONG RegDeleteValue(HKEY key, const char* valueName) {
    if (!IsHandle(key))
        return ERROR_INVALID_HANDLE;
    if (!(key->access & KEY_SET_VALUE))
        return ERROR_ACCESS_DENIED;
    return RegistryStore::Modify([&](RegistryTree& tree, bool& changed) {
        if (!tree.HasKey(key->path))
            return LONG(ERROR_KEY_DELETED);
        changed = tree.DeleteValue(key->path, ValueName(valueName));
        // A missing value is an error here, unlike an unchanged one in RegSetValueEx.
        return LONG(changed ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND);
    });
}

LONG RegCloseKey(HKEY key) {
    if (key == &rootKey)
        return ERROR_SUCCESS;
    // Leaves the set before it is freed, so delete runs only on a handle that NewHandle
    // registered.
    if (!OpenHandles().erase(key))
        return ERROR_INVALID_HANDLE;
    delete key;
    return ERROR_SUCCESS;
}
