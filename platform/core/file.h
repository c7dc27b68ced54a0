// CFile: a byte stream over a POSIX file, opened with the access and sharing modes the program uses.
// Sharing is an advisory lock on the open file (exclusive or shared), taken without waiting, so a
// second writer is refused the way a sharing violation would refuse it. Only regular files open: a
// FIFO, socket, device or directory is refused at once, without blocking and without reading it.
//
// CMemFile: the same interface over a byte vector, for documents built and read in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CFile {
public:
    enum OpenFlags : unsigned {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        modeCreate = 0x1000,
    };

    CFile() = default;
    virtual ~CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // Opens the file; on failure returns false and leaves the reason in ErrorText().
    bool Open(const std::string& path, unsigned flags);
    bool IsOpen() const { return fd >= 0; }
    const std::string& ErrorText() const { return error; }

    // Reads up to n bytes; returns the number read (0 at end of file). Throws CFileException on an
    // I/O error.
    virtual std::size_t Read(void* buffer, std::size_t n);
    // Writes all n bytes or throws CFileException.
    virtual void Write(const void* buffer, std::size_t n);
    // Commits the data to the disk (fsync); throws CFileException on failure.
    virtual void Flush();
    virtual void Close();

protected:
    void SetError(const std::string& text) { error = text; }
    // Takes over a descriptor that is already open on `name`.
    void Adopt(int descriptor, const std::string& name);

private:
    int fd = -1;
    std::string path;
    std::string error;
};

class CMemFile : public CFile {
public:
    CMemFile() = default;
    explicit CMemFile(std::vector<std::uint8_t> contents) : data(std::move(contents)) {}

    std::size_t Read(void* buffer, std::size_t n) override;
    void Write(const void* buffer, std::size_t n) override;
    void Flush() override {}
    void Close() override {}

    const std::vector<std::uint8_t>& Data() const { return data; }

private:
    std::vector<std::uint8_t> data;
    std::size_t position = 0;
};

// CSaveFile: writes into a temporary file beside the target and replaces the target only when
// Commit() succeeds, so a failed save never leaves a half-written file in place of the old one.
// Without a commit, the temporary file is removed on close or destruction, and by a termination
// signal while it exists (TemporaryFiles).
//
// A target that is a symbolic link is saved through the link: the file it leads to is replaced in
// its own folder and the link stays. The new file keeps the permission bits of the file it replaces,
// and its owner and group where the process may set them (the group's bits are dropped when the
// group cannot be kept); a new file gets 0666 less the umask. A target that exists and is not a
// regular file is refused.
class CSaveFile : public CFile {
public:
    ~CSaveFile() override;
    bool Open(const std::string& target);
    // Flushes to the disk and renames over the target; throws CFileException on failure.
    void Commit();
    void Close() override;

private:
    void Forget();

    std::string target;
    std::string temporary;
    int slot = -1;
};
