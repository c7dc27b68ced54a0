#include "platform/core/file.h"

#include "platform/core/exceptions.h"
#include "platform/core/temporary_files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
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

// Gives a new file the owner, group and permission bits of the file it replaces, as far as the
// process may: bits meant for a group that cannot be kept are dropped.
void TakeOwnershipAndMode(int descriptor, const struct stat& old) {
    mode_t mode = old.st_mode & 0777;
    if (::fchown(descriptor, old.st_uid, old.st_gid) != 0 && ::fchown(descriptor, uid_t(-1), old.st_gid) != 0)
        mode &= ~mode_t(0070);
    ::fchmod(descriptor, mode);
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
    std::string pattern = target + ".XXXXXX";
    const int made = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (made < 0) {
        SetError(Describe(name, errno));
        return false;
    }
    temporary = pattern;
    slot = TemporaryFiles::Register(temporary);
    if (replacing) {
        TakeOwnershipAndMode(made, old);
    } else {
        // mkstemp creates the file private to the user; a new file gets the usual permissions.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(made, 0666 & ~mask);
    }
    Adopt(made, name); // errors name the file the user saves
    return true;
}

void CSaveFile::Commit() {
    Flush();
    CFile::Close();
    if (std::rename(temporary.c_str(), target.c_str()) != 0) {
        const int err = errno;
        Forget();
        throw CFileException(Describe(target, err));
    }
    TemporaryFiles::Release(slot);
    slot = -1;
    temporary.clear();
}

void CSaveFile::Close() {
    CFile::Close();
    Forget();
}

// Removes the temporary file, if one is left, and drops its record.
void CSaveFile::Forget() {
    if (!temporary.empty())
        std::remove(temporary.c_str());
    TemporaryFiles::Release(slot);
    slot = -1;
    temporary.clear();
}
