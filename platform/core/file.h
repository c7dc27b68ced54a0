// CFile: a byte stream over a POSIX file, opened with the access and sharing modes the program uses.
// Sharing is an advisory lock on the open file (exclusive or shared), taken without waiting, so a
// second writer is refused the way a sharing violation would refuse it. Only regular files open: a
// FIFO, socket, device or directory is refused at once, without blocking and without reading it;
// a file read that would wait for data fails at once ("Resource temporarily unavailable").
//
// CMemFile: the same interface over a byte vector, for documents built and read in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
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
    int Descriptor() const { return fd; }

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

// CSaveFile: writes into a temporary file beside the target and puts it in the target's place only
// when Commit() succeeds, so a failed save never leaves a half-written file in place of the old one.
// The temporary file has no name while it is written (O_TMPFILE, linked under a name just before the
// rename), so a writer killed meanwhile leaves nothing behind; where the file system cannot do that
// it is named "<target>.kovi-XXXXXX" and locked while its writer lives, and the next save of the
// same target removes such files whose writer is gone. Without a commit, the temporary file goes on
// close or destruction, and by a termination signal while it has a name (TemporaryFiles).
//
// A target that is a symbolic link is saved through the link: the file it leads to is replaced in
// its own folder and the link stays. The new file keeps the permission bits of the file it replaces
// (setuid, setgid and sticky bits too), and its owner and group where the process may set them (the
// group's bits are dropped when the group cannot be kept); a new file gets 0666 less the umask. A
// file with more than one hard link is written in place once the new contents are complete, so every
// link sees them. A target that exists and is not a regular file, or that its owner's permission bits
// (or the process's own) do not let be written, is refused.
class CSaveFile : public CFile {
public:
    ~CSaveFile() override;
    bool Open(const std::string& target);
    // Flushes to the disk and puts the new contents in the target's place; throws CFileException on
    // failure, leaving the old file as it was.
    void Commit();
    void Close() override;

private:
    void Forget();
    int NameTemporary(const std::function<bool(const std::string&)>& make);
    void LinkTemporary();
    void CopyIntoTarget();

    std::string target;
    // The temporary file's name; empty while it has none.
    std::string temporary;
    int slot = -1;
    // The permission bits the new file gets.
    unsigned mode = 0;
    // The file the save replaces, when it exists and has other hard links: written in place.
    bool inPlace = false;
    unsigned long long replacedDevice = 0;
    unsigned long long replacedInode = 0;
    unsigned replacedMode = 0;
};
