// CKArchiveFile: an owned file with an owned buffered archive over it. `archive` is absent when
// opening failed and after Close().
#pragma once

#include "platform/core/archive.h"
#include "platform/core/file.h"

#include <memory>

class CKArchiveFile {
public:
    CKArchiveFile() = default;
    CKArchiveFile(const CKArchiveFile&) = delete;
    CKArchiveFile& operator=(const CKArchiveFile&) = delete;
    // Closes without committing: a file being written that was not closed explicitly is dropped.
    virtual ~CKArchiveFile();

    bool IsOpen() const { return archive != nullptr; }
    // Flushes the archive and closes the file; a file being written replaces its target only now.
    // Throws CFileException when the data cannot be written.
    void Close();

protected:
    void Attach(std::unique_ptr<CFile> f, CArchive::Mode mode, std::size_t bufferSize);

    std::unique_ptr<CArchive> archive;

private:
    void Release();

    std::unique_ptr<CFile> file;
};
