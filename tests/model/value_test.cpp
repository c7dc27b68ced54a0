// The value classes: defaults, arithmetic rules, range check and both stored forms.
#include "model/real_rect.h"
#include "model/vector.h"
#include "platform/core/archive.h"
#include "platform/core/file.h"
#include "test_text.h"
#include "tests/support/archive_bytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// T needs a default constructor; its default values are then replaced by the load.
template <typename T> T Loaded(const Bytes& bytes) {
    T value;
    LoadFrom(bytes, value);
    return value;
}

// Copies the bytes in the machine's own order, without alignment demands on the source; a
// remainder shorter than 8 bytes is left out.
std::vector<double> AsDoubles(const std::vector<std::uint8_t>& bytes) {
    std::vector<double> out(bytes.size() / 8);
    std::memcpy(out.data(), bytes.data(), out.size() * 8);
    return out;
}

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

} // namespace

TEST(Values, Defaults) {
    EXPECT_EQ(CKReal().value, 1.0);
    const CKVector3 v;
    EXPECT_EQ(v.x, 0.0);
    EXPECT_EQ(v.y, 0.0);
    EXPECT_EQ(v.z, 0.0);
    EXPECT_EQ(Cube(CKReal(3.0)).value, 27.0);
}

// A divisor of zero or NaN gives ±1e100 for each component instead of infinity or NaN. Only a
// numerator below zero takes the minus sign, so 0 and NaN both give +1e100.
TEST(Values, GuardedDivision) {
    const struct {
        const char* name;
        CKVector3 v;
        double divisor;
        CKVector3 expected;
    } cases[] = {
        {"plain", {3, -2, 0}, 2.0, {1.5, -1, 0}},
        {"by zero", {3, -2, 0}, 0.0, {1e100, -1e100, 1e100}},
        {"by NaN", {-1, kNaN, 5}, kNaN, {-1e100, 1e100, 1e100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CKVector3 r = c.v / CKReal(c.divisor);
        EXPECT_EQ(r.x, c.expected.x);
        EXPECT_EQ(r.y, c.expected.y);
        EXPECT_EQ(r.z, c.expected.z);
    }
}

// The limit of 1000000 is itself out of range, on either side, and one bad component is enough to
// fail the vector. NaN must fail too, although comparisons with it are false.
TEST(Values, RangeCheck) {
    EXPECT_TRUE(IsInRange({999999.99999, -999999.99999, 0}));
    for (double bad : {1000000.0, -1000000.0, kInf, -kInf, kNaN}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(IsInRange({0, 0, bad}));
        EXPECT_FALSE(IsInRange({bad, 0, 0}));
    }
}

// The constructor takes right before bottom, but both stored forms put bottom first, so (1, 2, 3,
// 4) is stored as 1, 2, 4, 3. Four different values make a swap on either side visible.
TEST(Values, RectStoresLeftTopBottomRight) {
    const CKRealRect rect(1, 2, 3, 4);
    const auto bytes = Stored(rect);
    EXPECT_EQ(AsDoubles(bytes), (std::vector<double>{1, 2, 4, 3}));
    const auto back = Loaded<CKRealRect>(bytes);
    EXPECT_EQ(back.left, 1);
    EXPECT_EQ(back.top, 2);
    EXPECT_EQ(back.right, 3);
    EXPECT_EQ(back.bottom, 4);

    const std::string text = WrittenText([&](CKTextWriter& w) { rect.WriteText(w); });
    EXPECT_EQ(text, "\t# \x8D\xB6\r\n\t1.00000\r\n"   // 左
                    "\t# \x8F\xE3\r\n\t2.00000\r\n"   // 上
                    "\t# \x89\xBA\r\n\t4.00000\r\n"   // 下
                    "\t# \x89\x45\r\n\t3.00000\r\n"); // 右
    auto file = TextFileOver(text);
    CKTextReader reader(*file);
    CKRealRect read;
    read.ReadText(reader);
    EXPECT_EQ(read.left, 1);
    EXPECT_EQ(read.top, 2);
    EXPECT_EQ(read.right, 3);
    EXPECT_EQ(read.bottom, 4);
}

TEST(Values, VectorReadPastTheEndIsZero) {
    auto file = TextFileOver("# only a comment\r\n");
    CKTextReader reader(*file);
    // Starts away from zero, so the checks show that the read overwrites the components and does
    // not just leave them alone.
    CKVector3 v(5, 6, 7);
    v.ReadText(reader);
    EXPECT_EQ(v.x, 0.0);
    EXPECT_EQ(v.y, 0.0);
    EXPECT_EQ(v.z, 0.0);
}

// The text holds unsigned numbers: -1 goes out as 4294967295 and wraps back to -1 when read, so
// the round trip is exact.
TEST(Values, IntRectTextFormWrapsNegatives) {
    const RECT r{-1, 2, 1024, 768};
    const std::string text = WrittenText([&](CKTextWriter& w) { WriteIntRect(w, r); });
    EXPECT_EQ(text, "\t# Left\r\n\t4294967295\r\n\t# Top\r\n\t         2\r\n"
                    "\t# Right\r\n\t      1024\r\n\t# Bottom\r\n\t       768\r\n");
    auto file = TextFileOver(text);
    CKTextReader reader(*file);
    RECT back;
    ReadIntRect(reader, back);
    EXPECT_EQ(back, r);
}
