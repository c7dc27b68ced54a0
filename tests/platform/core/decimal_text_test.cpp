// Number text without the locale: the decimal scanning, the "%.*g" form with three-digit exponents
// and the framework's unsigned reading, also under a decimal-comma locale.
#include "platform/core/decimal_text.h"
#include "tests/support/decimal_comma_locale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <set>

namespace {

// The length counts the characters used from the start of the text, leading blanks included: "
// -3" gives 4. A length of 0 means that no number was found.
struct ScanCase {
    const char* text;
    std::size_t length;
    bool rangeError;
    double value;
};

// An exponent without digits is left unread, so "1e" ends after one character, and "0x1f" ends
// after its 0. A number out of range in either direction keeps its full length but gives the value
// 0, while the subnormal 4e-320 is still a value and no range error.
const ScanCase kScans[] = {
    {"12.5", 4, false, 12.5}, {"  -3", 4, false, -3.0},      {"+.5x", 3, false, 0.5},
    {"5.", 2, false, 5.0},    {"1e-005", 6, false, 0.00001}, {"1E+3", 4, false, 1000.0},
    {"1e", 1, false, 1.0},    {"2e+", 1, false, 2.0},        {"0x1f", 1, false, 0.0},
    {"1,5", 1, false, 1.0},   {".", 0, false, 0.0},          {"-", 0, false, 0.0},
    {"", 0, false, 0.0},      {"inf", 0, false, 0.0},        {"nan", 0, false, 0.0},
    {"1e999", 5, true, 0.0},  {"-1e-400", 7, true, 0.0},     {"4e-320", 6, false, 4e-320},
};

// With 15 significant digits the exponent form starts at 1e15; 123456789012345 has the decimal
// exponent 14 and stays plain. At the small end 0.00001 already takes the exponent form.
const std::pair<double, const char*> kGeneral[] = {
    {0.00001, "1e-005"},
    {1e34, "1e+034"},
    {9999999.99999, "9999999.99999"},
    {-0.5, "-0.5"},
    {1.5e-300, "1.5e-300"},
    {0.0, "0"},
    {99.9999, "99.9999"},
    {1e15, "1e+015"},
    {123456789012345.0, "123456789012345"},
    {1.0 / 3.0, "0.333333333333333"},
};

struct UnsignedCase {
    const char* text;
    bool ok;
    UINT value;
};

const UnsignedCase kUnsigned[] = {
    {"25", true, 25},         {" 7\t", true, 7}, {"4294967295", true, 4294967295u},
    {"4294967296", false, 0}, {"-1", false, 0},  {"+1", false, 0},
    {"", false, 0},           {"  ", false, 0},  {"1.0", false, 0},
    {"12a", false, 0},
};

void CheckAll() {
    for (const ScanCase& c : kScans) {
        SCOPED_TRACE(c.text);
        const DecimalScan scan = ScanDecimal(c.text);
        EXPECT_EQ(scan.length, c.length);
        EXPECT_EQ(scan.rangeError, c.rangeError);
        EXPECT_EQ(scan.value, c.value);
    }
    for (const auto& [value, text] : kGeneral)
        EXPECT_EQ(FormatGeneral(value, 15), text);
    for (const UnsignedCase& c : kUnsigned) {
        SCOPED_TRACE(c.text);
        // The 99 shows that a refused text leaves the caller's variable untouched.
        UINT value = 99;
        EXPECT_EQ(ParseUnsigned(c.text, value), c.ok);
        EXPECT_EQ(value, c.ok ? c.value : 99u);
    }
}

} // namespace

TEST(DecimalText, ScansFormatsAndReads) {
    // The text is the label of a case in failure messages, so a duplicate would make two cases
    // indistinguishable.
    std::set<std::string> names;
    for (const ScanCase& c : kScans)
        ASSERT_TRUE(names.insert(c.text).second) << c.text;
    CheckAll();
}

TEST(DecimalText, IgnoresADecimalCommaLocale) {
    const DecimalCommaLocale locale;
    if (locale.Skipped())
        GTEST_SKIP() << "no de_DE.UTF-8 locale";
    // The probe proves that the C library really writes a comma now. Without it CheckAll could
    // pass under a locale that never took effect.
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    ASSERT_STREQ(probe, "1,5");
    CheckAll();
}
