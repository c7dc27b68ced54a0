// The number edit's text rules: fixed-point formatting, parsing, normalisation, and the checks on
// typed characters, deletions and pastes.
#include "platform/core/number_text.h"

#include "platform/core/decimal_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// Every double is a finite binary fraction with at most 1074 decimals, so this many give it exactly.
constexpr int kExactDecimals = 1074;
// The widest integer part of a double (DBL_MAX has 309 digits), with room for the point.
constexpr std::size_t kMaxIntegerDigits = 310;
// Exponent text is written out with this many decimals before it is cut to the field's format, in
// full for every double (sign, integer part, point and decimals), so that no value is lost.
constexpr unsigned kExponentDecimals = 16;
constexpr std::size_t kExponentLength = 1 + kMaxIntegerDigits + 1 + kExponentDecimals;

bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}

bool IsSign(char32_t c) {
    return c == '+' || c == '-';
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Adds one unit in the last place of a digit string; returns whether a new leading digit appeared.
bool RoundUp(std::string& digits) {
    std::size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9')
        digits[--i] = '0';
    if (i == 0) {
        digits.insert(digits.begin(), '1');
        return true;
    }
    ++digits[i - 1];
    return false;
}

// Step 3 of the normalisation: sign, integer part, decimals, and no sign on zero.
std::string Canonical(const NumberFormat& format, std::string_view source) {
    std::string out;
    std::size_t i = 0;
    bool negative = false;
    if (i < source.size() && source[i] == '-') {
        out += '-';
        negative = true;
        ++i;
    } else if (i < source.size() && source[i] == '+') {
        ++i;
    }
    while (i < source.size() && source[i] == '0')
        ++i;
    if (i == source.size() || source[i] == '.') {
        out += '0';
    } else {
        const std::size_t end = std::min(source.find('.', i), source.size());
        out += source.substr(i, end - i);
        i = end;
    }
    if (format.fracDigits > 0) {
        out += '.';
        if (i < source.size() && source[i] == '.')
            ++i;
        const std::size_t taken = std::min<std::size_t>(format.fracDigits, source.size() - i);
        out += source.substr(i, taken);
        out.append(format.fracDigits - taken, '0');
    }
    if (negative && out.find_first_of("123456789", 1) == std::string::npos)
        out.erase(0, 1);
    return out;
}

} // namespace

std::string FormatFixed(double value, unsigned decimals, std::size_t maxLength) {
    // Even "0.00..." needs two characters besides its decimals; this also bounds the work by maxLength.
    if (!std::isfinite(value) || (decimals > 0 && std::size_t(decimals) + 2 > maxLength))
        return {};
    std::string exact(kMaxIntegerDigits + 1 + kExactDecimals, '\0');
    const auto written = std::to_chars(exact.data(), exact.data() + exact.size(), std::fabs(value),
                                       std::chars_format::fixed, kExactDecimals);
    exact.resize(std::size_t(written.ptr - exact.data()));
    std::size_t integerLength = exact.find('.');
    std::string digits = exact.substr(0, integerLength) + exact.substr(integerLength + 1);
    // fcvt rounds the exact decimal expansion half away from zero.
    const std::size_t kept = integerLength + std::min<std::size_t>(decimals, kExactDecimals);
    const bool up = kept < digits.size() && digits[kept] >= '5';
    digits.resize(kept);
    if (up && RoundUp(digits))
        ++integerLength;
    digits.append(decimals - std::min<std::size_t>(decimals, kExactDecimals), '0');

    std::string text = value < 0 ? "-" : "";
    text += std::string_view(digits).substr(0, integerLength);
    if (decimals > 0) {
        text += '.';
        text += std::string_view(digits).substr(integerLength);
    }
    return text.size() > maxLength ? std::string() : text;
}

bool ParseReal(std::string_view text, double& value) {
    value = 0.0;
    if (text.empty())
        return true;
    const DecimalScan scan = ScanDecimal(text);
    if (scan.length == 0 || scan.length != text.size() || scan.rangeError)
        return false;
    value = scan.value;
    return true;
}

bool NormalizeNumberText(const NumberFormat& format, std::string& text) {
    // A long text the control wrote itself (a large value loaded from a file) stays as it is.
    double value = 0.0;
    if (text.size() >= kMaxNumberText && !(ParseReal(text, value) && Canonical(format, text) == text))
        return false;
    std::string source = text;
    if (source.find_first_of("eE") != std::string::npos) {
        ParseReal(source, value);
        source = FormatFixed(value, kExponentDecimals, kExponentLength);
    }
    text = Canonical(format, source);
    return true;
}

CharDecision NumberAcceptChar(const NumberFormat& format, std::string_view text, std::size_t selStart,
                              std::size_t selEnd, char32_t c) {
    if (!IsDigit(c) && c != '.' && !IsSign(c))
        return {};
    const std::size_t start = std::min({selStart, selEnd, text.size()});
    const std::size_t end = std::min(std::max(selStart, selEnd), text.size());
    std::string remaining = std::string(text.substr(0, start)) + std::string(text.substr(end));
    const bool hasSign = !remaining.empty() && IsSign(char32_t(remaining[0]));

    if (IsSign(c)) {
        if (!format.isSigned)
            return {};
        if (start == end)
            return {true, true, 0, hasSign ? std::size_t(1) : std::size_t(0)};
        return {start == 0};
    }
    if (hasSign && start == 0)
        return {};
    if (c == '.' && (format.fracDigits == 0 || remaining.find('.', hasSign ? 1 : 0) != std::string::npos))
        return {};
    remaining.insert(start, 1, char(c));
    return {CheckNumberLimits(format, remaining)};
}

bool CheckNumberSyntax(const NumberFormat& format, std::string_view text) {
    std::size_t i = format.isSigned && !text.empty() && IsSign(char32_t(text[0])) ? 1 : 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        if (text[i] == '.') {
            if (format.fracDigits == 0 || point)
                return false;
            point = true;
        } else if (!IsDigit(char32_t(text[i]))) {
            return false;
        }
    }
    return true;
}

bool CheckNumberLimits(const NumberFormat& format, std::string_view text) {
    if (!text.empty() && IsSign(char32_t(text[0])))
        text.remove_prefix(1);
    if (text.size() >= kMaxNumberText)
        return false;
    const std::size_t point = text.find('.');
    std::string_view fraction;
    if (point == 0) {
        fraction = text.substr(1);
    } else {
        if (std::min(point, text.size()) > format.intDigits)
            return false;
        if (point != std::string_view::npos)
            fraction = text.substr(point + 1);
    }
    return fraction.size() <= format.fracDigits;
}

LONG ReadLong(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && IsSign(char32_t(text[i]))) {
        negative = text[i] == '-';
        ++i;
    }
    std::uint32_t total = 0;
    for (; i < text.size() && IsDigit(char32_t(text[i])); ++i)
        total = total * 10 + std::uint32_t(text[i] - '0');
    return LONG(negative ? 0u - total : total);
}
