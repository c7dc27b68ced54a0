// The settings file under failures: where it lives, merging with changes made by others, a corrupt,
// read-only, unreadable or locked file, concurrent instances, a writer killed in the middle, and
// batches of changes written in one rewrite.
#include "platform/qt/registry.h"
#include "platform/qt/registry_store.h"
#include "platform/qt/registry_tree.h"
#include "tests/platform/qt/support/registry_sandbox.h"
#include "tests/platform/qt/support/rewrite_counter.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <csignal>
#include <memory>
#include <vector>

namespace {

// Makes registry calls and compares their results with the settings file behind them. Each test
// first sets up a RegistrySandbox, then brings the file or its lock into some state, such as
// damaged, read-only or held by another process, and checks both the error code and what is left
// on disk. A change takes the lock, merges with the file as it is and rewrites it, while a read
// does without the lock. A Batch gathers changes under one lock and writes them at its end or at
// Commit.
constexpr REGSAM kFullAccess = KEY_READ | KEY_CREATE_SUB_KEY | KEY_SET_VALUE;

// Creates the key if needed and returns the first error, so a test sees a refusal in the same way
// whether the key or the value was refused.
LONG SetNumber(const char* keyPath, const char* name, DWORD value) {
    HKEY key = nullptr;
    const LONG created = RegCreateKeyEx(HKEY_CURRENT_USER, keyPath, kFullAccess, &key);
    if (created != ERROR_SUCCESS)
        return created;
    const LONG result = RegSetValueEx(key, name, REG_DWORD, reinterpret_cast<const BYTE*>(&value), 4);
    RegCloseKey(key);
    return result;
}

// The number, or -1 when it cannot be read.
long long GetNumber(const char* keyPath, const char* name) {
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, keyPath, KEY_READ, &key) != ERROR_SUCCESS)
        return -1;
    DWORD value = 0;
    DWORD size = 4;
    const LONG result = RegQueryValueEx(key, name, nullptr, reinterpret_cast<BYTE*>(&value), &size);
    RegCloseKey(key);
    // long long holds every DWORD, so -1 cannot be mistaken for a stored 0xFFFFFFFF.
    return result == ERROR_SUCCESS ? (long long)value : -1;
}

// Starts this same test program with the option that makes its main write values instead of
// running tests. The caller has to wait for it, because destroying a running QProcess kills the
// process.
std::unique_ptr<QProcess> StartWriter(const QString& name, int count, int bytes) {
    auto process = std::make_unique<QProcess>();
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(QCoreApplication::applicationFilePath(),
                   {"--registry-writer", name, QString::number(count), QString::number(bytes)});
    return process;
}

} // namespace

TEST(RegistryStore, FileLocationFollowsTheEnvironment) {
    RegistrySandbox sandbox;
    EXPECT_EQ(RegistryStore::FilePath(), sandbox.FilePath());

    // The environment belongs to the whole process, so both variables are kept and put back for
    // the tests that follow.
    const QByteArray previousConfig = qgetenv("XDG_CONFIG_HOME");
    const QByteArray previousFile = qgetenv("KOVI_REGISTRY_FILE");
    qputenv("XDG_CONFIG_HOME", sandbox.Folder().toUtf8());
    qunsetenv("KOVI_REGISTRY_FILE");
    EXPECT_EQ(RegistryStore::FilePath(), sandbox.Folder() + "/kovi/registry.txt");
    // The kovi folder does not exist yet in the sandbox, so the write has to make it.
    EXPECT_EQ(SetNumber("Software", "n", 1), ERROR_SUCCESS);
    EXPECT_TRUE(QFile::exists(sandbox.Folder() + "/kovi/registry.txt"));
    // A relative folder is ignored, as the XDG rules say, and the file goes to ~/.config.
    qputenv("XDG_CONFIG_HOME", "relative/config");
    // Only the path is asked for here. A change at this point would go to the user's own settings.
    EXPECT_EQ(RegistryStore::FilePath(), QDir::homePath() + "/.config/kovi/registry.txt");
    qputenv("KOVI_REGISTRY_FILE", previousFile);
    // qgetenv gives a null array for a variable that is not set and an empty one for a variable
    // set to nothing, so the two can be put back differently.
    if (previousConfig.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", previousConfig);
}

TEST(RegistryStore, ChangesMergeWithTheFileAsItIsNow) {
    RegistrySandbox sandbox;
    ASSERT_EQ(SetNumber("Software\\Kovi", "Ours", 1), ERROR_SUCCESS);
    // Another instance (or the user) adds a value meanwhile.
    sandbox.Write(sandbox.Text() + "[HKEY_CURRENT_USER\\Software\\Other]\n\"Theirs\"=dword:00000002\n");
    // The value is seen without anything being reopened by hand, so a read must notice that the
    // file has changed.
    EXPECT_EQ(GetNumber("Software\\Other", "Theirs"), 2);
    // If this change were written from what was read before the other instance's edit, Theirs
    // would be lost.
    ASSERT_EQ(SetNumber("Software\\Kovi", "Later", 3), ERROR_SUCCESS);
    EXPECT_EQ(GetNumber("Software\\Kovi", "Ours"), 1);
    EXPECT_EQ(GetNumber("Software\\Other", "Theirs"), 2);
    EXPECT_EQ(GetNumber("Software\\Kovi", "Later"), 3);
}

TEST(RegistryStore, CorruptFileReadsAsEmptyAndIsKeptAsideByTheFirstChange) {
    RegistrySandbox sandbox;
    // The first two lines are well formed. The third spoils the whole file, so Number reads as
    // missing and not as 10.
    const QByteArray damaged = "[HKEY_CURRENT_USER\\Software\\Kovi]\n\"Number\"=dword:0000000a\ngarbage\n";
    sandbox.Write(damaged);
    EXPECT_EQ(GetNumber("Software\\Kovi", "Number"), -1);
    HKEY key = nullptr;
    EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software", KEY_READ, &key), ERROR_FILE_NOT_FOUND);
    // Reading alone neither repairs nor moves the damaged file; that waits for the first change.
    EXPECT_EQ(sandbox.Text(), damaged);
    EXPECT_TRUE(sandbox.OtherFiles().isEmpty());

    ASSERT_EQ(SetNumber("Software\\Kovi", "Fresh", 5), ERROR_SUCCESS);
    const QStringList aside = sandbox.OtherFiles();
    ASSERT_EQ(aside.size(), 1);
    EXPECT_TRUE(aside[0].startsWith("registry.txt.corrupt-")) << aside[0].toStdString();
    QFile kept(sandbox.Folder() + "/" + aside[0]);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), damaged);
    EXPECT_EQ(GetNumber("Software\\Kovi", "Fresh"), 5);
    // The new file starts empty: values from the damaged one are not carried over, they are only
    // in the copy set aside.
    EXPECT_EQ(GetNumber("Software\\Kovi", "Number"), -1);
}

TEST(RegistryStore, ReadOnlyFileIsReadButNeverReplaced) {
    RegistrySandbox sandbox;
    ASSERT_EQ(SetNumber("Software\\Kovi", "Number", 7), ERROR_SUCCESS);
    const QByteArray before = sandbox.Text();
    // A rename over a file asks for write permission on the folder and not on the file, so the
    // store has to look at the file's own permission before it replaces it.
    QFile::setPermissions(sandbox.FilePath(), QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    EXPECT_EQ(SetNumber("Software\\Kovi", "Number", 8), ERROR_ACCESS_DENIED);
    EXPECT_EQ(SetNumber("Software\\Kovi\\New", "Number", 8), ERROR_ACCESS_DENIED);
    EXPECT_EQ(GetNumber("Software\\Kovi", "Number"), 7);
    QFile::setPermissions(sandbox.FilePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(sandbox.Text(), before);
}

TEST(RegistryStore, UnreadableFileRefusesChangesAndStaysAsItIs) {
    RegistrySandbox sandbox;
    // A folder with something in it stands where the file should be. It cannot be read as a file,
    // and a rename cannot replace it.
    ASSERT_TRUE(QDir().mkpath(sandbox.FilePath() + "/inside"));
    EXPECT_EQ(SetNumber("Software", "Number", 1), ERROR_ACCESS_DENIED);
    EXPECT_EQ(GetNumber("Software", "Number"), -1);
    EXPECT_TRUE(QDir(sandbox.FilePath() + "/inside").exists());
}

TEST(RegistryStore, LockHeldByAnotherInstanceRefusesChangesAfterAWhile) {
    RegistrySandbox sandbox;
    ASSERT_EQ(SetNumber("Software", "Number", 1), ERROR_SUCCESS);
    const QByteArray before = sandbox.Text();
    // The store's lock is the file's path with ".lock" added, so this object acts as the other
    // instance.
    QLockFile other(sandbox.FilePath() + ".lock");
    ASSERT_TRUE(other.tryLock(0));
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(SetNumber("Software", "Number", 2), ERROR_LOCK_VIOLATION);
    // The store goes on trying for at least a second before it gives up, which lets short writes
    // by others pass unnoticed.
    EXPECT_GE(timer.elapsed(), 1000);
    // A held lock does not stop reading.
    EXPECT_EQ(GetNumber("Software", "Number"), 1);
    other.unlock();
    EXPECT_EQ(SetNumber("Software", "Number", 2), ERROR_SUCCESS);
    EXPECT_NE(sandbox.Text(), before);
}

// A writer killed between creating its lock and writing its name into it leaves an empty lock,
// which QLockFile alone would honour for its 30 s stale time.
TEST(RegistryStore, AnEmptyLockLeftByAKilledWriterCostsNoChange) {
    const struct {
        const char* name;
        qint64 ageSeconds;
        qint64 maxWaitMs;
    } cases[] = {
        {"left seconds ago", 5, 1000},
        {"left just now", 0, 4000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RegistrySandbox sandbox;
        const QString lockPath = sandbox.FilePath() + ".lock";
        QFile empty(lockPath);
        ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
        // The time is set on the open file, as QFile requires, and nothing is written, so the lock
        // stays empty.
        ASSERT_TRUE(empty.setFileTime(QDateTime::currentDateTime().addSecs(-c.ageSeconds),
                                      QFileDevice::FileModificationTime));
        empty.close();
        QElapsedTimer timer;
        timer.start();
        EXPECT_EQ(SetNumber("Software", "Number", 1), ERROR_SUCCESS);
        EXPECT_LT(timer.elapsed(), c.maxWaitMs);
        EXPECT_EQ(GetNumber("Software", "Number"), 1);
        EXPECT_FALSE(QFile::exists(lockPath)) << "the lock is let go";
    }
}

TEST(RegistryStore, ALockPathThatCanNeverBeTakenIsGivenUpAtOnce) {
    const struct {
        const char* name;
        bool (*block)(const QString& lockPath);
    } cases[] = {
        {"a folder", [](const QString& lockPath) { return QDir().mkpath(lockPath); }},
        {"a dangling link", [](const QString& lockPath) { return QFile::link("/nonexistent/x", lockPath); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RegistrySandbox sandbox;
        ASSERT_EQ(SetNumber("Software", "Number", 1), ERROR_SUCCESS);
        ASSERT_TRUE(c.block(sandbox.FilePath() + ".lock"));
        QElapsedTimer timer;
        timer.start();
        EXPECT_EQ(SetNumber("Software", "Number", 2), ERROR_LOCK_VIOLATION);
        // A lock held by a live instance is waited for at least a second, so staying below that
        // shows that the store told the two cases apart.
        EXPECT_LT(timer.elapsed(), 1000) << "waited for a lock that cannot be taken";
        EXPECT_EQ(GetNumber("Software", "Number"), 1);
    }
}

// The writer keeps to the limits of its reader: what it cannot write back readably it refuses.
TEST(RegistryStore, ChangesBeyondTheFileLimitsAreRefusedAndTheFileStaysReadable) {
    RegistrySandbox sandbox;
    ASSERT_EQ(SetNumber("Software\\Kovi", "Number", 1), ERROR_SUCCESS);
    const QByteArray before = sandbox.Text();
    // kMaxDepth times "k\" and a last "k" make kMaxDepth + 1 levels, one too many even without
    // counting the root key.
    const QByteArray deep = QByteArray("k\\").repeated(RegistryTree::kMaxDepth) + "k";
    HKEY key = nullptr;
    EXPECT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, deep.constData(), kFullAccess, &key),
              ERROR_INVALID_PARAMETER);
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Kovi", kFullAccess, &key), ERROR_SUCCESS);
    // Each byte takes at least two hex digits in the file, so as many bytes as a line may have
    // characters cannot fit on one line.
    const QByteArray big(RegistryTree::kMaxLineLength, 'b');
    EXPECT_EQ(RegSetValueEx(key, "Big", REG_BINARY, reinterpret_cast<const BYTE*>(big.constData()),
                            DWORD(big.size())),
              ERROR_WRITE_FAULT);
    RegCloseKey(key);
    // Neither refusal has left a trace, such as an empty key or a cut line.
    EXPECT_EQ(sandbox.Text(), before);
    EXPECT_EQ(GetNumber("Software\\Kovi", "Number"), 1);
}

// A rewrite that cannot be written whole (here a file size limit, as a full disk) leaves the file as
// it was, not emptied or cut, and no temporary file; the change is refused.
TEST(RegistryStore, AFailedRewriteLeavesTheFileAsItWas) {
    RegistrySandbox sandbox;
    ASSERT_EQ(SetNumber("Software\\Kovi", "Number", 1), ERROR_SUCCESS);
    const QByteArray before = sandbox.Text();
    // Going over the file size limit raises SIGXFSZ, which ends the process by default. When it is
    // ignored, the write fails with an error that the store can report.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    rlimit limit = saved;
    // The limit leaves room for the present file and 16 bytes more, while the new value alone
    // needs 200, so the rewrite fails partway and not at the start.
    limit.rlim_cur = rlim_t(before.size()) + 16;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Kovi", KEY_SET_VALUE, &key), ERROR_SUCCESS);
    const QByteArray text(200, 't');
    EXPECT_EQ(RegSetValueEx(key, "Text", REG_SZ, reinterpret_cast<const BYTE*>(text.constData()),
                            DWORD(text.size() + 1)),
              ERROR_WRITE_FAULT);
    RegCloseKey(key);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // Put back after the limit is lifted, so that no write can meet the limit with the default
    // action in force.
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(sandbox.Text(), before);
    EXPECT_EQ(sandbox.OtherFiles(), QStringList());
    EXPECT_EQ(GetNumber("Software\\Kovi", "Number"), 1);
}

TEST(RegistryStore, ConcurrentInstancesLoseNoValue) {
    RegistrySandbox sandbox;
    // Four processes with 25 values each give 100 in one key. Every rewrite replaces the whole
    // file, so a writer that did not merge under the lock would wipe out values of the others.
    constexpr int kWriters = 4;
    constexpr int kValues = 25;
    std::vector<std::unique_ptr<QProcess>> writers;
    for (int w = 0; w < kWriters; ++w)
        writers.push_back(StartWriter(QStringLiteral("w%1_").arg(w), kValues, 8));
    for (auto& writer : writers) {
        ASSERT_TRUE(writer->waitForFinished(60000));
        // The writer exits with 0 only if none of its writes was refused, so waiting for the lock
        // must not have run out either.
        EXPECT_EQ(writer->exitCode(), 0);
    }
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Writers", KEY_READ, &key), ERROR_SUCCESS);
    int found = 0;
    for (int w = 0; w < kWriters; ++w)
        for (int i = 0; i < kValues; ++i) {
            // With no buffer the query gives just the size, which is enough to see that the 8
            // bytes arrived.
            DWORD size = 0;
            const std::string name = "w" + std::to_string(w) + "_" + std::to_string(i);
            found +=
                RegQueryValueEx(key, name.c_str(), nullptr, nullptr, &size) == ERROR_SUCCESS && size == 8;
        }
    RegCloseKey(key);
    EXPECT_EQ(found, kWriters * kValues);
}

TEST(RegistryStore, WriterKilledMidwayLeavesAReadableFile) {
    RegistrySandbox sandbox;
    // A file of a megabyte, so that the writer spends its time rewriting it rather than taking and
    // dropping the lock.
    QByteArray large = "[HKEY_CURRENT_USER\\Software\\Kovi]\n\"Sentinel\"=dword:0000002a\n";
    // Each of the 16 lines holds 20000 bytes at three characters each, about 60 kB, which makes
    // some 960 kB in all.
    for (int i = 0; i < 16; ++i)
        large += "\"Fill" + QByteArray::number(i) + "\"=hex:" + QByteArray("78,").repeated(19999) + "78\n";
    sandbox.Write(large);
    ASSERT_EQ(GetNumber("Software\\Kovi", "Sentinel"), 42);
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        auto writer = StartWriter(QStringLiteral("big"), 12, 20000);
        ASSERT_TRUE(writer->waitForStarted());
        // Between 30 and 279 ms, so that the eight rounds hit the writer at different moments.
        QThread::msleep(30 + QRandomGenerator::global()->bounded(250));
        // On Unix this is SIGKILL, so the writer gets no chance to remove its lock or finish its
        // file.
        writer->kill();
        ASSERT_TRUE(writer->waitForFinished());
        // Either the old or the new file must be there in full. A half-written one would read as
        // empty and give -1.
        EXPECT_EQ(GetNumber("Software\\Kovi", "Sentinel"), 42);
        // The killed writer's lock does not keep this instance out.
        EXPECT_EQ(SetNumber("Software\\Kovi", "Round", DWORD(round)), ERROR_SUCCESS);
        EXPECT_EQ(GetNumber("Software\\Kovi", "Round"), round);
    }
}

namespace {

// Changes of every kind, with the results the calls give: keys made, each value type, a value
// replaced by one of another type, values deleted, and changes that are refused.
std::vector<LONG> MixedChanges() {
    std::vector<LONG> results;
    HKEY key = nullptr;
    results.push_back(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\Tavren\\Kovi\\Main Window\\Placement",
                                     kFullAccess, &key));
    const DWORD number = 7;
    const double real = 1.5;
    // Takes its argument by reference, so the pointer leads to the caller's variable and not to a
    // copy that is gone after the call.
    const auto bytes = [](const auto& value) { return reinterpret_cast<const BYTE*>(&value); };
    results.push_back(RegSetValueEx(key, "Number", REG_DWORD, bytes(number), sizeof number));
    results.push_back(RegSetValueEx(key, "Real", REG_BINARY, bytes(real), sizeof real));
    results.push_back(RegSetValueEx(key, "Text", REG_SZ, reinterpret_cast<const BYTE*>("abc"), 4));
    // Number now changes from a DWORD to a string: the old value must be replaced and not stand
    // beside the new one.
    results.push_back(RegSetValueEx(key, "Number", REG_SZ, reinterpret_cast<const BYTE*>("7"), 2));
    results.push_back(RegDeleteValue(key, "Real"));
    results.push_back(RegDeleteValue(key, "Missing"));
    const QByteArray big(RegistryTree::kMaxLineLength, 'b');
    // This is result 7, counted from 0, and the batch test looks it up by that number. Keep it
    // there when adding changes.
    results.push_back(RegSetValueEx(key, "Big", REG_BINARY, reinterpret_cast<const BYTE*>(big.constData()),
                                    DWORD(big.size())));
    RegCloseKey(key);
    results.push_back(SetNumber("Software\\Other", "Theirs", 3));
    results.push_back(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Nowhere", KEY_READ, &key));
    return results;
}

const QByteArray kEarlierText = "[HKEY_CURRENT_USER\\Software\\Tavren\\Kovi]\n\"Earlier\"=dword:00000001\n";

} // namespace

TEST(RegistryStore, ABatchWritesOnceWhatTheSameChangesWriteOneByOne) {
    std::vector<LONG> oneByOneResults;
    QByteArray oneByOneText;
    {
        // The first run, without a batch, gives the results and the text that the batch has to
        // match. Its sandbox ends with this block, so the second run starts from the same earlier
        // text.
        RegistrySandbox sandbox;
        sandbox.Write(kEarlierText);
        oneByOneResults = MixedChanges();
        oneByOneText = sandbox.Text();
    }
    RegistrySandbox sandbox;
    sandbox.Write(kEarlierText);
    // Created after the starting text is written, so that this write is not counted.
    RewriteCounter rewrites(sandbox.FilePath());
    {
        const RegistryStore::Batch batch;
        EXPECT_EQ(MixedChanges(), oneByOneResults);
        {
            // The end of an inner batch writes nothing; the changes wait for the outer one, as the
            // checks below show.
            const RegistryStore::Batch inner;
            // Repeats a value that MixedChanges has already set, so the final text can still equal
            // that of the single changes.
            EXPECT_EQ(SetNumber("Software\\Other", "Theirs", 3), ERROR_SUCCESS);
        }
        // This instance reads what the batch holds; the file is as it was.
        EXPECT_EQ(GetNumber("Software\\Other", "Theirs"), 3);
        EXPECT_EQ(sandbox.Text(), kEarlierText);
        EXPECT_EQ(rewrites.Take(), 0);
    }
    EXPECT_EQ(rewrites.Take(), 1);
    // The batch must give the same bytes, not just the same values.
    EXPECT_EQ(sandbox.Text(), oneByOneText);
    EXPECT_EQ(oneByOneResults[7], ERROR_WRITE_FAULT) << "the value beyond the line limit";
}

TEST(RegistryStore, ABatchHoldsTheLockFromItsFirstChangeAndMergesWithOtherInstances) {
    RegistrySandbox sandbox;
    QLockFile other(sandbox.FilePath() + ".lock");
    RegistryStore::Batch batch;
    // Creating the batch does not take the lock, so a batch that changes nothing keeps nobody out.
    ASSERT_TRUE(other.tryLock(0)) << "taken before any change";
    other.unlock();
    // Another instance changes the file before this batch's first change, and a third one writes
    // while the batch holds the lock.
    sandbox.Write(kEarlierText);
    // The first change takes the lock and only then reads the file, so it includes the earlier
    // value written just above.
    ASSERT_EQ(SetNumber("Software\\Tavren\\Kovi", "Ours", 2), ERROR_SUCCESS);
    EXPECT_FALSE(other.tryLock(0));
    // Started while the batch holds the lock, so its values can get in only after the commit.
    auto writer = StartWriter(QStringLiteral("late"), 3, 8);
    ASSERT_TRUE(writer->waitForStarted());
    // Commit writes and lets go of the lock although the batch object lives on to the end of the
    // test. Otherwise the writer would be refused and exit with 1.
    EXPECT_EQ(batch.Commit(), ERROR_SUCCESS);
    ASSERT_TRUE(writer->waitForFinished(60000));
    EXPECT_EQ(writer->exitCode(), 0);
    // The file now has to hold the changes of all three: the earlier text, this instance's value
    // and the late writer's.
    EXPECT_EQ(GetNumber("Software\\Tavren\\Kovi", "Earlier"), 1);
    EXPECT_EQ(GetNumber("Software\\Tavren\\Kovi", "Ours"), 2);
    const QByteArray text = sandbox.Text();
    for (const char* name : {"\"late0\"", "\"late1\"", "\"late2\""})
        EXPECT_TRUE(text.contains(name)) << name;
}

// A batch refuses its changes with the errors single changes get, and waits for a held lock once.
TEST(RegistryStore, ABatchOnAFileThatCannotBeChangedRefusesEveryChange) {
    const struct {
        const char* name;
        LONG expected;
        // Brings the file or its lock into the state to be tested, and returns false if that
        // fails. The lock object is passed in because the lock must outlast this call.
        bool (*block)(const QString& path, QLockFile& other);
    } cases[] = {
        {"read-only", ERROR_ACCESS_DENIED,
         [](const QString& path, QLockFile&) {
             return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
         }},
        {"locked by another instance", ERROR_LOCK_VIOLATION,
         [](const QString&, QLockFile& other) { return other.tryLock(0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RegistrySandbox sandbox;
        sandbox.Write(kEarlierText);
        QLockFile other(sandbox.FilePath() + ".lock");
        ASSERT_TRUE(c.block(sandbox.FilePath(), other));
        RewriteCounter rewrites(sandbox.FilePath());
        {
            const RegistryStore::Batch batch;
            EXPECT_EQ(SetNumber("Software\\Tavren\\Kovi", "Earlier", 2), c.expected);
            // Started after the first change, which may wait for the lock in full. The second has
            // to be refused from what the batch already knows.
            QElapsedTimer timer;
            timer.start();
            EXPECT_EQ(SetNumber("Software\\Tavren\\Kovi", "Later", 3), c.expected);
            EXPECT_LT(timer.elapsed(), 1000) << "waited for the lock again";
        }
        // The batch has ended by now, and with nothing accepted it must not rewrite the file.
        EXPECT_EQ(rewrites.Take(), 0);
        EXPECT_EQ(sandbox.Text(), kEarlierText);
        QFile::setPermissions(sandbox.FilePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
}

TEST(RegistryStore, ABatchOnACorruptFileKeepsItAsideOnceAndWritesOnce) {
    RegistrySandbox sandbox;
    const QByteArray damaged = "garbage\n";
    sandbox.Write(damaged);
    RewriteCounter rewrites(sandbox.FilePath());
    {
        const RegistryStore::Batch batch;
        EXPECT_EQ(SetNumber("Software\\Kovi", "First", 1), ERROR_SUCCESS);
        // The damaged file is still in place at this point, since the batch has not written yet.
        // This change must not set it aside a second time.
        EXPECT_EQ(SetNumber("Software\\Kovi", "Second", 2), ERROR_SUCCESS);
    }
    // Setting the damaged file aside does not count as a rewrite; the one counted is the batch's
    // own.
    EXPECT_EQ(rewrites.Take(), 1);
    ASSERT_EQ(sandbox.OtherFiles().size(), 1);
    QFile kept(sandbox.Folder() + "/" + sandbox.OtherFiles()[0]);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), damaged);
    EXPECT_EQ(GetNumber("Software\\Kovi", "First"), 1);
    EXPECT_EQ(GetNumber("Software\\Kovi", "Second"), 2);
}
