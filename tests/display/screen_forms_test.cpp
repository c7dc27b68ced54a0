// The stored forms of the screen and of the rectangle mapping: the 76-byte archive layout, the text
// form with its labels, round trips, the load order, an empty stored view rectangle and damage.
#include "display/screen.h"
#include "platform/core/archive.h"
#include "platform/core/exceptions.h"
#include "platform/core/file.h"
#include "platform/core/system.h"
#include "tests/model/test_text.h"
#include "tests/support/archive_bytes.h"
#include "tests/support/cp932_text.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The file stays in a local variable because the reader works on it until ReadText returns.
void ReadInto(CKValue& value, const std::string& text) {
    auto file = TextFileOver(text);
    CKTextReader reader(*file);
    value.ReadText(reader);
}

// Copies the bytes instead of casting the pointer, since the doubles start at offsets such as 4
// and 12 that need not be aligned. The caller must leave 8 bytes after the offset; nothing is
// checked here.
double DoubleAt(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
    double d = 0;
    std::memcpy(&d, bytes.data() + offset, 8);
    return d;
}

// Builds the value from its lowest byte up, so the check does not depend on the byte order of the
// host. The shifts are done unsigned because the top byte of a negative number would reach the
// sign bit.
std::int32_t IntAt(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
    std::uint32_t v = 0;
    for (std::size_t b = 0; b < 4; ++b)
        v |= std::uint32_t(bytes[offset + b]) << (8 * b);
    return std::int32_t(v);
}

// A screen whose persisted fields all differ from the defaults and from each other.
CKScreen SampleScreen() {
    CKScreen s;
    s.mode = 7;
    s.screenPosition = 5.5;
    s.eyeDistance = 6.5;
    s.eyeSeparation = 3;
    // This comes last because it also places the eyes, using the separation set above: centre 2
    // plus and minus 1.5 gives 0.5 and 3.5. The view is 400 x 200 with a negative corner, so the
    // forms have to carry signed edges.
    s.SetWorldAndView(CKRealRect(1, 2, 3, 4), RECT{-3, -2, 397, 198});
    return s;
}

// Compares the stored fields and also what is derived from them, the mapping and the eyes, so a
// load that skips the recomputation fails here. Rectangles are compared edge by edge so that a
// failure names the edge.
void ExpectSameScreen(const CKScreen& a, const CKScreen& b) {
    EXPECT_EQ(a.mode, b.mode);
    EXPECT_EQ(a.viewRect, b.viewRect);
    for (auto [x, y] : {std::pair{a.world, b.world}, std::pair{a.mapping.from, b.mapping.from},
                        std::pair{a.mapping.to, b.mapping.to}}) {
        EXPECT_EQ(x.left, y.left);
        EXPECT_EQ(x.top, y.top);
        EXPECT_EQ(x.right, y.right);
        EXPECT_EQ(x.bottom, y.bottom);
    }
    EXPECT_EQ(a.mapping.scale.x, b.mapping.scale.x);
    EXPECT_EQ(a.mapping.scale.y, b.mapping.scale.y);
    EXPECT_EQ(a.screenPosition, b.screenPosition);
    EXPECT_EQ(a.eyeDistance, b.eyeDistance);
    EXPECT_EQ(a.eyeSeparation, b.eyeSeparation);
    EXPECT_EQ(a.leftEye.x, b.leftEye.x);
    EXPECT_EQ(a.rightEye.x, b.rightEye.x);
    EXPECT_EQ(a.leftEye.y, b.leftEye.y);
}

class ScreenForms : public testing::Test {
protected:
    // Screens built in these tests start from the display size, and one test expects the default
    // 1024 x 768 view to survive a load.
    void SetUp() override { ResetSystemValues(); }
};

} // namespace

TEST_F(ScreenForms, ArchiveLayoutIs76Bytes) {
    const auto bytes = Stored(SampleScreen());
    // Mode 4 bytes, world 4 * 8, view 4 * 4 and three doubles 3 * 8 make 4 + 32 + 16 + 24 = 76.
    // The derived mapping and eyes take no space.
    ASSERT_EQ(bytes.size(), 76u);
    EXPECT_EQ(IntAt(bytes, 0), 7);
    EXPECT_EQ(DoubleAt(bytes, 4), 1.0);  // left
    EXPECT_EQ(DoubleAt(bytes, 12), 2.0); // top
    // Bottom is stored before right, unlike the order of the constructor's arguments, so 4 comes
    // ahead of 3.
    EXPECT_EQ(DoubleAt(bytes, 20), 4.0); // bottom
    EXPECT_EQ(DoubleAt(bytes, 28), 3.0); // right
    // The view rectangle as one raw block: left, top, right, bottom, little-endian.
    const std::vector<std::uint8_t> view(bytes.begin() + 36, bytes.begin() + 52);
    // The negative edges are in two's complement: -3 is FFFFFFFD and -2 is FFFFFFFE. The others
    // are 397 = 0x18D and 198 = 0xC6.
    EXPECT_EQ(view, (std::vector<std::uint8_t>{0xFD, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, //
                                               0x8D, 0x01, 0x00, 0x00, 0xC6, 0x00, 0x00, 0x00}));
    EXPECT_EQ(DoubleAt(bytes, 52), 5.5);
    EXPECT_EQ(DoubleAt(bytes, 60), 6.5);
    EXPECT_EQ(DoubleAt(bytes, 68), 3.0);
}

TEST_F(ScreenForms, ArchiveRoundTripRecomputesTheDerivedState) {
    const CKScreen original = SampleScreen();
    CKScreen loaded;
    LoadFrom(Stored(original), loaded);
    ExpectSameScreen(loaded, original);
    // The eyes come from the loaded separation, so the doubles are read before the recomputation.
    EXPECT_EQ(loaded.leftEye.x, 0.5);
    EXPECT_EQ(loaded.rightEye.x, 3.5);
    EXPECT_EQ(Stored(loaded), Stored(original));
}

TEST_F(ScreenForms, TextFormLabelsAndOrder) {
    const std::string text = WrittenText([](CKTextWriter& w) { SampleScreen().WriteText(w); });
    // The written text is CP932 and is converted only for this comparison. Integers are padded to
    // ten places and doubles have five decimals. Negative view edges appear as unsigned numbers,
    // so -3 is 2^32 - 3 = 4294967293.
    EXPECT_EQ(Cp932ToUtf8(text), "\t# ﾓｰﾄﾞ\r\n\t         7\r\n"
                                 "\t# ﾜｰﾙﾄﾞ\r\n"
                                 "\t\t# 左\r\n\t\t1.00000\r\n\t\t# 上\r\n\t\t2.00000\r\n"
                                 "\t\t# 下\r\n\t\t4.00000\r\n\t\t# 右\r\n\t\t3.00000\r\n"
                                 "\t# ﾋﾞｭｰ\r\n"
                                 "\t\t# Left\r\n\t\t4294967293\r\n\t\t# Top\r\n\t\t4294967294\r\n"
                                 "\t\t# Right\r\n\t\t       397\r\n\t\t# Bottom\r\n\t\t       198\r\n"
                                 "\t# ｽｸﾘｰﾝの位置\r\n\t5.50000\r\n"
                                 "\t# 目のｽｸﾘｰﾝからの距離\r\n\t6.50000\r\n"
                                 "\t# 両眼の離れ\r\n\t3.00000\r\n");
    CKScreen read;
    ReadInto(read, text);
    // Equality is exact because the sample's doubles fit in five decimals; a value such as 1/3
    // would not come back unchanged. The unsigned view edges must also read back as -3 and -2.
    ExpectSameScreen(read, SampleScreen());
    EXPECT_EQ(WrittenText([&](CKTextWriter& w) { read.WriteText(w); }), text);
}

TEST_F(ScreenForms, EmptyStoredViewRectKeepsTheCurrentView) {
    CKScreen stored = SampleScreen();
    // Width 0 makes the rectangle empty although it is 490 high. The field is set directly, since
    // the screen's own operations would ignore such a rectangle.
    stored.viewRect = RECT{10, 10, 10, 500};
    const auto bytes = Stored(stored);
    const std::string text = WrittenText([&](CKTextWriter& w) { stored.WriteText(w); });

    for (bool fromText : {false, true}) {
        SCOPED_TRACE(fromText ? "text" : "archive");
        CKScreen s;
        // A size that differs from both the default and the stored view shows that the kept
        // rectangle is the one current before the load.
        s.SetViewSize(400, 200);
        if (fromText)
            ReadInto(s, text);
        else
            LoadFrom(bytes, s);
        EXPECT_EQ(s.viewRect, (RECT{0, 0, 400, 200}));
        EXPECT_EQ(s.mapping.to.right, 400);
        EXPECT_EQ(s.mapping.to.bottom, 200);
        EXPECT_EQ(s.mode, 7);
        EXPECT_EQ(s.world.left, 1);
        EXPECT_EQ(s.world.bottom, 4);
        EXPECT_EQ(s.eyeSeparation, 3);
        // The world is adjusted to the kept 400 x 200 view: width 2, height 1, centred on y = 3.
        EXPECT_EQ(s.mapping.from.top, 2.5);
        EXPECT_EQ(s.mapping.from.bottom, 3.5);
    }
}

// Missing numbers read as 0 and do replace the defaults: the eye distance goes from 10 to 0 and
// the mode becomes AxisX. Only the view survives, because four zeros form an empty rectangle.
TEST_F(ScreenForms, TextWithoutDataReadsZerosAndKeepsTheView) {
    CKScreen s;
    ReadInto(s, "# nothing but a comment\r\n");
    EXPECT_EQ(s.mode, CKScreen::AxisX);
    EXPECT_EQ(s.world.right, 0);
    EXPECT_EQ(s.viewRect, (RECT{0, 0, 1024, 768}));
    EXPECT_EQ(s.eyeDistance, 0);
    EXPECT_EQ(s.eyeSeparation, 0);
}

TEST_F(ScreenForms, TruncatedArchiveThrowsEndOfFile) {
    auto bytes = Stored(SampleScreen());
    // The cuts leave 75, 68, 46 and 1 bytes, so the data ends inside the last double, exactly
    // before it, inside the view block and inside the mode.
    for (std::size_t cut : {1u, 8u, 30u, 75u}) {
        SCOPED_TRACE(cut);
        const std::vector<std::uint8_t> shorter(bytes.begin(), bytes.end() - std::ptrdiff_t(cut));
        CKScreen s;
        try {
            LoadFrom(shorter, s);
            // Reached only if the load returned normally. Any other type of exception passes the
            // handler below and fails the test as well.
            ADD_FAILURE() << "no exception";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.cause, CArchiveException::endOfFile);
        }
    }
}

TEST(RectMappingForms, StoresFromThenToAndRecomputesOnReading) {
    CKRectMapping m;
    m.SetFrom(CKRealRect(-2, -1, 2, 1));
    m.SetTo(CKRealRect(0, 0, 400, 100));
    const auto bytes = Stored(m);
    // Two rectangles of four doubles, 2 * 4 * 8 = 64; the centres and the scale are left out and
    // have to be recomputed on reading.
    ASSERT_EQ(bytes.size(), 64u);
    const double expected[8] = {-2, -1, 1, 2, 0, 0, 100, 400}; // each left, top, bottom, right
    for (std::size_t i = 0; i < 8; ++i)
        EXPECT_EQ(DoubleAt(bytes, i * 8), expected[i]) << i;

    const std::string text = WrittenText([&](CKTextWriter& w) { m.WriteText(w); });
    EXPECT_EQ(Cp932ToUtf8(text), "\t# From\r\n"
                                 "\t\t# 左\r\n\t\t-2.00000\r\n\t\t# 上\r\n\t\t-1.00000\r\n"
                                 "\t\t# 下\r\n\t\t1.00000\r\n\t\t# 右\r\n\t\t2.00000\r\n"
                                 "\t# To\r\n"
                                 "\t\t# 左\r\n\t\t0.00000\r\n\t\t# 上\r\n\t\t0.00000\r\n"
                                 "\t\t# 下\r\n\t\t100.00000\r\n\t\t# 右\r\n\t\t400.00000\r\n");

    for (bool fromText : {false, true}) {
        SCOPED_TRACE(fromText ? "text" : "archive");
        CKRectMapping read;
        if (fromText)
            ReadInto(read, text);
        else
            LoadFrom(bytes, read);
        EXPECT_EQ(read.to.right, 400);
        EXPECT_EQ(read.fromCenter.x, 0);
        EXPECT_EQ(read.toCenter.x, 200);
        EXPECT_EQ(read.toCenter.y, 50);
        // The axes scale independently, 400 / 4 = 100 and 100 / 2 = 50. The aspect adjustment
        // belongs to the screen, not to the mapping.
        EXPECT_EQ(read.scale.x, 100);
        EXPECT_EQ(read.scale.y, 50);
        // Map subtracts the source centre, scales and adds the target centre: (1 - 0) * 100 + 200
        // = 300 and (0.5 - 0) * 50 + 50 = 75.
        const CKVector2 p = read.Map(CKVector2(1, 0.5));
        EXPECT_EQ(p.x, 300);
        EXPECT_EQ(p.y, 75);
    }
}
