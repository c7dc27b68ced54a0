// The archive's byte layout, its buffering across block boundaries and its end-of-file error.
#include "platform/core/archive.h"
#include "platform/core/exceptions.h"
#include "platform/core/file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// The callback is a plain function pointer, so the lambdas passed here cannot capture and must
// build their values inside. Close comes before Data is read, because bytes still in the archive's
// buffer have not reached the memory file until then.
std::vector<std::uint8_t> Stored(void (*write)(CArchive&), std::size_t bufferSize = 4096) {
    CMemFile file;
    CArchive ar(&file, CArchive::store, bufferSize);
    write(ar);
    ar.Close();
    return file.Data();
}

} // namespace

TEST(Archive, StoresLittleEndianFields) {
    const auto bytes = Stored(
        [](CArchive& ar) { ar << std::int32_t(-2) << std::uint32_t(0x01020304) << std::uint8_t(7) << 1.0; });
    // The fields follow one another without padding: 4 + 4 + 1 + 8 = 17 bytes. -2 is 0xFFFFFFFE in
    // two's complement, so FE comes first; 1.0 is the IEEE 754 pattern 0x3FF0000000000000, so its
    // two non-zero bytes come last.
    const std::vector<std::uint8_t> expected{0xFE, 0xFF, 0xFF, 0xFF, 0x04, 0x03, 0x02, 0x01, 0x07,
                                             0,    0,    0,    0,    0,    0,    0xF0, 0x3F};
    EXPECT_EQ(bytes, expected);
}

TEST(Archive, RoundTripsAcrossSmallBuffers) {
    const auto bytes = Stored(
        [](CArchive& ar) {
            for (int i = 0; i < 100; ++i)
                ar << double(i) * 0.25 << std::int32_t(i);
        },
        5);
    // One round stores 8 + 4 = 12 bytes, and 100 rounds make 1200. With a buffer of 5 bytes no
    // double fits whole, so a value must be split over several blocks.
    ASSERT_EQ(bytes.size(), 1200u);
    CMemFile file(bytes);
    // Loading with 7 bytes puts the block boundaries elsewhere than storing with 5 did, so the two
    // sizes must not matter to the data. Multiples of 0.25 are exact in binary, which allows the
    // comparison with EXPECT_EQ.
    CArchive ar(&file, CArchive::load, 7);
    for (int i = 0; i < 100; ++i) {
        double d = 0;
        std::int32_t n = 0;
        ar >> d >> n;
        EXPECT_EQ(d, double(i) * 0.25);
        EXPECT_EQ(n, i);
    }
}

TEST(Archive, ThrowsEndOfFileWhenDataRunsOut) {
    CMemFile file(std::vector<std::uint8_t>{1, 2, 3});
    CArchive ar(&file, CArchive::load);
    std::uint8_t b = 0;
    ar >> b;
    EXPECT_EQ(b, 1);
    // Two bytes are left and the integer needs four.
    std::int32_t n = 0;
    try {
        ar >> n;
        FAIL() << "no exception";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.cause, CArchiveException::endOfFile);
    }
    // The archive must go on throwing after a failed read. Sixteen bytes exceed the whole file, so
    // this holds however many bytes the failed read used up.
    char block[16];
    EXPECT_THROW(ar.Read(block, sizeof block), CArchiveException);
}

TEST(Archive, ReadsLinesWithEitherLineEnd) {
    const std::string text = "one\r\ntwo\n\nlast";
    CMemFile file(std::vector<std::uint8_t>(text.begin(), text.end()));
    // With blocks of three bytes, "one" fills the first and its CR LF starts the next. The limit
    // of 4 used below is just the length of "last".
    CArchive ar(&file, CArchive::load, 3);
    std::string line;
    std::vector<std::string> lines;
    while (ar.ReadString(line, 4))
        lines.push_back(line);
    // An empty line is still a line and does not end the loop, and the last line counts without a
    // line end.
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "", "last"}));
}

TEST(Archive, ALineBeyondTheLimitIsInvalidData) {
    const struct {
        const char* name;
        std::string text;
        bool fits;
    } cases[] = {
        {"at the limit, CR LF", "abcd\r\n", true},
        {"at the limit, last line", "abcd", true},
        {"one byte more", "abcde\n", false},
        {"one byte more, last line", "abcde", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CMemFile file(std::vector<std::uint8_t>(c.text.begin(), c.text.end()));
        // In "abcd\r\n" the CR is the fifth byte and starts the third block of two. It must not
        // count towards the limit of 4.
        CArchive ar(&file, CArchive::load, 2);
        std::string line;
        if (c.fits) {
            EXPECT_TRUE(ar.ReadString(line, 4));
            EXPECT_EQ(line, "abcd");
        } else {
            try {
                ar.ReadString(line, 4);
                ADD_FAILURE() << "a long line was read";
            } catch (const CArchiveException& e) {
                EXPECT_EQ(e.cause, CArchiveException::badIndex);
            }
        }
    }
}
