// Numbers as decimal text, independent of the C locale that Qt sets from the environment: the
// scanning and the "%.*g" and "%u" forms that the framework's data exchange and the edit controls use.
// Plain C++ without Qt, so that it can be tested and fuzzed on its own.
#pragma once

#include "platform/core/types.h"

#include <cstddef>
#include <string>
#include <string_view>

struct DecimalScan {
    std::size_t length = 0;  // characters taken; 0 when the text does not start with a number
    bool rangeError = false; // the number overflows a double or underflows to zero
    double value = 0.0;      // 0.0 when length is 0 or on a range error
};

// The longest prefix that reads as a decimal number, as strtod reads it: leading white space, an
// optional sign, digits with at most one point (at least one digit), an optional exponent. Hexadecimal,
// infinity and NaN are not numbers here: "0x1" reads as 0 and "inf" not at all.
DecimalScan ScanDecimal(std::string_view text);

// printf's "%.*g" with the exponent written with at least three digits, as the original platform's
// run-time wrote it: 1e-005, 1.5e+034.
std::string FormatGeneral(double value, int precision);

// The framework's reading of an unsigned number: blanks, decimal digits, blanks, nothing else; false
// for a sign, for no digits and for a value beyond 32 bits.
bool ParseUnsigned(std::string_view text, UINT& value);
