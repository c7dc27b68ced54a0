// The archive's buffer, its little-endian numbers and its strings.
#include "platform/core/archive.h"

#include "platform/core/exceptions.h"
#include "platform/core/file.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

// Reversing the bytes is its own inverse, so the same function serves storing and loading. On a
// big-endian host the int32 1, held as 00 00 00 01, becomes 01 00 00 00.
template <typename T> T ToLittleEndian(T value) {
    if constexpr (std::endian::native == std::endian::little) {
        return value;
    } else {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        std::reverse(bytes, bytes + sizeof(T));
        std::memcpy(&value, bytes, sizeof(T));
        return value;
    }
}

} // namespace

// At least one byte of buffer: with none, Put could never copy anything and would loop forever.
CArchive::CArchive(CFile* f, Mode m, std::size_t bufferSize)
    : file(f), mode(m), buffer(std::max<std::size_t>(bufferSize, 1)) {}

// Flushes only when the buffer is full and more bytes wait, so a value may be split. With 4090 of
// 4096 bytes held, a double puts 6 bytes in, flushes, then puts 2. A buffer that is exactly full
// stays unwritten until the next Put or Flush.
void CArchive::Put(const void* data, std::size_t n) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    while (n > 0) {
        if (end == buffer.size())
            Flush();
        const std::size_t count = std::min(n, buffer.size() - end);
        std::memcpy(buffer.data() + end, bytes, count);
        end += count;
        bytes += count;
        n -= count;
    }
}

bool CArchive::Fill() {
    // Refilling overwrites the buffer from its start, so it must wait until every byte held has
    // been handed out.
    if (begin < end)
        return true;
    begin = 0;
    end = file->Read(buffer.data(), buffer.size());
    return end > 0;
}

void CArchive::Write(const void* data, std::size_t n) {
    Put(data, n);
}

void CArchive::Read(void* data, std::size_t n) {
    auto* bytes = static_cast<std::uint8_t*>(data);
    while (n > 0) {
        // The bytes copied before the end of the data was met stay in the caller's block when this
        // throws.
        if (!Fill())
            throw CArchiveException(CArchiveException::endOfFile);
        const std::size_t count = std::min(n, end - begin);
        std::memcpy(bytes, buffer.data() + begin, count);
        begin += count;
        bytes += count;
        n -= count;
    }
}

CArchive& CArchive::operator<<(double value) {
    const double le = ToLittleEndian(value);
    Put(&le, sizeof le);
    return *this;
}
CArchive& CArchive::operator<<(std::int32_t value) {
    const std::int32_t le = ToLittleEndian(value);
    Put(&le, sizeof le);
    return *this;
}
CArchive& CArchive::operator<<(std::uint32_t value) {
    const std::uint32_t le = ToLittleEndian(value);
    Put(&le, sizeof le);
    return *this;
}
CArchive& CArchive::operator<<(std::uint8_t value) {
    Put(&value, 1);
    return *this;
}
CArchive& CArchive::operator>>(double& value) {
    Read(&value, sizeof value);
    value = ToLittleEndian(value);
    return *this;
}
CArchive& CArchive::operator>>(std::int32_t& value) {
    Read(&value, sizeof value);
    value = ToLittleEndian(value);
    return *this;
}
CArchive& CArchive::operator>>(std::uint32_t& value) {
    Read(&value, sizeof value);
    value = ToLittleEndian(value);
    return *this;
}
CArchive& CArchive::operator>>(std::uint8_t& value) {
    Read(&value, 1);
    return *this;
}

void CArchive::WriteString(const std::string& text) {
    Put(text.data(), text.size());
}

// A blank line returns true with an empty string, while data that ends in a newline yields no
// extra line after it. With maxLength 3, "abc" before CR LF passes and "abcd" throws. The length
// is checked after each buffer, so an endless line cannot grow the string far beyond the limit.
bool CArchive::ReadString(std::string& line, std::size_t maxLength) {
    line.clear();
    bool any = false;
    while (Fill()) {
        any = true;
        const auto* start = buffer.data() + begin;
        const auto* stop = buffer.data() + end;
        const auto* newline = std::find(start, stop, std::uint8_t('\n'));
        line.append(reinterpret_cast<const char*>(start), std::size_t(newline - start));
        // One CR more than the limit may be the line end's.
        if (line.size() > maxLength + 1 || (line.size() == maxLength + 1 && line.back() != '\r'))
            throw CArchiveException(CArchiveException::badIndex);
        if (newline != stop) {
            begin += std::size_t(newline - start) + 1;
            // The CR is taken from the collected line, not from the buffer, so it is found even
            // when it was the last byte of the previous fill.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            return true;
        }
        begin = end;
    }
    return any;
}

void CArchive::Flush() {
    // When loading, end marks the bytes read from the file, so they must be neither written back
    // nor dropped.
    if (mode == store && end > 0) {
        file->Write(buffer.data(), end);
        end = 0;
    }
}

// Only the archive's buffer is dealt with here; the file itself is left open for its owner.
void CArchive::Close() {
    Flush();
}
