// CArchive: a buffered binary stream over a CFile in one direction, loading or storing.
// Numbers are little-endian whatever the host; doubles are IEEE-754 binary64. Loading past the end
// of the data throws CArchiveException(endOfFile); errors of the file itself arrive as CFileException.
// The archive never flushes from its destructor: a store is complete only after Flush() or Close().
#pragma once

#include "platform/core/types.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CFile;

class CArchive {
public:
    enum Mode { load, store };

    CArchive(CFile* file, Mode mode, std::size_t bufferSize = 4096);
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;
    ~CArchive() = default;

    bool IsStoring() const { return mode == store; }

    CArchive& operator<<(double value);
    CArchive& operator<<(std::int32_t value);
    CArchive& operator<<(std::uint32_t value);
    CArchive& operator<<(std::uint8_t value);
    CArchive& operator>>(double& value);
    CArchive& operator>>(std::int32_t& value);
    CArchive& operator>>(std::uint32_t& value);
    CArchive& operator>>(std::uint8_t& value);

    // Raw blocks: Write stores n bytes as they are; Read loads exactly n bytes or throws endOfFile.
    void Write(const void* data, std::size_t n);
    void Read(void* data, std::size_t n);

    // Text output: the characters of text, nothing added.
    void WriteString(const std::string& text);
    // Text input: the next line without its line end (LF, or CR LF); a last line without a line end
    // is still returned. Returns false at the end of the data. A line longer than maxLength bytes
    // (its line end not counted) throws CArchiveException(badIndex) once that many have been read.
    bool ReadString(std::string& line, std::size_t maxLength);

    // Loading: true when no byte is left to read.
    bool AtEnd() { return !Fill(); }

    // Writes the buffered bytes to the file (storing only).
    void Flush();
    // Flush when storing; the archive is unusable afterwards.
    void Close();

private:
    void Put(const void* data, std::size_t n);
    // Makes at least one byte available; false at the end of the data.
    bool Fill();

    CFile* file;
    Mode mode;
    std::vector<std::uint8_t> buffer;
    std::size_t begin = 0; // next byte to hand out (loading)
    std::size_t end = 0;   // bytes held in the buffer
};
