// The text rules of the number edit control, as plain functions on UTF-8 strings, without Qt, so
// that they can be tested and fuzzed on their own. Positions and lengths count bytes; every
// character these rules accept is ASCII.
//
// A format is (signed, integer digits, decimals): whether a leading '+' or '-' may be typed, how many
// characters may stand before the decimal point (leading zeros count) and how many decimals there are
// (0: an integer field, in which '.' cannot be typed).
#pragma once

#include "platform/core/types.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

struct NumberFormat {
    bool isSigned = false;
    std::uint16_t intDigits = 8;
    std::uint16_t fracDigits = 0;
};

// A text of this many characters or more is never kept by a number edit.
inline constexpr std::size_t kMaxNumberText = 35;

// value rounded to decimals places in fixed notation ("-12.500"), laid out as the C run-time's fcvt
// gives the digits; the empty text when that needs more than maxLength characters or value is not
// finite. Exact for every double (10^34 and beyond included) and independent of the locale.
std::string FormatFixed(double value, unsigned decimals, std::size_t maxLength);

// strtod over the whole text: true with the value when all of it is one decimal number (leading white
// space allowed) within the range of a double; the empty text is 0.0. Otherwise false and 0.0.
bool ParseReal(std::string_view text, double& value);

// Rewrites text into the format's canonical form: sign, integer part without leading zeros (at least
// "0"), exactly fracDigits decimals, cut and never rounded; "-0.00" loses its sign. Exponent text
// (from the data exchange) is first written out in fixed notation, in full for every double. Gives
// false when text has kMaxNumberText characters or more and is not already a number in the format's
// canonical form: the control then becomes empty. So normalising a normalised text changes nothing,
// and a value of any size that the program sets survives every later normalisation.
bool NormalizeNumberText(const NumberFormat& format, std::string& text);

// What typing character c does to a number edit holding text with the selection [selStart, selEnd).
struct CharDecision {
    bool accept = false;
    // When set, the selection is moved here first (a typed sign replaces the old one or goes in
    // front); the caret then ends after the sign.
    bool moveSelection = false;
    std::size_t selStart = 0;
    std::size_t selEnd = 0;
};
CharDecision NumberAcceptChar(const NumberFormat& format, std::string_view text, std::size_t selStart,
                              std::size_t selEnd, char32_t c);

// Only a sign (in a signed format, first) and the characters "0123456789.", at most one '.', and no
// '.' at all in an integer format. The empty text passes.
bool CheckNumberSyntax(const NumberFormat& format, std::string_view text);
// After one optional sign: fewer than kMaxNumberText characters, at most intDigits before the first
// '.', at most fracDigits after it.
bool CheckNumberLimits(const NumberFormat& format, std::string_view text);

// atol: leading blanks, a sign, then decimal digits up to the first other character; wraps around
// beyond 32 bits as the run-time's conversion does.
LONG ReadLong(std::string_view text);
