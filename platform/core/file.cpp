#include "platform/core/file.h"

#include "platform/core/exceptions.h"
#include "platform/core/temporary_files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <string_view>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string Describe(const std::string& path, int err) {
    return path + ": " + std::strerror(err);
}

std::string NotRegular(const std::string& path) {
    return path + ": not a regular file";
}

// The file that saving to `path` replaces: symbolic links are followed to their end, so the link
// stays and what it leads to is replaced. Empty, with `error` set, for a loop of links.
std::string FinalTarget(const std::string& path, std::string& error) {
    namespace fs = std::filesystem;
    fs::path current = path;
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code code;
        if (!fs::is_symlink(fs::symlink_status(current, code)))
            return current.string();
        const fs::path link = fs::read_symlink(current, code);
        if (code) {
            error = Describe(path, code.value());
            return {};
        }
        current = link.is_absolute() ? link : current.parent_path() / link;
    }
    error = Describe(path, ELOOP);
    return {};
}

// What the names of temporary files carry between the target's name and six random characters.
constexpr const char* kTemporaryMark = ".kovi-";
constexpr std::size_t kSuffixLength = 6;

// The user may make a file read-only to protect it: the owner's write bit counts even for the
// superuser, and beyond it the permission the process has.
bool MayReplace(const std::string& path, const struct stat& info) {
    return (info.st_mode & S_IWUSR) != 0 && ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

std::string FolderOf(const std::string& path) {
    const std::string parent = std::filesystem::path(path).parent_path().string();
    return parent.empty() ? "." : parent;
}

std::string ProcPath(int descriptor) {
    return "/proc/self/fd/" + std::to_string(descriptor);
}

// An unnamed file is given its name through /proc, which a process without it cannot do.
bool LinkableByProc(int descriptor) {
    return ::access(ProcPath(descriptor).c_str(), F_OK) == 0;
}

std::string RandomSuffix() {
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    std::string suffix;
    for (std::size_t i = 0; i < kSuffixLength; ++i)
        suffix += kLetters[device() % (sizeof kLetters - 1)];
    return suffix;
}

// Removes the named temporary files of earlier saves of `target` whose writer is gone: regular
// files of this user that nobody holds locked.
void RemoveAbandonedTemporaries(const std::string& folder, const std::string& target) {
    const std::string prefix = std::filesystem::path(target).filename().string() + kTemporaryMark;
    DIR* entries = ::opendir(folder.c_str());
    if (!entries)
        return;
    const int folderFd = ::dirfd(entries);
    while (const dirent* entry = ::readdir(entries)) {
        const std::string_view entryName = entry->d_name;
        if (entryName.size() != prefix.size() + kSuffixLength || entryName.substr(0, prefix.size()) != prefix)
            continue;
        const int fd = ::openat(folderFd, entry->d_name, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0)
            continue;
        struct stat info {};
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(folderFd, entry->d_name, 0);
        ::close(fd);
    }
    ::closedir(entries);
}

// Gives a new file the owner, group and permission bits of the file it replaces, as far as the
// process may: bits meant for a group that cannot be kept are dropped. Returns the bits.
mode_t TakeOwnershipAndMode(int descriptor, const struct stat& old) {
    mode_t mode = old.st_mode & 07777;
    if (::fchown(descriptor, old.st_uid, old.st_gid) != 0 && ::fchown(descriptor, uid_t(-1), old.st_gid) != 0)
        mode &= ~mode_t(S_ISGID | 0070);
    ::fchmod(descriptor, mode);
    return mode;
}

} // namespace

CFile::~CFile() {
    CFile::Close();
}

bool CFile::Open(const std::string& name, unsigned flags) {
    CFile::Close();
    path = name;
    int access = O_RDONLY;
    if (flags & modeReadWrite)
        access = O_RDWR;
    else if (flags & modeWrite)
        access = O_WRONLY;
    if (flags & modeCreate)
        access |= O_CREAT | O_TRUNC;
    // Anything but a regular file is refused before it is opened (opening a FIFO waits for a
    // writer, reading a device never ends); the check after opening closes the gap in between.
    struct stat info {};
    if (::stat(name.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        error = NotRegular(name);
        return false;
    }
    const int opened = ::open(name.c_str(), access | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
    if (opened < 0) {
        error = Describe(name, errno);
        return false;
    }
    if (::fstat(opened, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = NotRegular(name);
        ::close(opened);
        return false;
    }
    // A file opened for reading stays non-blocking: a regular file takes no notice, and one of the
    // kernel's that would wait for data (/proc/kmsg) fails at once instead of holding the program.
    if (access != O_RDONLY)
        ::fcntl(opened, F_SETFL, ::fcntl(opened, F_GETFL) & ~O_NONBLOCK);
    // Sharing modes become advisory locks, refused at once when another holder conflicts.
    int lock = 0;
    if (flags & shareExclusive)
        lock = LOCK_EX;
    else if (flags & shareDenyWrite)
        lock = LOCK_SH;
    if (lock != 0 && ::flock(opened, lock | LOCK_NB) != 0) {
        error = Describe(name, errno);
        ::close(opened);
        return false;
    }
    Adopt(opened, name);
    return true;
}

void CFile::Adopt(int descriptor, const std::string& name) {
    CFile::Close();
    fd = descriptor;
    path = name;
    error.clear();
}

std::size_t CFile::Read(void* buffer, std::size_t n) {
    std::size_t done = 0;
    auto* bytes = static_cast<char*>(buffer);
    while (done < n) {
        const ssize_t got = ::read(fd, bytes + done, n - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw CFileException(Describe(path, errno));
        if (got == 0)
            break;
        done += std::size_t(got);
    }
    return done;
}

void CFile::Write(const void* buffer, std::size_t n) {
    std::size_t done = 0;
    const auto* bytes = static_cast<const char*>(buffer);
    while (done < n) {
        const ssize_t put = ::write(fd, bytes + done, n - done);
        if (put < 0 && errno == EINTR)
            continue;
        if (put < 0)
            throw CFileException(Describe(path, errno));
        done += std::size_t(put);
    }
}

void CFile::Flush() {
    if (fd >= 0 && ::fsync(fd) != 0 && errno != EINVAL)
        throw CFileException(Describe(path, errno));
}

void CFile::Close() {
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
}

std::size_t CMemFile::Read(void* buffer, std::size_t n) {
    const std::size_t available = data.size() - position;
    const std::size_t count = std::min(n, available);
    if (count > 0)
        std::memcpy(buffer, data.data() + position, count);
    position += count;
    return count;
}

void CMemFile::Write(const void* buffer, std::size_t n) {
    const auto* bytes = static_cast<const std::uint8_t*>(buffer);
    data.insert(data.end(), bytes, bytes + n);
}

CSaveFile::~CSaveFile() {
    CSaveFile::Close();
}

bool CSaveFile::Open(const std::string& name) {
    CSaveFile::Close();
    std::string reason;
    target = FinalTarget(name, reason);
    if (target.empty()) {
        SetError(reason);
        return false;
    }
    struct stat old {};
    const bool replacing = ::stat(target.c_str(), &old) == 0;
    if (replacing && !S_ISREG(old.st_mode)) {
        SetError(NotRegular(name));
        return false;
    }
    if (replacing && !MayReplace(target, old)) {
        SetError(Describe(name, EACCES));
        return false;
    }
    const std::string folder = FolderOf(target);
    RemoveAbandonedTemporaries(folder, target);
    int made = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (made < 0 || !LinkableByProc(made)) {
        if (made >= 0)
            ::close(made);
        const int failure = NameTemporary([&](const std::string& candidate) {
            made = ::open(candidate.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            return made >= 0;
        });
        if (failure != 0) {
            SetError(Describe(name, failure));
            return false;
        }
    }
    // Held while this writer lives: the mark by which a later save knows the file is in use.
    ::flock(made, LOCK_EX | LOCK_NB);
    if (replacing) {
        mode = TakeOwnershipAndMode(made, old);
    } else {
        // A temporary file is private to the user; a new file gets the usual permissions.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
        ::fchmod(made, mode);
    }
    inPlace = replacing && old.st_nlink > 1;
    replacedDevice = old.st_dev;
    replacedInode = old.st_ino;
    replacedMode = old.st_mode & 07777;
    Adopt(made, name); // errors name the file the user saves
    return true;
}

// Finds a free name beside the target for the temporary file: `make` creates the file at a candidate
// name, failing with EEXIST when it is taken. The name is recorded before the file exists, so that
// a termination signal at any moment removes it. Returns 0, or the error.
int CSaveFile::NameTemporary(const std::function<bool(const std::string&)>& make) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string candidate = target + kTemporaryMark + RandomSuffix();
        slot = TemporaryFiles::Register(candidate);
        if (make(candidate)) {
            temporary = std::move(candidate);
            return 0;
        }
        const int failure = errno;
        TemporaryFiles::Release(slot);
        slot = -1;
        if (failure != EEXIST)
            return failure;
    }
    return EEXIST;
}

// Gives the unnamed temporary file a name beside the target, so that it can be renamed over it.
void CSaveFile::LinkTemporary() {
    const std::string source = ProcPath(Descriptor());
    const int failure = NameTemporary([&](const std::string& candidate) {
        return ::linkat(AT_FDCWD, source.c_str(), AT_FDCWD, candidate.c_str(), AT_SYMLINK_FOLLOW) == 0;
    });
    if (failure != 0)
        throw CFileException(Describe(target, failure));
}

// Writes the complete new contents over the target's own, so that every hard link sees them. The
// room is taken first, so that a full disk stops the save before the old contents are touched.
void CSaveFile::CopyIntoTarget() {
    const int out = ::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (out < 0)
        throw CFileException(Describe(target, errno));
    const auto fail = [&](int err) {
        ::close(out);
        throw CFileException(Describe(target, err));
    };
    struct stat now {};
    struct stat written {};
    if (::fstat(out, &now) != 0 || ::fstat(Descriptor(), &written) != 0)
        fail(errno);
    if (!S_ISREG(now.st_mode) || now.st_dev != replacedDevice || now.st_ino != replacedInode)
        fail(EBUSY); // replaced by another program since the save began
    const off_t size = written.st_size;
    if (rlimit limit{}; ::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
                        rlim_t(size) > limit.rlim_cur)
        fail(EFBIG);
    if (::fallocate(out, FALLOC_FL_KEEP_SIZE, 0, size) != 0 && errno != EOPNOTSUPP && errno != ENOSYS)
        fail(errno);
    char buffer[1 << 16];
    for (off_t at = 0; at < size;) {
        const ssize_t got = ::pread(Descriptor(), buffer, sizeof buffer, at);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            fail(got < 0 ? errno : EIO);
        for (ssize_t put = 0; put < got;) {
            const ssize_t done = ::pwrite(out, buffer + put, std::size_t(got - put), at + put);
            if (done < 0 && errno == EINTR)
                continue;
            if (done < 0)
                fail(errno);
            put += done;
        }
        at += got;
    }
    if (::ftruncate(out, size) != 0 || ::fsync(out) != 0)
        fail(errno);
    // Writing clears the setuid and setgid bits; they come back as they were.
    if (mode_t(now.st_mode & 07777) != replacedMode)
        ::fchmod(out, replacedMode);
    if (::close(out) != 0)
        throw CFileException(Describe(target, errno));
}

void CSaveFile::Commit() {
    Flush();
    try {
        if (inPlace) {
            CopyIntoTarget();
            Close();
            return;
        }
        // A write by a process without the right to keep them clears the setuid and setgid bits.
        ::fchmod(Descriptor(), mode);
        if (temporary.empty())
            LinkTemporary();
        // Renamed while still open and locked, so that no other save takes it for abandoned.
        if (std::rename(temporary.c_str(), target.c_str()) != 0)
            throw CFileException(Describe(target, errno));
    } catch (...) {
        Close();
        throw;
    }
    TemporaryFiles::Release(slot);
    slot = -1;
    temporary.clear();
    CFile::Close();
}

void CSaveFile::Close() {
    CFile::Close();
    Forget();
}

// Removes the temporary file, if one is left with a name, and drops its record.
void CSaveFile::Forget() {
    if (!temporary.empty())
        std::remove(temporary.c_str());
    TemporaryFiles::Release(slot);
    slot = -1;
    temporary.clear();
    inPlace = false;
}
