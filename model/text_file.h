// CKTextFile: the text data file, line by line, with the exact bytes of the format: CR LF line ends,
// TAB indentation, "# " comments (labels in CP932), reals as "%#.5f", integers as "%10lu", booleans as
// "True" / "False". Numbers are formatted and parsed without the C locale, so the bytes never depend
// on the user's locale.
//
// Writing goes to a temporary file that replaces the target on Close(), so an export that fails
// leaves the old file as it was.
//
// Reading throws CArchiveException(badIndex), invalid data, for what no exported file holds: a line
// longer than kMaxLineLength (so memory stays bounded whatever the file), or a real number beyond
// the range of a double (1e400).
#pragma once

#include "model/archive_file.h"
#include "platform/core/types.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class CKTextFile final : public CKArchiveFile {
public:
    enum Direction { reading, writing };
    static constexpr std::size_t kBufferSize = 65535;
    // The longest line read; the lines of an exported file have a few dozen bytes.
    static constexpr std::size_t kMaxLineLength = 64 * 1024;

    CKTextFile(const std::string& path, Direction direction);
    // Over a file that is already open (a memory file in tests).
    CKTextFile(std::unique_ptr<CFile> file, Direction direction);

    // Why opening failed (empty when open).
    const std::string& ErrorText() const { return error; }

    void WriteLine(std::string_view text);
    void WriteIndent(unsigned n);
    void WriteComment(std::string_view text);
    void WriteReal(double value);
    void WriteUnsigned(std::uint32_t value);
    void WriteBool(bool value);

    // The next data line, trimmed; false at the end of the file.
    bool NextDataLine(std::string& line);
    double ReadReal();
    std::int32_t ReadLong();
    bool ReadBool();

    const WORD precision = 5;

private:
    std::string error;
};

// The number conversions of the format, independent of the locale.
std::string FormatReal(double value, unsigned precision); // "%#.*f"
std::string FormatUnsigned(std::uint32_t value);          // "%10lu"
double ParseRealPrefix(std::string_view text);            // strtod on sign, digits, point, exponent
std::int32_t ParseLongPrefix(std::string_view text);      // wrapping modulo 2^32
std::string_view TrimWhiteSpace(std::string_view text);
