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
//
// Limits, so that reading and writing stay linear in the size of the file and a rewritten file is
// always one the reader takes: a key at most kMaxDepth names below HKEY_CURRENT_USER, a line at most
// kMaxLineLength bytes, a text at most kMaxTextSize bytes. A text that breaks one of them, or whose
// rewritten form would, is unreadable.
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

    // The program's own keys are 6 deep and its lines a few hundred bytes long.
    static constexpr qsizetype kMaxDepth = 16;
    static constexpr qsizetype kMaxLineLength = 64 * 1024;
    static constexpr qsizetype kMaxTextSize = 16 * 1024 * 1024;

    bool HasKey(const Path& path) const;
    // Creates the key and every missing key above it; returns whether anything was added. The path
    // is at most kMaxDepth names long.
    bool CreateKey(const Path& path);
    const RegistryValue* FindValue(const Path& path, const QString& name) const;
    // Stores the value, creating its key when needed; returns whether the tree changed.
    bool SetValue(const Path& path, const QString& name, DWORD type, const QByteArray& data);
    // Returns whether a value was removed.
    bool DeleteValue(const Path& path, const QString& name);

    // The text form; nothing when it would break the size or line limit (a value too large).
    std::optional<QByteArray> ToText() const;
    // The tree the text describes, or nothing when any line cannot be read or a limit is broken.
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
