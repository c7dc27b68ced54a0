// The option tables: the number readers, the brief number text of the ranges, the layout of the usage
// entries, and a small table parsed in both argument forms.
#include "platform/core/option_table.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

struct Range {
    double min;
    double max;
};

// The initial values double as the defaults in the usage text: 1.5 is printed for the size, while
// the empty optional of the count prints no default.
struct Options {
    double size = 1.5;
    std::optional<unsigned> count;
    bool flag = false;
    std::vector<std::string> rest;
};

// The rows are static because the function returns a reference that has to outlive the call. The
// flag's row has an extra last field, its short form.
const std::vector<OptionRow<Options>>& Rows() {
    static const std::vector<OptionRow<Options>> rows = {
        {"--size", "S", "the size", NumberOption(&Options::size, Range{0.001, 99.5})},
        {"--count", "N", "the count", CountOption(&Options::count, Range{1, 9})},
        {"--flag", "", "a flag", FlagOption(&Options::flag, true), "-f"},
    };
    return rows;
}

// The result is an empty string on success and the error text otherwise. The callback receives the
// arguments that belong to no option and follows the same convention, so its empty string accepts
// them.
std::string Parse(OptionForm form, const std::vector<std::string>& args, Options& options) {
    return ParseOptionTable<Options>(Rows(), form, args, options, [](const std::string& arg, Options& o) {
        o.rest.push_back(arg);
        return std::string();
    });
}

} // namespace

TEST(OptionTable, ReadsDecimalsAsTheFilesDo) {
    // The whole text must be a number. Unlike ParseReal, this reader refuses empty text, and
    // unlike ScanDecimal it refuses "1e" instead of stopping after the 1.
    const struct {
        const char* text;
        bool read;
        double value;
    } cases[] = {
        {"2.5", true, 2.5}, {"+2", true, 2},   {"-0.001", true, -0.001}, {"1e3", true, 1000},
        {"", false, 0},     {"-", false, 0},   {"inf", false, 0},        {"nan", false, 0},
        {"0x10", false, 0}, {"1,5", false, 0}, {"+-1", false, 0},        {"1e", false, 0},
        {"2.5 ", false, 0}, {"--1", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        double value = 0;
        EXPECT_EQ(ReadDecimal(c.text, value), c.read);
        if (c.read) {
            EXPECT_EQ(value, c.value);
        }
    }
    // The first text is 2^64 - 1, the largest value that fits. One more has to be refused and not
    // wrap round to 0.
    std::uint64_t n = 0;
    EXPECT_TRUE(ReadUnsigned("18446744073709551615", n));
    EXPECT_FALSE(ReadUnsigned("18446744073709551616", n));
    EXPECT_FALSE(ReadUnsigned("+1", n));
    EXPECT_FALSE(ReadUnsigned("1.0", n));
}

TEST(OptionTable, WritesBoundsBriefly) {
    // The bounds are written without an exponent and without padding zeros: 0.00001 does not
    // become 1e-05, and twelve significant digits survive.
    EXPECT_EQ(NumberText(0.00001), "0.00001");
    EXPECT_EQ(NumberText(9999999.99999), "9999999.99999");
    EXPECT_EQ(NumberText(-999999.99999), "-999999.99999");
    EXPECT_EQ(NumberText(512), "512");
}

TEST(OptionTable, ParsesBothFormsAndNamesTheBoundsOfARefusal) {
    // Plain arguments may stand before options. After "--" nothing is read as an option, so the
    // second "--size" lands in rest, while the 2 and the 3 are used up as values and do not.
    Options next;
    EXPECT_EQ(
        Parse(OptionForm::NextArgument, {"a", "--size", "2", "-f", "--count", "3", "--", "--size"}, next),
        "");
    EXPECT_EQ(next.size, 2.0);
    EXPECT_EQ(next.count, 3u);
    EXPECT_TRUE(next.flag);
    EXPECT_EQ(next.rest, (std::vector<std::string>{"a", "--size"}));

    Options equals;
    EXPECT_EQ(Parse(OptionForm::AfterEquals, {"--size=0.5", "--flag"}, equals), "");
    EXPECT_EQ(equals.size, 0.5);

    // A message ends with the refused value when there is one, as in ": 100", and stops after the
    // bounds when the value is missing. In the equals form a bare "--size" is a missing value, and
    // "--flag=1" is refused because a flag takes none.
    const struct {
        OptionForm form;
        std::vector<std::string> args;
        const char* error;
    } refused[] = {
        {OptionForm::NextArgument, {"--size", "100"}, "--size takes a number from 0.001 to 99.5: 100"},
        {OptionForm::NextArgument, {"--count"}, "--count takes a whole number from 1 to 9"},
        {OptionForm::NextArgument, {"--other"}, "unknown option --other"},
        {OptionForm::AfterEquals, {"--size"}, "--size takes a number from 0.001 to 99.5"},
        {OptionForm::AfterEquals, {"--flag=1"}, "--flag takes no value"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.error);
        Options options;
        EXPECT_EQ(Parse(c.form, c.args, options), c.error);
    }
}

TEST(OptionTable, UsageGivesTheValuesAndTheDefaults) {
    EXPECT_EQ(OptionUsage(Rows(), OptionForm::NextArgument, Options{}),
              "  --size S               the size (0.001 to 99.5, default 1.5)\n"
              "  --count N              the count (1 to 9)\n"
              "  -f, --flag             a flag\n");
    // Two blanks, the eight characters of "--size=S" and two blanks of padding make the 12
    // compared here.
    EXPECT_EQ(OptionUsage(Rows(), OptionForm::AfterEquals, Options{}).substr(0, 12), "  --size=S  ");
    // Long help wraps at the width of a terminal under the help column; a long name puts it below.
    std::string help;
    // The help has 40 * 5 + 3 = 203 characters. Between column 25 and the width of 96 there is
    // room for 71 of them, so it takes three lines.
    for (int k = 0; k < 40; ++k)
        help += "word ";
    std::istringstream lines(UsageEntry("--x", help + "end", "", "") +
                             UsageEntry("--a-very-long-name VALUE", "h", "", ""));
    std::vector<std::string> got;
    for (std::string line; std::getline(lines, line);)
        got.push_back(line);
    // Three lines come from the wrapped help and two from the long name, which fills 26 columns
    // and so leaves no room for help beside it.
    ASSERT_EQ(got.size(), 5u);
    for (std::size_t k = 0; k < got.size(); ++k) {
        SCOPED_TRACE(got[k]);
        EXPECT_LE(got[k].size(), 96u);
        if (k == 1 || k == 2 || k == 4) {
            EXPECT_EQ(got[k].find_first_not_of(' '), 25u);
        }
    }
    // The last word must not be lost in the wrapping.
    EXPECT_EQ(got[2].substr(got[2].size() - 3), "end");
    EXPECT_EQ(got[3], "  --a-very-long-name VALUE");
}
