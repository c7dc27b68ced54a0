// The text data file: exact bytes written, the reading rules, label emission and locale independence.
#include "model/text_file.h"
#include "test_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

// Reads in binary mode, so CR LF pairs reach the comparisons unchanged.
std::string FileContents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

// Five decimals are rounded, not cut off: 0.000005 becomes 0.00001 while 0.000004 becomes 0.00000.
// Large values never switch to an exponent, and negative zero keeps its sign.
TEST(TextFile, RealFormat) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{1, "1.00000"},        {-2.5, "-2.50000"},       {999999.99999, "999999.99999"},
                 {0.000004, "0.00000"}, {0.000005, "0.00001"},    {1e20, "100000000000000000000.00000"},
                 {-0.0, "-0.00000"},    {123.456789, "123.45679"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatReal(c.value, 5), c.text);
    }
}

// The root writes its label and comments without a tab, and each level of Child adds one tab. The
// source label is UTF-8, but the expected bytes are its Shift_JIS form, two bytes per character.
TEST(TextFile, WritesLinesWithTabsAndCrLf) {
    const std::string text = WrittenText(
        [](CKTextWriter& root) {
            root.WriteComment("Text File for K Ver.1.0.");
            CKTextWriter child = root.Child("個数");
            child.WriteUnsigned(2);
            // Wraps to 4294967295, whose ten digits fill the whole field; the 2 before it is
            // padded with nine spaces to the same width.
            child.WriteUnsigned(std::uint32_t(-1));
            child.Child("flag").WriteBool(true);
            child.Child("label with trailing spaces   ").WriteBool(false);
        },
        "K Data Text");
    EXPECT_EQ(text, "# K Data Text\r\n"
                    "# Text File for K Ver.1.0.\r\n"
                    "\t# \x8C\xC2\x90\x94\r\n"
                    "\t         2\r\n"
                    "\t4294967295\r\n"
                    "\t\t# flag\r\n\t\tTrue\r\n"
                    "\t\t# label with trailing spaces\r\n\t\tFalse\r\n");
}

// A writer holds its label back until it writes or gets a child of its own. Making "silent"
// therefore puts out "parent", and making "second" must not repeat it, while "silent" never
// appears because nothing is written through it.
TEST(TextFile, LabelsAreEmittedOnceWhenTheFirstChildIsMade) {
    const std::string text = WrittenText([](CKTextWriter& root) {
        CKTextWriter parent = root.Child("parent");
        { CKTextWriter silent = parent.Child("silent"); } // emits "parent" but writes nothing itself
        parent.Child("second").WriteReal(1);
        CKTextWriter unnamed = root.Child("");
        unnamed.WriteReal(2);
        unnamed.WriteComment("note");
    });
    EXPECT_EQ(text, "\t# parent\r\n\t\t# second\r\n\t\t1.00000\r\n\t2.00000\r\n\t# note\r\n");
}

// Each read takes the next data line, so the expectations must stay in the order of the text.
// Blank lines, a lone '#', and a '#' followed by a space or a letter are passed over.
TEST(TextFile, DataLineRules) {
    auto file = TextFileOver("   \r\n"
                             "\t\r\n"
                             "#\r\n"
                             "  # a comment\r\n"
                             "#x\r\n"
                             "##7\r\n"
                             "  \t  3.5   \r\n"
                             "True   \r\n"
                             "TRUE\r\n"
                             "true\r\n"
                             "-12abc\r\n"
                             "4294967296\r\n"
                             "abc\r\n"
                             "4294967295\n"
                             "last without line end");
    EXPECT_EQ(file->ReadReal(), 0.0); // "##7" is data; the conversion stops at '#'
    EXPECT_EQ(file->ReadReal(), 3.5);
    // Trailing spaces do not matter here, but case does: the next two lines, "TRUE" and "true",
    // both read as false.
    EXPECT_TRUE(file->ReadBool());
    EXPECT_FALSE(file->ReadBool());
    EXPECT_FALSE(file->ReadBool());
    EXPECT_EQ(file->ReadLong(), -12);
    // 4294967296 is 2^32 and wraps to 0; the 0 after it comes from "abc", which has no digits.
    EXPECT_EQ(file->ReadLong(), 0);
    EXPECT_EQ(file->ReadLong(), 0);
    // 4294967295 wraps to -1, and this line ends in LF alone, which is accepted as well as CR LF.
    EXPECT_EQ(file->ReadLong(), -1);
    std::string line;
    ASSERT_TRUE(file->NextDataLine(line));
    EXPECT_EQ(line, "last without line end");
    // The text is used up by now: further reads give zero or false instead of failing.
    EXPECT_EQ(file->ReadReal(), 0.0);
    EXPECT_EQ(file->ReadLong(), 0);
    EXPECT_FALSE(file->ReadBool());
}

// The longest decimal prefix counts. An exponent without digits is dropped, so "1e+" is 1; "0x1A"
// stops at the x and gives 0; "1,5" stops at the comma and gives 1. Words such as "inf" are no
// numbers and give 0.
TEST(TextFile, RealParsingTakesOnlyDecimalText) {
    const struct {
        const char* text;
        double value;
    } cases[] = {{"1.5", 1.5}, {"+2", 2}, {"-0.25e2", -25}, {"1e", 1},   {"1e+", 1},
                 {".5", 0.5},  {"5.", 5}, {"inf", 0},       {"-nan", 0}, {"0x1A", 0},
                 {"1,5", 1},   {"", 0},   {"-", 0},         {"  7x", 7}, {"1e-400", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseRealPrefix(c.text), c.value);
    }
    // Overflow gives infinity, whereas the underflow of "1e-400" in the table gives 0.
    EXPECT_EQ(ParseRealPrefix("1e999"), std::numeric_limits<double>::infinity());
}

// Values are kept modulo 2^32 and then read as signed: 99999999999 − 23·4294967296 = 1215752191,
// which is below 2^31 and stays positive, while 2147483648 is exactly 2^31 and becomes INT32_MIN.
TEST(TextFile, LongParsingWrapsModulo32Bits) {
    const struct {
        const char* text;
        std::int32_t value;
    } cases[] = {{"-12abc", -12},    {"4294967296", 0},         {"abc", 0},   {"+7", 7},
                 {"4294967294", -2}, {"2147483648", INT32_MIN}, {"  -1", -1}, {"99999999999", 1215752191}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseLongPrefix(c.text), c.value);
    }
}

TEST(TextFile, SmallValuesAreLostThroughTheText) {
    const std::string text = WrittenText([](CKTextWriter& w) { w.WriteReal(0.000004); });
    auto file = TextFileOver(text);
    EXPECT_EQ(file->ReadReal(), 0.0);
}

TEST(TextFile, BytesDoNotDependOnTheLocale) {
    // Must be set before setlocale, which looks in this folder for the locale.
    setenv("LOCPATH", KOVI_TEST_LOCPATH, 1);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "no decimal-comma locale could be generated";
    char probe[16];
    // Formatted while the locale is active, to prove below that the decimal comma was really in
    // force; otherwise the test could pass without testing anything.
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    const std::string text = WrittenText([](CKTextWriter& w) { w.WriteReal(-2.5); });
    auto file = TextFileOver("3.25\r\n");
    const double read = file->ReadReal();
    // The locale belongs to the whole process, so it is put back before the checks and before
    // other tests run.
    std::setlocale(LC_ALL, "C");
    EXPECT_STREQ(probe, "1,5"); // the C library itself does follow the locale
    EXPECT_EQ(text, "-2.50000\r\n");
    EXPECT_EQ(read, 3.25);
}

TEST(TextFile, WritingReplacesTheTargetOnlyOnClose) {
    // The process id keeps test runs at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("kovi-text-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const auto path = (dir / "data.Txt").string();
    // The unnamed stream is destroyed at the end of this statement, so the old contents are on
    // disk before the writer opens the path.
    std::ofstream(path) << "old contents";
    {
        CKTextFile file(path, CKTextFile::writing);
        ASSERT_TRUE(file.IsOpen());
        file.WriteLine("abandoned");
        // Destroyed without Close(): the write is abandoned and the old file stays.
    }
    EXPECT_EQ(FileContents(path), "old contents");
    {
        CKTextFile file(path, CKTextFile::writing);
        file.WriteLine("new");
        file.Close();
    }
    EXPECT_EQ(FileContents(path), "new\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1); // no temporary left
    std::filesystem::remove_all(dir);

    // The folder was just removed, so neither path can be opened; the constructor reports this
    // through IsOpen.
    CKTextFile missing((dir / "nowhere" / "x.Txt").string(), CKTextFile::writing);
    EXPECT_FALSE(missing.IsOpen());
    CKTextFile unreadable((dir / "none.Txt").string(), CKTextFile::reading);
    EXPECT_FALSE(unreadable.IsOpen());
}
