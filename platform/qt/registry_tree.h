// The contents of the settings file in memory: the keys under HKEY_CURRENT_USER with their typed
// values, and the text form in which they are kept on disk.
//
// Text form (UTF-8, one item per line, in the manner of the window system's registry export files):
//
//   [HKEY_CURRENT_USER\Software\Tavren\Kovi\Sounds]
//   "Edit Error"="/usr/share/sounds/freedesktop/stereo/bell.oga"
//   "Number"=dword:0000000a
//   "Mass"=hex:00,00,00,00,00,00,f0,3f
//   "Odd"=hex(4):01,02
//
// A section names a key by its full path; its parents exist implicitly. "text" is REG_SZ (the stored
// value is the text and its NUL; inside the quotes \\ stands for \ and \" for "), dword: is a 4-byte
// REG_DWORD of up to 8 hex digits, hex: REG_BINARY bytes, hex(N): bytes of value type N (used for
// values whose size or content the other forms cannot carry). @ names the unnamed value. Blank lines
// and lines starting with ';' or '#' are ignored. Anything else makes the whole text unreadable.
//
// Names compare without regard to case and keep the spelling they were created with.
#pragma once

#include "platform/core/types.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

struct RegistryValue {
    QString name;
    DWORD type = 0;
    QByteArray data;
};

class RegistryTree {
public:
    // A key path: the names below HKEY_CURRENT_USER; the empty path is HKEY_CURRENT_USER itself,
    // which always exists.
    using Path = QStringList;

    bool HasKey(const Path& path) const;
    // Creates the key and every missing key above it; returns whether anything was added.
    bool CreateKey(const Path& path);
    const RegistryValue* FindValue(const Path& path, const QString& name) const;
    // Stores the value, creating its key when needed; returns whether the tree changed.
    bool SetValue(const Path& path, const QString& name, DWORD type, const QByteArray& data);
    // Returns whether a value was removed.
    bool DeleteValue(const Path& path, const QString& name);

    QByteArray ToText() const;
    // The tree the text describes, or nothing when any line cannot be read.
    static std::optional<RegistryTree> FromText(const QByteArray& text);

private:
    struct Key {
        Path path;
        std::vector<RegistryValue> values;
    };
    static QString Folded(const Path& path);
    Key* Find(const Path& path);
    const Key* Find(const Path& path) const;

    // Keyed by the case-folded path, so a parent sorts before its children.
    std::map<QString, Key> keys;
};
