// The number edit's text rules without a widget: fixed-point formatting, parsing, normalisation, the
// typed-character decision and the syntax and limit checks, also under a decimal-comma locale.
#include "platform/core/number_text.h"
#include "tests/support/decimal_comma_locale.h"
#include "tests/support/named_cases.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <limits>
#include <set>

namespace {

// The fields are whether a sign is allowed, the number of digits before the point and the number
// after it. The scale format, for example, takes 1234.12345 but neither 12345 nor 1234.123456.
constexpr NumberFormat kCoordinate{true, 6, 5};
constexpr NumberFormat kCount{false, 4, 0};
constexpr NumberFormat kMass{false, 7, 5};
constexpr NumberFormat kScale{false, 4, 5};
constexpr NumberFormat kUnitTime{false, 3, 4};

// The maximum length counts the characters of the text without a terminator: "1.00000" fits in 7
// and not in 6. An empty text stands for a refusal, be it for length or because the value is not
// finite.
struct FixedCase {
    std::string name;
    double value;
    unsigned decimals;
    std::size_t maxLength;
    std::string text;
};

// Rounding works on the exact binary value, and ties go away from zero. 0.125 is exact and gives
// 0.13, while 9.995 is stored slightly below the tie and gives 9.99. A negative zero loses its
// sign, but a negative value that rounds to zero keeps it, as in "-0.00".
const std::vector<FixedCase> kFixed{
    {"plain", 12.5, 5, 128, "12.50000"},
    {"negative", -12.5, 2, 128, "-12.50"},
    {"small", 0.00001, 16, 128, "0.0000100000000000"},
    {"zero", 0.0, 16, 128, "0.0000000000000000"},
    {"negative zero", -0.0, 3, 128, "0.000"},
    {"negative rounding to zero", -1e-20, 2, 128, "-0.00"},
    {"half rounds up", 0.5, 0, 128, "1"},
    {"two and a half rounds up", 2.5, 0, 128, "3"},
    {"exact tie in the decimals", 0.125, 2, 128, "0.13"},
    {"just below a tie", 9.995, 2, 128, "9.99"},
    {"carry into the units", 0.96, 1, 128, "1.0"},
    {"carry into a new digit", 999.96, 1, 128, "1000.0"},
    {"no decimals", 123.456, 0, 128, "123"},
    {"ten to the 34", 1e34, 16, 128, "9999999999999999455752309870428160.0000000000000000"},
    {"too long", 1e300, 16, 128, ""},
    {"just too long", 1.0, 5, 6, ""},
    {"just fits", 1.0, 5, 7, "1.00000"},
    {"smallest double", 5e-324, 16, 128, "0.0000000000000000"},
    {"not a number", std::numeric_limits<double>::quiet_NaN(), 5, 128, ""},
    {"infinity", std::numeric_limits<double>::infinity(), 5, 128, ""},
};

struct ParseCase {
    std::string name;
    std::string text;
    bool ok;
    double value;
};

// The whole text has to be a number, apart from leading blanks, so a trailing blank or a comma is
// refused. Empty text counts as 0, and an overflow is refused.
const std::vector<ParseCase> kParse{
    {"empty", "", true, 0.0},
    {"decimal", "12.5", true, 12.5},
    {"leading blank", " 1", true, 1.0},
    {"plus", "+3", true, 3.0},
    {"exponent", "1e-005", true, 0.00001},
    {"trailing blank", "1 ", false, 0.0},
    {"sign only", "-", false, 0.0},
    {"point only", ".", false, 0.0},
    {"overflow", "1e999", false, 0.0},
    {"letters", "abc", false, 0.0},
    {"hexadecimal", "0x10", false, 0.0},
    {"comma", "1,5", false, 0.0},
};

struct NormalizeCase {
    std::string name;
    NumberFormat format;
    std::string text;
    bool ok;
    std::string result;
};

// Surplus decimals are cut from the text and not rounded, so 1.1234567 becomes 1.12345, and a sign
// left in front of nothing but zeros goes. Text with an e is read as a number first, which is why
// "hello" becomes zero. Other text may have 34 characters, unless it already has the field's form;
// an exponent value may expand beyond that. The field's count of integer digits is not applied
// here: the four-digit format keeps 34 digits.
const std::vector<NormalizeCase> kNormalize{
    {"decimals padded", kCoordinate, "12.5", true, "12.50000"},
    {"minus zero", kCoordinate, "-0", true, "0.00000"},
    {"leading zeros", kCoordinate, "007", true, "7.00000"},
    {"lone point", kCoordinate, ".", true, "0.00000"},
    {"plus dropped, decimals cut", kCoordinate, "+3.1415926", true, "3.14159"},
    {"exponent", kCoordinate, "1e-005", true, "0.00001"},
    {"negative exponent value", kCoordinate, "-1e-005", true, "-0.00001"},
    {"upper-case exponent", kCoordinate, "1.5E2", true, "150.00000"},
    {"integer field", kCount, "12.7", true, "12"},
    {"cut, not rounded", kMass, "1.1234567", true, "1.12345"},
    {"empty", kMass, "", true, "0.00000"},
    {"sign alone", kCoordinate, "-", true, "0.00000"},
    {"plus alone", kCoordinate, "+", true, "0.00000"},
    {"negative small", kCoordinate, "-0.001", true, "-0.00100"},
    {"negative cut to zero", kCoordinate, "-0.000001", true, "0.00000"},
    {"zeros before the point", kCoordinate, "00.5", true, "0.50000"},
    {"two points are copied", kCoordinate, "1.2.3", true, "1.2.300"},
    {"four decimals", kUnitTime, "0.0005", true, "0.0005"},
    {"34 characters", kCount, "1234567890123456789012345678901234", true,
     "1234567890123456789012345678901234"},
    {"35 characters", kCoordinate, "12345678901234567890123456789012345", false, ""},
    {"35 characters with a leading zero", kCount, "01234567890123456789012345678901234", false, ""},
    {"35 characters, not a number", kCoordinate, "1234567890123456789012345678.9.0000", false, ""},
    {"35 characters in the field's form", kCount, "12345678901234567890123456789012345", true,
     "12345678901234567890123456789012345"},
    {"exponent text of 35 characters", kCoordinate, "1.00000000000000000000000000000e+29", false, ""},
    {"exponent of 34 digits", kCoordinate, "1e+034", true, "9999999999999999455752309870428160.00000"},
    {"exponent of 35 digits", kCoordinate, "2e34", true, "19999999999999998911504619740856320.00000"},
    {"exponent of 29 digits", kCoordinate, "1e+29", true, "99999999999999991433150857216.00000"},
    {"exponent underflow", kCoordinate, "1e-400", true, "0.00000"},
    {"text with an e", kCoordinate, "hello", true, "0.00000"},
};

// The selection runs from selStart to selEnd, with equal ends for a bare caret. The new positions
// matter when moves is set, and are left at 0 in the other rows.
struct CharCase {
    std::string name;
    NumberFormat format;
    std::string text;
    std::size_t selStart;
    std::size_t selEnd;
    char32_t c;
    bool accept;
    bool moves;
    std::size_t newStart;
    std::size_t newEnd;
};

// A digit is judged against the text as it would be after replacing the selection: "9999" is full,
// but has room once one digit is selected. A sign typed at a caret moves to the front, so the
// answer for "-12.5" selects 0 to 1 to overwrite the old minus, and "12.5" gets the caret at 0. A
// sign over a selection is accepted when the selection starts at 0.
const std::vector<CharCase> kChars{
    {"minus in an unsigned field", kScale, "12", 2, 2, '-', false, false, 0, 0},
    {"plus in an unsigned field", kScale, "12", 2, 2, '+', false, false, 0, 0},
    {"minus goes in front", kCoordinate, "12.5", 4, 4, '-', true, true, 0, 0},
    {"plus replaces the minus", kCoordinate, "-12.5", 5, 5, '+', true, true, 0, 1},
    {"sign over a selection at the start", kCoordinate, "-12.5", 0, 3, '+', true, false, 0, 0},
    {"sign over a selection inside", kCoordinate, "12.5", 1, 2, '-', false, false, 0, 0},
    {"digit in front of a sign", kCoordinate, "-3", 0, 0, '5', false, false, 0, 0},
    {"digit after the sign", kCoordinate, "-3", 1, 1, '5', true, false, 0, 0},
    {"digit over the sign", kCoordinate, "-3", 0, 1, '5', true, false, 0, 0},
    {"fifth integer digit", kCount, "9999", 4, 4, '1', false, false, 0, 0},
    {"digit over a selected digit", kCount, "9999", 0, 1, '1', true, false, 0, 0},
    {"point in an integer field", kCount, "99", 2, 2, '.', false, false, 0, 0},
    {"second point", kScale, "1.5", 3, 3, '.', false, false, 0, 0},
    {"second point after a sign", kCoordinate, "-.5", 3, 3, '.', false, false, 0, 0},
    {"point replacing the point", kScale, "1.5", 1, 2, '.', true, false, 0, 0},
    {"first point", kScale, "1234", 4, 4, '.', true, false, 0, 0},
    {"sixth decimal", kScale, "1.12345", 7, 7, '6', false, false, 0, 0},
    {"fifth decimal", kScale, "1.1234", 6, 6, '5', true, false, 0, 0},
    {"digit making five integer digits", kScale, "1234.5", 0, 0, '1', false, false, 0, 0},
    {"letter", kScale, "1", 1, 1, 'a', false, false, 0, 0},
    {"full-width digit", kScale, "1", 1, 1, U'\uFF11', false, false, 0, 0},
    {"control character of Ctrl+V", kScale, "1", 1, 1, 0x16, false, false, 0, 0},
    {"selection given backwards", kCount, "9999", 4, 0, '1', true, false, 0, 0},
};

void CheckTextRules() {
    for (const FixedCase& c : kFixed)
        EXPECT_EQ(FormatFixed(c.value, c.decimals, c.maxLength), c.text) << c.name;
    for (const ParseCase& c : kParse) {
        // The start value differs from every expected one, so a refused text is seen to set the
        // result to 0 and not to leave it alone.
        double value = -1.0;
        EXPECT_EQ(ParseReal(c.text, value), c.ok) << c.name;
        EXPECT_EQ(value, c.value) << c.name;
    }
    for (const NormalizeCase& c : kNormalize) {
        std::string text = c.text;
        EXPECT_EQ(NormalizeNumberText(c.format, text), c.ok) << c.name;
        // The text after a refusal is not compared, so callers cannot rely on what it holds then.
        if (c.ok) {
            EXPECT_EQ(text, c.result) << c.name;
        }
    }
}

} // namespace

TEST(NumberText, FormatsParsesAndNormalizes) {
    // A failure is reported by the name of its case alone, so names must not repeat within a
    // table.
    ExpectUniqueNames(kFixed);
    ExpectUniqueNames(kParse);
    ExpectUniqueNames(kNormalize);
    CheckTextRules();
}

TEST(NumberText, LargestDoubleIsWrittenInFull) {
    const std::string text = FormatFixed(-DBL_MAX, 2, 400);
    // The parts are the sign, the 309 digits before the point, and the point with two decimals,
    // 313 characters in all. The limit of 400 leaves room for them.
    ASSERT_EQ(text.size(), 1u + 309 + 3);
    EXPECT_EQ(text.substr(0, 17), "-1797693134862315");
    EXPECT_EQ(text.substr(text.size() - 3), ".00");
}

// A large value loaded from a file reaches a field as the data exchange's "%.15g" text; its long fixed
// form must survive every later normalisation (focus loss, the next exchange) and read back as the value.
TEST(NumberText, LongValuesSurviveEveryNormalization) {
    for (const NumberFormat format : {kCoordinate, kMass, kCount})
        for (const double value : {1e29, -1e29, 1.5e34, 1e300, -1.7976931348623e308}) {
            // The mass and count formats take no sign, so the negative values run with the
            // coordinate format alone.
            if (value < 0 && !format.isSigned)
                continue;
            // The longest text here, "-1.7976931348623e+308", has 21 characters. The values have
            // at most 15 significant digits, so this text reads back as the very same double.
            char exchanged[32];
            std::snprintf(exchanged, sizeof exchanged, "%.15g", value);
            SCOPED_TRACE(exchanged);
            std::string text = exchanged;
            ASSERT_TRUE(NormalizeNumberText(format, text));
            double back = 0.0;
            EXPECT_TRUE(ParseReal(text, back));
            EXPECT_EQ(back, value);
            // The second pass gets the long form instead of the exponent text: 1e300 has 301
            // digits before the point, far beyond the 34 characters other text may have. It passes
            // because it already has the field's form, and it must come back unchanged.
            std::string again = text;
            EXPECT_TRUE(NormalizeNumberText(format, again));
            EXPECT_EQ(again, text);
        }
}

TEST(NumberText, DoesNotDependOnTheLocale) {
    const DecimalCommaLocale locale;
    if (locale.Skipped())
        GTEST_SKIP() << "no de_DE.UTF-8 locale";
    // The same tables run again, so a formatter or parser that took its decimal point from the
    // locale would differ here.
    CheckTextRules();
}

TEST(NumberText, TypedCharacters) {
    ExpectUniqueNames(kChars);
    for (const CharCase& c : kChars) {
        const CharDecision d = NumberAcceptChar(c.format, c.text, c.selStart, c.selEnd, c.c);
        EXPECT_EQ(d.accept, c.accept) << c.name;
        EXPECT_EQ(d.moveSelection, c.moves) << c.name;
        // The positions carry no meaning when the selection stays, so they are not compared then.
        if (c.moves) {
            EXPECT_EQ(d.selStart, c.newStart) << c.name;
            EXPECT_EQ(d.selEnd, c.newEnd) << c.name;
        }
    }
}

// The two checks are independent. Syntax looks at the sign, the characters and the number of
// points, limits at the digits on either side of the point. "-5" in an unsigned field fails the
// first and passes the second, and "1.5" in a field without decimals fails both. Formats allowing
// 100 digits show a further cap of 34 digits, in which the sign is not counted. Empty text passes
// both, but a leading blank fails the syntax, although ParseReal accepts it.
TEST(NumberText, SyntaxAndLimits) {
    const struct {
        NumberFormat format;
        const char* text;
        bool syntax;
        bool limits;
    } cases[] = {
        {kCount, "7", true, true},
        {kCount, "-5", false, true},
        {kCoordinate, "-5", true, true},
        {kCoordinate, "+5", true, true},
        {kCoordinate, "5-", false, true},
        {kCoordinate, "--5", false, true},
        {kCount, "abc", false, true},
        {kCount, "1.5", false, false},
        {kScale, "1.5", true, true},
        {kScale, "1.5.5", false, true},
        {kScale, "", true, true},
        {kScale, " 5", false, true},
        {kScale, "1234.12345", true, true},
        {kScale, "12345", true, false},
        {kScale, "1234.123456", true, false},
        {kScale, ".12345", true, true},
        {kScale, ".123456", true, false},
        {kScale, "-1234", false, true},
        {NumberFormat{false, 100, 100}, "1111111111222222222233333333334444", true, true},
        {NumberFormat{false, 100, 100}, "11111111112222222222333333333344444", true, false},
        {NumberFormat{true, 100, 100}, "-1111111111222222222233333333334444", true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CheckNumberSyntax(c.format, c.text), c.syntax) << c.text;
        EXPECT_EQ(CheckNumberLimits(c.format, c.text), c.limits) << c.text;
    }
}

TEST(NumberText, ReadLongReadsLikeAtol) {
    // Reading skips leading blanks and stops at the first character that does not belong to the
    // number, so "- 5" gives 0, as does text without a number. Large values wrap to 32 bits
    // instead of being refused: 4294967295 is 2^32 - 1 and becomes -1, and 2147483648 becomes the
    // smallest LONG.
    const std::pair<const char*, LONG> cases[] = {
        {"  -12abc", -12}, {"+7", 7},   {"abc", 0},         {"12.7", 12},
        {"", 0},           {"- 5", 0},  {"4294967295", -1}, {"2147483648", std::numeric_limits<LONG>::min()},
        {"\t25", 25},      {"0009", 9},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(ReadLong(text), value) << text;
}
