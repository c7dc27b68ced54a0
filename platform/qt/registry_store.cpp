// The settings file: location, reading, locked and atomic rewriting of single changes and of batches,
// keeping a corrupt file aside.
#include "platform/qt/registry_store.h"

#include "platform/core/exceptions.h"
#include "platform/core/file.h"
#include "platform/core/one_line.h"
#include "platform/qt/registry.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMutex>
#include <QThread>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include <sys/stat.h>
#include <time.h>

namespace {

// Another instance holds the lock only while it rewrites a small file.
constexpr int kLockTimeoutMs = 2000;
// How often a waiting instance looks at the lock again. QLockFile's own wait doubles its pause up to
// seconds, so it looks only a few times within the timeout and can miss every moment the lock is free.
constexpr int kLockPollMs = 2;
// An instance that wants the lock again this soon after letting it go waits out the rest of this
// first, so that another one waiting for it gets its turn; without it, one making changes in quick
// succession takes the lock back within microseconds, and the other may wait until it gives up.
constexpr int kLockTurnMs = 2 * kLockPollMs;
// A lock file is empty only between its creation and the writing of its owner, microseconds apart;
// one left empty this long belongs to a writer that was killed in between, and is stale whatever
// its age says to QLockFile (which would wait for its 30 s).
constexpr qint64 kEmptyLockStaleMs = 2000;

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
    qWarning("kovi: the settings file %s could not be read; it is kept as %s",
             OneLine(QFile::encodeName(path).toStdString()).c_str(),
             OneLine(QFile::encodeName(aside).toStdString()).c_str());
    return true;
}

// The file takes the new text only when every byte of it is written and flushed.
bool Save(const QString& path, const QByteArray& text) {
    CSaveFile file;
    if (!file.Open(QFile::encodeName(path).toStdString()))
        return false;
    try {
        file.Write(text.constData(), std::size_t(text.size()));
        file.Commit();
    } catch (const CFileException&) {
        return false;
    }
    return true;
}

// The lock and the file as read under it, for one change or one batch of changes.
struct Session {
    QString path;
    std::unique_ptr<QLockFile> lock;
    // Not ERROR_SUCCESS when the file may not be changed: every change is refused with it, and
    // `why` says so on the console.
    LONG refusal = ERROR_SUCCESS;
    const char* why = nullptr;
    FileState state = FileState::Missing;
    RegistryTree tree;
    // The tree's text once a change was made: what the rewrite writes.
    std::optional<QByteArray> text;
};

// When this thread last let the lock go.
thread_local QDeadlineTimer othersTurn;

// How long ago, in milliseconds, the lock at path was left empty; nullopt when it holds its owner
// (or is gone). An age in the future counts as it does to QLockFile: by its size.
std::optional<qint64> EmptyLockAge(const QByteArray& path) {
    struct stat held {};
    if (::lstat(path.constData(), &held) != 0 || !S_ISREG(held.st_mode) || held.st_size != 0)
        return std::nullopt;
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const qint64 age = (qint64(now.tv_sec) - qint64(held.st_mtim.tv_sec)) * 1000 +
                       (qint64(now.tv_nsec) - qint64(held.st_mtim.tv_nsec)) / 1000000;
    return age < 0 ? -age : age;
}

LONG TakeLock(QLockFile& lock, const QByteArray& lockPath) {
    if (const qint64 wait = othersTurn.remainingTime(); wait > 0)
        QThread::msleep(wait);
    QDeadlineTimer deadline(kLockTimeoutMs);
    while (!lock.tryLock(0)) {
        if (lock.error() != QLockFile::LockFailedError)
            return ERROR_ACCESS_DENIED;
        if (const auto emptyAge = EmptyLockAge(lockPath)) {
            // Removed only when no live process holds its native lock; waited for until it is stale,
            // so that such a lock never costs a change.
            if (*emptyAge >= kEmptyLockStaleMs && lock.removeStaleLockFile())
                continue;
            if (const qint64 untilStale = kEmptyLockStaleMs - *emptyAge + kLockPollMs;
                untilStale > deadline.remainingTime())
                deadline.setRemainingTime(untilStale);
        }
        if (deadline.hasExpired())
            return ERROR_LOCK_VIOLATION;
        QThread::msleep(kLockPollMs);
    }
    return ERROR_SUCCESS;
}

// Takes the lock and reads the file, or notes why the file may not be changed.
Session Begin() {
    Session session;
    session.path = RegistryStore::FilePath();
    const QString& path = session.path;
    if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath())) {
        session.refusal = ERROR_ACCESS_DENIED;
        session.why = "its folder cannot be made";
        return session;
    }
    const QString lockPath = path + QStringLiteral(".lock");
    // A lock is a plain file; anything else at its path (a folder, a link) can never be taken, and
    // waiting for it would only delay the refusal. One lstat, as the lock comes and goes meanwhile.
    if (struct stat held{};
        ::lstat(QFile::encodeName(lockPath).constData(), &held) == 0 && !S_ISREG(held.st_mode)) {
        session.refusal = ERROR_LOCK_VIOLATION;
        session.why = "its lock's place is not a plain file";
        return session;
    }
    auto lock = std::make_unique<QLockFile>(lockPath);
    session.refusal = TakeLock(*lock, QFile::encodeName(lockPath));
    if (session.refusal != ERROR_SUCCESS) {
        session.why = session.refusal == ERROR_LOCK_VIOLATION ? "its lock is held by another instance"
                                                              : "its lock cannot be made";
        return session;
    }
    Loaded loaded = Load(path);
    if (loaded.state == FileState::Unreadable || (loaded.state != FileState::Missing && !MayReplace(path))) {
        session.refusal = ERROR_ACCESS_DENIED;
        session.why = loaded.state == FileState::Unreadable ? "it cannot be read" : "it is read-only";
        return session;
    }
    session.lock = std::move(lock);
    session.state = loaded.state;
    session.tree = std::move(loaded.tree);
    return session;
}

// Says on the console that a change did not reach the file: once a session for each reason, as the
// same reason drops every later change too.
void TellDropped(const QString& path, const char* why) {
    static QMutex mutex;
    static std::set<std::string> told;
    const QMutexLocker locker(&mutex);
    if (!told.insert(why).second)
        return;
    qWarning("kovi: a settings change is lost: %s: %s",
             OneLine(QFile::encodeName(path).toStdString()).c_str(), why);
}

// Applies the change to the session's tree when the file can take the result.
LONG Apply(Session& session, const std::function<LONG(RegistryTree& tree, bool& changed)>& change) {
    if (session.refusal != ERROR_SUCCESS) {
        TellDropped(session.path, session.why);
        return session.refusal;
    }
    RegistryTree changedTree = session.tree;
    bool changed = false;
    const LONG result = change(changedTree, changed);
    if (result != ERROR_SUCCESS || !changed)
        return result;
    auto text = changedTree.ToText();
    if (!text)
        return ERROR_WRITE_FAULT;
    if (session.state == FileState::Corrupt) {
        if (!KeepAside(session.path))
            return ERROR_ACCESS_DENIED;
        session.state = FileState::Missing;
    }
    session.tree = std::move(changedTree);
    session.text = std::move(text);
    return ERROR_SUCCESS;
}

// The batches open on this thread, and their session once a change was asked for.
struct OpenBatches {
    int depth = 0;
    std::optional<Session> session;
};

thread_local OpenBatches openBatches;

} // namespace

QString RegistryStore::FilePath() {
    const QString chosen = qEnvironmentVariable("KOVI_REGISTRY_FILE");
    if (!chosen.isEmpty())
        return chosen;
    // The XDG rules: a relative $XDG_CONFIG_HOME is ignored, as an unset one is.
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!QDir::isAbsolutePath(config))
        config = QDir::homePath() + QStringLiteral("/.config");
    return config + QStringLiteral("/kovi/registry.txt");
}

RegistryTree RegistryStore::Read() {
    if (const auto& session = openBatches.session; session && session->lock)
        return session->tree;
    const QString path = FilePath();
    return path.isEmpty() ? RegistryTree() : Load(path).tree;
}

LONG RegistryStore::Modify(const std::function<LONG(RegistryTree& tree, bool& changed)>& change) {
    if (openBatches.depth == 0) {
        Batch single;
        const LONG result = Modify(change);
        return result == ERROR_SUCCESS ? single.Commit() : result;
    }
    if (!openBatches.session)
        openBatches.session = Begin();
    return Apply(*openBatches.session, change);
}

RegistryStore::Batch::Batch() {
    ++openBatches.depth;
}

RegistryStore::Batch::~Batch() {
    Commit();
}

LONG RegistryStore::Batch::Commit() {
    if (!open)
        return ERROR_SUCCESS;
    open = false;
    if (--openBatches.depth > 0)
        return ERROR_SUCCESS;
    const std::optional<Session> session = std::exchange(openBatches.session, std::nullopt);
    if (!session)
        return ERROR_SUCCESS;
    const bool saved = !session->text || Save(session->path, *session->text);
    if (!saved)
        TellDropped(session->path, "it could not be written whole");
    if (session->lock) {
        session->lock->unlock();
        othersTurn.setRemainingTime(kLockTurnMs);
    }
    return saved ? ERROR_SUCCESS : ERROR_WRITE_FAULT;
}
