#include "platform/core/file.h"

#include "platform/core/exceptions.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string Describe(const std::string& path, int err) {
    return path + ": " + std::strerror(err);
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
    const int opened = ::open(name.c_str(), access | O_CLOEXEC, 0666);
    if (opened < 0) {
        error = Describe(name, errno);
        return false;
    }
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
    fd = opened;
    error.clear();
    return true;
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
    target = name;
    temporary = name + ".XXXXXX";
    std::vector<char> pattern(temporary.begin(), temporary.end());
    pattern.push_back('\0');
    const int made = ::mkstemp(pattern.data());
    if (made < 0) {
        SetError(Describe(name, errno));
        temporary.clear();
        return false;
    }
    temporary = pattern.data();
    // mkstemp creates the file private to the user; a saved file gets the usual permissions.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(made, 0666 & ~mask);
    ::close(made);
    return CFile::Open(temporary, modeReadWrite | shareExclusive);
}

void CSaveFile::Commit() {
    Flush();
    CFile::Close();
    if (std::rename(temporary.c_str(), target.c_str()) != 0) {
        const int err = errno;
        std::remove(temporary.c_str());
        temporary.clear();
        throw CFileException(Describe(target, err));
    }
    temporary.clear();
}

void CSaveFile::Close() {
    CFile::Close();
    if (!temporary.empty()) {
        std::remove(temporary.c_str());
        temporary.clear();
    }
}
