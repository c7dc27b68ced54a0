// The settings file: location, reading, locked and atomic rewriting, keeping a corrupt file aside.
#include "platform/qt/registry_store.h"

#include "platform/qt/registry.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>

#include <sys/stat.h>

namespace {

// Another instance holds the lock only while it rewrites a small file.
constexpr int kLockTimeoutMs = 2000;

enum class FileState { Missing, Parsed, Unreadable, Corrupt };

struct Loaded {
    FileState state;
    RegistryTree tree;
};

Loaded Load(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists())
        return {FileState::Missing, {}};
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return {FileState::Unreadable, {}};
    if (file.size() > RegistryTree::kMaxTextSize)
        return {FileState::Corrupt, {}};
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {FileState::Unreadable, {}};
    auto tree = RegistryTree::FromText(bytes);
    if (!tree)
        return {FileState::Corrupt, {}};
    return {FileState::Parsed, std::move(*tree)};
}

// The user may make the file read-only to protect it; the owner's write bit counts even for root.
bool MayReplace(const QString& path) {
    const QFileInfo info(path);
    return info.isWritable() && (info.permissions() & QFileDevice::WriteOwner);
}

bool KeepAside(const QString& path) {
    const QString stem = path + QStringLiteral(".corrupt-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = stem;
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = stem + QStringLiteral("-%1").arg(n);
    if (!QFile::rename(path, aside))
        return false;
    qWarning("kovi: the settings file %s could not be read; it is kept as %s", qUtf8Printable(path),
             qUtf8Printable(aside));
    return true;
}

bool Save(const QString& path, const RegistryTree& tree) {
    const auto text = tree.ToText();
    if (!text)
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(*text) != text->size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace

QString RegistryStore::FilePath() {
    const QString chosen = qEnvironmentVariable("KOVI_REGISTRY_FILE");
    if (!chosen.isEmpty())
        return chosen;
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return config.isEmpty() ? QString() : config + QStringLiteral("/kovi/registry.txt");
}

RegistryTree RegistryStore::Read() {
    const QString path = FilePath();
    return path.isEmpty() ? RegistryTree() : Load(path).tree;
}

LONG RegistryStore::Modify(const std::function<LONG(RegistryTree& tree, bool& changed)>& change) {
    const QString path = FilePath();
    if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath()))
        return ERROR_ACCESS_DENIED;
    const QString lockPath = path + QStringLiteral(".lock");
    // A lock is a plain file; anything else at its path (a folder, a link) can never be taken, and
    // waiting for it would only delay the refusal. One lstat, as the lock comes and goes meanwhile.
    if (struct stat held{};
        ::lstat(QFile::encodeName(lockPath).constData(), &held) == 0 && !S_ISREG(held.st_mode))
        return ERROR_LOCK_VIOLATION;
    QLockFile lock(lockPath);
    if (!lock.tryLock(kLockTimeoutMs))
        return lock.error() == QLockFile::LockFailedError ? ERROR_LOCK_VIOLATION : ERROR_ACCESS_DENIED;
    Loaded loaded = Load(path);
    if (loaded.state == FileState::Unreadable || (loaded.state != FileState::Missing && !MayReplace(path)))
        return ERROR_ACCESS_DENIED;
    bool changed = false;
    const LONG result = change(loaded.tree, changed);
    if (result != ERROR_SUCCESS || !changed)
        return result;
    if (loaded.state == FileState::Corrupt && !KeepAside(path))
        return ERROR_ACCESS_DENIED;
    return Save(path, loaded.tree) ? ERROR_SUCCESS : ERROR_WRITE_FAULT;
}
