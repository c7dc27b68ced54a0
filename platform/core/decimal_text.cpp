// Decimal scanning and formatting with std::from_chars and std::to_chars, which never look at the
// locale.
#include "platform/core/decimal_text.h"

#include <algorithm>
#include <charconv>
#include <system_error>

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::size_t SkipDigits(std::string_view text, std::size_t i) {
    while (i < text.size() && IsDigit(text[i]))
        ++i;
    return i;
}

// Narrower than IsSpace: a line end is not a blank, so ParseUnsigned refuses it.
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

} // namespace

// Finds the extent of the number by hand, then lets from_chars convert just that part. Text after
// the number is no error; length, which counts the leading spaces and sign, tells where it starts.
// "  +1.5e3xyz" gives 1500 with length 8.
DecimalScan ScanDecimal(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsSpace(text[i]))
        ++i;
    const std::size_t sign = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    const std::size_t integer = i;
    i = SkipDigits(text, i);
    std::size_t digits = i - integer;
    if (i < text.size() && text[i] == '.') {
        const std::size_t fraction = i + 1;
        i = SkipDigits(text, fraction);
        digits += i - fraction;
    }
    // Digits on either side of the point are enough: "5." and ".5" pass, "." and "-" do not. Past
    // this check, text[sign] is known to exist.
    if (digits == 0)
        return {};
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        // An exponent counts only if it has a digit; "2e+" scans as 2 with length 1.
        if (j < text.size() && IsDigit(text[j]))
            i = SkipDigits(text, j);
    }
    // from_chars takes a '-' but not a '+'.
    const std::size_t first = text[sign] == '+' ? sign + 1 : sign;
    DecimalScan scan;
    scan.length = i;
    const auto result = std::from_chars(text.data() + first, text.data() + i, scan.value);
    // For a number such as 1e999 the length still covers all of it, so a caller can step over it.
    if (result.ec != std::errc() || result.ptr != text.data() + i) {
        scan.rangeError = true;
        scan.value = 0.0;
    }
    return scan;
}

std::string FormatGeneral(double value, int precision) {
    // Enough for any double at the precisions the C library's %g gives in full.
    char buffer[128];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general,
                                      std::clamp(precision, 0, 100));
    std::string text(buffer, result.ec == std::errc() ? result.ptr : buffer);
    const std::size_t e = text.find('e');
    // Pads the exponent to three digits. In "1e+20" the digits start at e + 2 = 3 and there are 2
    // of them, so one zero goes in: "1e+020".
    if (e != std::string::npos && text.size() - (e + 2) < 3)
        text.insert(e + 2, 3 - (text.size() - (e + 2)), '0');
    return text;
}

// The whole text must be one run of digits, with blanks allowed around it: " 42 " gives 42, while
// "", "-1" and "4 2" fail. value is written only on success.
bool ParseUnsigned(std::string_view text, UINT& value) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    const std::size_t start = i;
    i = SkipDigits(text, i);
    if (i == start)
        return false;
    UINT parsed = 0;
    const auto result = std::from_chars(text.data() + start, text.data() + i, parsed);
    // The run holds digits only, so the one failure left is a number too large for UINT.
    if (result.ec != std::errc())
        return false;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    if (i != text.size())
        return false;
    value = parsed;
    return true;
}
