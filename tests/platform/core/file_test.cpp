// Opening takes regular files only, at once; a save replaces what a link leads to, keeps the
// permissions and owner of the file it replaces, writes a hard-linked file in place, refuses a file
// the user may not write, and leaves no temporary file behind.
#include "platform/core/exceptions.h"
#include "platform/core/file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A test works in a folder of its own, named after the process id and the test, so test processes
// running side by side do not see one another's files.
class Files : public testing::Test {
protected:
    Files() {
        dir = fs::temp_directory_path() / ("kovi-file-" + std::to_string(getpid()) + "-" +
                                           testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left by an earlier process with the same id would add names to the listings
        // that the tests compare exactly.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~Files() override { fs::remove_all(dir); }

    std::string Path(const char* name) const { return (dir / name).string(); }

    // Binary mode and stream buffer iterators give the bytes unchanged, with no blanks skipped. A
    // file that cannot be opened gives the same empty string as an empty file.
    static std::string Contents(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // ASSERT_TRUE needs a function returning void, and it leaves this helper alone: after a failed
    // open the calling test goes on, with the failure recorded.
    static void Save(const std::string& path, const std::string& text) {
        CSaveFile file;
        ASSERT_TRUE(file.Open(path)) << file.ErrorText();
        file.Write(text.data(), text.size());
        file.Commit();
    }

    // The names in the test's folder, to see that no temporary file is left.
    std::vector<std::string> Entries(const fs::path& folder) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        // The order of a directory iteration is unspecified, so the names are sorted to be
        // compared with a fixed list.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir;
};

// Binding creates the socket's node in the file system, and the node stays after the descriptor is
// closed.
bool MakeSocket(const std::string& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The address starts zeroed and the copy stops one byte short of the array, so the path stays
    // terminated.
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

} // namespace

TEST_F(Files, OnlyRegularFilesOpenAndOthersAreRefusedAtOnce) {
    ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
    ASSERT_TRUE(MakeSocket(Path("socket")));
    fs::create_directory(dir / "folder");
    // The link checks that the kind of file is judged by what the link leads to.
    fs::create_symlink(dir / "fifo", dir / "link to fifo");
    const std::string cases[] = {Path("fifo"), Path("socket"), "/dev/zero",
                                 "/dev/null",  Path("folder"), Path("link to fifo")};
    for (const std::string& path : cases) {
        // Opening a fifo for reading normally waits for a writer, and opening one for both
        // directions does not, so the two flag sets take different ways into the system call. Both
        // must end in the same refusal and within the time limit below.
        for (unsigned flags :
             {unsigned(CFile::modeRead | CFile::shareDenyWrite), unsigned(CFile::modeReadWrite)}) {
            SCOPED_TRACE(path + " flags " + std::to_string(flags));
            const auto start = std::chrono::steady_clock::now();
            CFile file;
            EXPECT_FALSE(file.Open(path, flags));
            EXPECT_EQ(file.ErrorText(), path + ": not a regular file");
            EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
        }
        // A save has to refuse these paths as well, since replacing one would turn the fifo or the
        // device into a regular file. The is_fifo check after the loop confirms that the node
        // survived.
        CSaveFile save;
        EXPECT_FALSE(save.Open(path)) << path;
    }
    EXPECT_TRUE(fs::is_fifo(dir / "fifo"));
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before it is opened below.
    std::ofstream(Path("plain")) << "x";
    CFile plain;
    EXPECT_TRUE(plain.Open(Path("plain"), CFile::modeRead | CFile::shareDenyWrite)) << plain.ErrorText();
}

TEST_F(Files, SavingThroughALinkReplacesItsTargetAndKeepsTheLink) {
    fs::create_directory(dir / "elsewhere");
    Save(Path("elsewhere/real.Kvi"), "old");
    // A relative target counts from the folder of the link, not from the working directory of the
    // process. The chained link adds an absolute step in front of it, and the dangling one names a
    // file that the save has to create.
    fs::create_symlink("elsewhere/real.Kvi", dir / "relative.Kvi");
    fs::create_symlink(dir / "relative.Kvi", dir / "chained.Kvi");
    fs::create_symlink("elsewhere/new.Kvi", dir / "dangling.Kvi");
    Save(Path("relative.Kvi"), "through a relative link");
    EXPECT_TRUE(fs::is_symlink(dir / "relative.Kvi"));
    EXPECT_EQ(Contents(Path("elsewhere/real.Kvi")), "through a relative link");
    Save(Path("chained.Kvi"), "through two links");
    EXPECT_TRUE(fs::is_symlink(dir / "chained.Kvi"));
    EXPECT_EQ(Contents(Path("elsewhere/real.Kvi")), "through two links");
    Save(Path("dangling.Kvi"), "made through a link");
    EXPECT_TRUE(fs::is_symlink(dir / "dangling.Kvi"));
    EXPECT_EQ(Contents(Path("elsewhere/new.Kvi")), "made through a link");
    // The folder of the target is listed, so a temporary file left beside the real file would show
    // up.
    EXPECT_EQ(Entries(dir / "elsewhere"), (std::vector<std::string>{"new.Kvi", "real.Kvi"}));

    // This link leads to itself and never reaches a file, so following it has to end in a refusal.
    fs::create_symlink("loop.Kvi", dir / "loop.Kvi");
    CSaveFile loop;
    EXPECT_FALSE(loop.Open(Path("loop.Kvi")));
}

TEST_F(Files, SavingKeepsTheModeAndOwnerOfTheFileItReplaces) {
    const std::string path = Path("private.Kvi");
    // The modes all let the owner write, since a save over a file without that right is refused.
    // The first save sets up the file, and the second, after the chmod, is the one being tested.
    for (mode_t mode : {mode_t(0600), mode_t(0640), mode_t(0755)}) {
        SCOPED_TRACE(mode);
        Save(path, "old");
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        Save(path, "new");
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        // The mask drops the file type bits, which st_mode holds as well.
        EXPECT_EQ(info.st_mode & 07777, mode);
    }
    // A file that did not exist takes its mode from the umask: 0666 without the bits of 027 is
    // 0640. The umask belongs to the whole process, so it is put back right after the save.
    const mode_t mask = ::umask(027);
    Save(Path("fresh.Kvi"), "new");
    ::umask(mask);
    struct stat fresh {};
    ASSERT_EQ(::stat(Path("fresh.Kvi").c_str(), &fresh), 0);
    EXPECT_EQ(fresh.st_mode & 07777, mode_t(0640));

    if (::geteuid() == 0) { // only the superuser may give a file away
        ASSERT_EQ(::chown(path.c_str(), 4321, 4321), 0);
        // The save runs as root, so a replacement file would belong to root unless the owner and
        // group were carried over.
        Save(path, "owned");
        struct stat owned {};
        ASSERT_EQ(::stat(path.c_str(), &owned), 0);
        EXPECT_EQ(owned.st_uid, uid_t(4321));
        EXPECT_EQ(owned.st_gid, gid_t(4321));
    }
    EXPECT_EQ(Entries(dir), (std::vector<std::string>{"fresh.Kvi", "private.Kvi"}));
}

TEST_F(Files, SavingKeepsTheSpecialModeBits) {
    const std::string path = Path("special.Kvi");
    // On Linux, writing to a file or changing its owner can clear the set-user-ID and set-group-ID
    // bits. A save that set the mode before those steps could lose them, which plain modes such as
    // 0640 would not show.
    for (mode_t mode : {mode_t(04755), mode_t(02755), mode_t(01777), mode_t(06700)}) {
        SCOPED_TRACE(mode);
        Save(path, "old");
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        Save(path, "new");
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, mode);
    }
}

TEST_F(Files, AFileTheUserMayNotWriteIsRefusedAndKept) {
    // None of these modes lets the owner write. 0044 gives rights to the group and others alone,
    // and 0555 adds execution, which must make no difference.
    for (mode_t mode : {mode_t(0444), mode_t(0044), mode_t(0555)}) {
        SCOPED_TRACE(mode);
        const std::string path = Path("read-only.Kvi");
        Save(path, "kept");
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        CSaveFile file;
        EXPECT_FALSE(file.Open(path));
        EXPECT_EQ(file.ErrorText(), path + ": " + std::strerror(EACCES));
        EXPECT_EQ(Contents(path), "kept");
        ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
        // The file is removed because the next round's Save would be refused over a read-only one.
        fs::remove(path);
    }
    EXPECT_TRUE(Entries(dir).empty());
}

TEST_F(Files, AFileWithOtherHardLinksIsWrittenInPlaceOnceComplete) {
    const std::string path = Path("linked.Kvi");
    // The old text is longer on purpose: writing in place without cutting the file to its new
    // length would leave the tail of the old text behind "new".
    Save(path, "old contents, longer than the new");
    fs::create_hard_link(path, dir / "other name.Kvi");
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    Save(path, "new");
    EXPECT_EQ(Contents(Path("other name.Kvi")), "new");
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    // The same inode and a count of two show that the file itself was rewritten. Putting a new
    // file under this name would leave the other name with the old contents.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_nlink, nlink_t(2));

    // New contents that cannot be complete leave both links as they were.
    CSaveFile failing;
    // What is written before the commit must not show through the other name, and Close without
    // Commit drops it. So an in-place file is touched by Commit and not by Write.
    ASSERT_TRUE(failing.Open(path));
    failing.Write("part", 4);
    EXPECT_EQ(Contents(Path("other name.Kvi")), "new");
    failing.Close();
    EXPECT_EQ(Contents(path), "new");
    EXPECT_EQ(Entries(dir), (std::vector<std::string>{"linked.Kvi", "other name.Kvi"}));
}

// A writer that dies before its commit leaves nothing; a temporary file named by a writer that is
// gone is removed by the next save of the same file, and one whose writer lives is left to it.
TEST_F(Files, NoTemporaryFileOutlivesItsWriter) {
    const std::string path = Path("target.Kvi");
    Save(path, "old");
    // The child kills itself with SIGKILL, so no destructor or exit handler can tidy up after it.
    // Whatever it had written must vanish without its help.
    const pid_t child = ::fork();
    if (child == 0) {
        CSaveFile file;
        if (file.Open(path))
            file.Write("half", 4);
        ::kill(::getpid(), SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // This rules out a child that ended normally and so had the chance to clean up.
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(Entries(dir), (std::vector<std::string>{"target.Kvi"}));
    EXPECT_EQ(Contents(path), "old");

    // A leftover is known by the target's full name followed by ".kovi-" and six characters. The
    // backup lacks that mark and the Dead02 file belongs to another target, so both have to stay.
    std::ofstream(Path("target.Kvi.kovi-Dead01")) << "left by a writer that is gone";
    std::ofstream(Path("target.Kvi.kovi-Alive1")) << "being written";
    std::ofstream(Path("target.Kvi.backup")) << "the user's";
    std::ofstream(Path("other.Kvi.kovi-Dead02")) << "another file's";
    // A lock marks the writer as alive. It belongs to this open file description, so it conflicts
    // with a second open of the file even within the same process, and the test can play the other
    // writer itself.
    const int alive = ::open(Path("target.Kvi.kovi-Alive1").c_str(), O_RDONLY);
    ASSERT_EQ(::flock(alive, LOCK_EX), 0);
    // The save has to run while the descriptor is open, because closing it releases the lock and
    // would make the file look abandoned.
    Save(path, "new");
    ::close(alive);
    EXPECT_EQ(Entries(dir), (std::vector<std::string>{"other.Kvi.kovi-Dead02", "target.Kvi",
                                                      "target.Kvi.backup", "target.Kvi.kovi-Alive1"}));
    EXPECT_EQ(Contents(path), "new");
}

// A write beyond the file size limit fails as on a full disk: the old file stays and the temporary
// file goes, also for a file written in place.
TEST_F(Files, AFailedWriteLeavesTheOldFileAndNoTemporaryFile) {
    const std::string plain = Path("plain.Kvi");
    const std::string linked = Path("linked.Kvi");
    Save(plain, "old");
    Save(linked, "old");
    fs::create_hard_link(linked, dir / "second.Kvi");
    // Passing the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write fails with an error instead, as the test needs.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    rlimit limit{saved};
    // Lowering the soft limit alone lets an ordinary process raise it again afterwards; a lowered
    // hard limit could not be undone.
    limit.rlim_cur = 1000;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    // 4000 bytes against a limit of 1000 means that the write can get part of the way before it
    // fails.
    const std::string big(4000, 'x');
    for (const std::string& path : {plain, linked}) {
        SCOPED_TRACE(path);
        CSaveFile file;
        ASSERT_TRUE(file.Open(path));
        // Write and Commit share one block because buffering decides which of them meets the
        // error; the test accepts either.
        EXPECT_THROW(
            {
                file.Write(big.data(), big.size());
                file.Commit();
            },
            CFileException);
        file.Close();
        EXPECT_EQ(Contents(path), "old");
    }
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // The limit is lifted first, so at no point can a write beyond it meet the default action of
    // the signal.
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(Entries(dir), (std::vector<std::string>{"linked.Kvi", "plain.Kvi", "second.Kvi"}));
}
