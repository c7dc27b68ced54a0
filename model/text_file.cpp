/*
 * Turns values into lines of the text data file and back. Writers format a value and send it
 * through WriteLine to the archive; readers pull the next data line, skipping blanks and comments,
 * and parse its leading number. The number helpers keep no state and avoid the user's locale. A
 * read consumes one whole data line, so reads must follow the order of the writes.
 */
#include "model/text_file.h"

#include "platform/core/code_page.h"
#include "platform/core/exceptions.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace {

constexpr char kComment = '#';
constexpr std::string_view kLineEnd = "\r\n";

bool IsWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Created once on first use and kept for the life of the program, so strtod_l takes "." as the
// decimal point under any user locale.
locale_t CLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return c;
}

} // namespace

// Returns a view into the caller's characters, so it must not outlive them.
std::string_view TrimWhiteSpace(std::string_view text) {
    while (!text.empty() && IsWhiteSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsWhiteSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// The largest double has 309 digits before the point, so with the file's precision of 5 the buffer
// is ample.
std::string FormatReal(double value, unsigned precision) {
    char buffer[512];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, int(precision));
    std::string text(buffer, result.ptr);
    // With precision 0, 3.0 becomes "3."; the digit test keeps the point off "inf" and "nan".
    if (precision == 0 && text.find('.') == std::string::npos && IsDigit(text.back()))
        text += '.'; // the '#' flag keeps the point
    return text;
}

std::string FormatUnsigned(std::uint32_t value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%10lu", static_cast<unsigned long>(value));
    return buffer;
}

// Takes the longest decimal prefix and ignores the rest: "-.5 m" gives -0.5, and text without
// digits gives 0.
double ParseRealPrefix(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsWhiteSpace(text[i]))
        ++i;
    const std::size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::size_t digits = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i)
        ++digits;
    if (i < text.size() && text[i] == '.')
        for (++i; i < text.size() && IsDigit(text[i]); ++i)
            ++digits;
    if (digits == 0)
        return 0.0;
    std::size_t stop = i;
    // An exponent counts only if a digit follows: "2e+x" stops after "2", while "2e+3x" gives
    // 2000.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        if (j < text.size() && IsDigit(text[j])) {
            while (j < text.size() && IsDigit(text[j]))
                ++j;
            stop = j;
        }
    }
    // Only the decimal prefix reaches the conversion, so "inf", "nan" and hexadecimal cannot.
    const std::string number(text.substr(start, stop - start));
    return strtod_l(number.c_str(), nullptr, CLocale());
}

// Accumulates unsigned, where overflow wraps by definition. "4294967295" becomes -1, which lets
// values from FormatUnsigned return as the signed number they came from.
std::int32_t ParseLongPrefix(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsWhiteSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::uint32_t value = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i)
        value = value * 10u + std::uint32_t(text[i] - '0');
    if (negative)
        value = 0u - value;
    return static_cast<std::int32_t>(value);
}

// If opening fails, the constructor returns before Attach with only the error set, so callers must
// check ErrorText before writing.
CKTextFile::CKTextFile(const std::string& path, Direction direction) {
    if (direction == writing) {
        auto target = std::make_unique<CSaveFile>();
        if (!target->Open(path)) {
            error = target->ErrorText();
            return;
        }
        Attach(std::move(target), CArchive::store, kBufferSize);
        return;
    }
    auto source = std::make_unique<CFile>();
    if (!source->Open(path, CFile::modeRead | CFile::shareDenyWrite)) {
        error = source->ErrorText();
        return;
    }
    Attach(std::move(source), CArchive::load, kBufferSize);
}

CKTextFile::CKTextFile(std::unique_ptr<CFile> opened, Direction direction) {
    Attach(std::move(opened), direction == writing ? CArchive::store : CArchive::load, kBufferSize);
}

void CKTextFile::WriteLine(std::string_view text) {
    archive->WriteString(std::string(text));
    archive->WriteString(std::string(kLineEnd));
}

// Adds no line end; the tabs belong to the line written next.
void CKTextFile::WriteIndent(unsigned n) {
    if (n > 0)
        archive->WriteString(std::string(n, '\t'));
}

// The space after the mark matters: a label "#a" becomes "# #a", which NextDataLine still skips,
// whereas "##a" would count as data. Trimming reduces an empty label to "#".
void CKTextFile::WriteComment(std::string_view text) {
    const std::string line = std::string(1, kComment) + " " + Utf8ToCp932(text);
    WriteLine(TrimWhiteSpace(line));
}

void CKTextFile::WriteReal(double value) {
    WriteLine(FormatReal(value, precision));
}

void CKTextFile::WriteUnsigned(std::uint32_t value) {
    WriteLine(FormatUnsigned(value));
}

void CKTextFile::WriteBool(bool value) {
    WriteLine(value ? "True" : "False");
}

bool CKTextFile::NextDataLine(std::string& line) {
    std::string raw;
    while (archive && archive->ReadString(raw, kMaxLineLength)) {
        const std::string_view trimmed = TrimWhiteSpace(raw);
        if (trimmed.empty())
            continue;
        // A single mark makes a comment, but a line starting with two is returned as data, marks
        // included.
        if (trimmed[0] == kComment && (trimmed.size() == 1 || trimmed[1] != kComment))
            continue;
        line.assign(trimmed);
        return true;
    }
    return false;
}

double CKTextFile::ReadReal() {
    std::string line;
    if (!NextDataLine(line))
        return 0.0;
    const double value = ParseRealPrefix(line);
    // Infinity can only come from overflow here, since the parser never passes on "inf"; a written
    // infinity reads back as 0.
    if (std::isinf(value))
        throw CArchiveException(CArchiveException::badIndex);
    return value;
}

std::int32_t CKTextFile::ReadLong() {
    std::string line;
    return NextDataLine(line) ? ParseLongPrefix(line) : 0;
}

// The match is exact after trimming, so "true" and "1" both read as false.
bool CKTextFile::ReadBool() {
    std::string line;
    return NextDataLine(line) && line == "True";
}
