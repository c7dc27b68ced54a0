/*
 * Pairs a file with its archive and commits a save file only after the archive has closed without
 * an exception.
 */
#include "model/archive_file.h"

CKArchiveFile::~CKArchiveFile() {
    Release();
}

void CKArchiveFile::Attach(std::unique_ptr<CFile> f, CArchive::Mode mode, std::size_t bufferSize) {
    file = std::move(f);
    archive = std::make_unique<CArchive>(file.get(), mode, bufferSize);
}

void CKArchiveFile::Close() {
    if (!archive)
        return;
    try {
        archive->Close();
        if (auto* save = dynamic_cast<CSaveFile*>(file.get()))
            save->Commit();
    } catch (...) {
        Release();
        throw;
    }
    Release();
}

void CKArchiveFile::Release() {
    // The archive goes first because it works through a plain pointer to the file.
    archive.reset();
    if (file)
        file->Close();
    file.reset();
}
