// The application's registry key and the profile string reading on it.
#include "platform/qt/profile.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace {

struct ProfileNames {
    std::string company;
    std::string application;
};

// One shared record for the setters and the readers, built on first use.
ProfileNames& Names() {
    static ProfileNames names;
    return names;
}

constexpr REGSAM kAccess = KEY_READ | KEY_CREATE_SUB_KEY | KEY_SET_VALUE;

// Closes the handle when it goes out of scope.
class ScopedKey {
public:
    // Takes over the handle, which may be null. Copying is barred because two owners would close
    // the same key twice.
    explicit ScopedKey(HKEY k) : key(k) {}
    ScopedKey(const ScopedKey&) = delete;
    ScopedKey& operator=(const ScopedKey&) = delete;
    ~ScopedKey() {
        if (key)
            RegCloseKey(key);
    }
    HKEY key;
};

// Opens parent\names..., creating the keys that are missing; the keys on the way are closed again.
HKEY CreatePath(HKEY parent, std::initializer_list<const char*> names) {
    HKEY current = parent;
    for (const char* name : names) {
        HKEY next = nullptr;
        const LONG result = RegCreateKeyEx(current, name, kAccess, &next);
        // Each key on the way is closed once its child has been tried, even if that failed, so
        // nothing leaks. The caller's parent is never closed. For Software, company, application
        // and section, the first three are closed and the section's key is returned.
        if (current != parent)
            RegCloseKey(current);
        if (result != ERROR_SUCCESS)
            return nullptr;
        current = next;
    }
    return current;
}

} // namespace

void SetRegistryKey(const std::string& company) {
    Names().company = company;
}

void SetProfileName(const std::string& application) {
    Names().application = application;
}

const std::string& RegistryCompany() {
    return Names().company;
}

const std::string& ProfileName() {
    return Names().application;
}

std::string GetProfileString(const char* section, const char* entry, const char* defaultText) {
    // A std::string must not be built from a null pointer.
    const std::string fallback = defaultText ? defaultText : "";
    const ProfileNames& names = Names();
    // Returns before CreatePath, so no keys are created under an empty name.
    if (names.company.empty() || names.application.empty() || !section)
        return fallback;
    const ScopedKey sectionKey(CreatePath(
        HKEY_CURRENT_USER, {kSoftwareKeyName, names.company.c_str(), names.application.c_str(), section}));
    if (!sectionKey.key)
        return fallback;
    DWORD type = 0;
    DWORD size = 0;
    // The first query passes no buffer and only learns the type and size; the second fetches the
    // data.
    if (RegQueryValueEx(sectionKey.key, entry, &type, nullptr, &size) != ERROR_SUCCESS || type != REG_SZ)
        return fallback;
    std::vector<BYTE> data(size);
    // Checked again because the value can change between the two queries.
    if (RegQueryValueEx(sectionKey.key, entry, &type, data.data(), &size) != ERROR_SUCCESS || type != REG_SZ)
        return fallback;
    const auto* text = reinterpret_cast<const char*>(data.data());
    // The search is bounded by size, so data without a closing NUL is not read past its end. The
    // four bytes of "abc" with its NUL give "abc"; a string of size 0 gives an empty text, not the
    // default.
    return std::string(text, std::find(text, text + size, '\0'));
}
