// The dot primitives: colour blending, the four pixels of a dot with their weights and order, the
// block painting, the erasing of every move, and positions that leave no mark without overflowing.
#include "display/dot_drawing.h"
#include "recording_dc.h"
#include "tests/support/named_cases.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0); // the image before drawing, to see background pixels
// A white dot over black with background weight 0.25 gives 255 * 0.75 = 191.25 in each channel,
// which rounds to 191.
constexpr COLORREF kGrey = RGB(191, 191, 191);

// The three channels are equal, so one byte states the blend of black and white that a pixel
// should hold.
COLORREF Grey(BYTE v) {
    return RGB(v, v, v);
}

// Pixels of `image` that differ from `fill`, in raster order.
std::vector<PaintedPixel> Changed(const CPixelImage& image, COLORREF fill) {
    // A pixel painted in the fill colour can't be told from an untouched one. To see the
    // background pixel of a dot, the image must start in a third colour. Starting in the
    // background colour instead leaves only the dot's own pixels in the list.
    std::vector<PaintedPixel> out;
    // Rows go on the outside so that the result has the same order as the expected lists, which
    // are compared element by element.
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            if (image.GetPixel(x, y) != fill)
                out.push_back({x, y, image.GetPixel(x, y)});
    return out;
}

} // namespace

// The weight w is the share of the second colour: each channel is a * (1 - w) + b * w, rounded to
// the nearest integer. Black toward white at 0.25 gives 63.75, hence 64. A NaN weight has to end
// as the second colour, just as weight 1 does.
TEST(DotDrawing, BlendColor) {
    const struct {
        const char* name;
        COLORREF a, b;
        double w;
        COLORREF expected;
    } cases[] = {
        {"white toward black", kWhite, kBlack, 0.25, kGrey},
        {"black toward white", kBlack, kWhite, 0.25, Grey(64)},
        {"weight 0 is the dot colour", RGB(10, 20, 30), RGB(200, 100, 0), 0, RGB(10, 20, 30)},
        {"weight 1 is the background", RGB(10, 20, 30), RGB(200, 100, 0), 1, RGB(200, 100, 0)},
        // Red rises (57.5), green falls (152.5), blue rises exactly; halves round up either way.
        {"channels apart", RGB(10, 200, 0), RGB(200, 10, 100), 0.25, RGB(58, 153, 25)},
        {"high byte is dropped", 0xFF000000 | kWhite, 0xAB000000, 0, kWhite},
        {"weights outside [0, 1] saturate", RGB(0, 255, 100), RGB(255, 0, 100), 2, RGB(255, 0, 100)},
        {"negative weight saturates", RGB(0, 255, 100), RGB(255, 0, 100), -1, RGB(0, 255, 100)},
        {"NaN weight", kWhite, kBlack, NAN, kBlack},
    };
    ExpectUniqueNames(cases);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BlendColor(c.a, c.b, c.w), c.expected);
    }
}

// At a whole position both fractions are 0, so the background's entire weight falls on the
// lower-right pixel and the other three take the pure dot colour. The green start makes that white
// pixel show up in the list.
TEST(DotDrawing, DotOnAPixelIsThreeFullPixels) {
    CPixelImage image(32, 32, kGreen);
    CImageDC dc(image);
    EXPECT_EQ(DrawDot(dc, CKVector2(10.0, 20.0), kBlack, kWhite), (POINT{10, 20}));
    EXPECT_EQ(
        Changed(image, kGreen),
        (std::vector<PaintedPixel>{{10, 20, kBlack}, {11, 20, kBlack}, {10, 21, kBlack}, {11, 21, kWhite}}));
}

// With fractions fx and fy, the background's weights are fx * fy at the upper left, (1 - fx) * fy
// at the upper right, fx * (1 - fy) at the lower left and (1 - fx) * (1 - fy) at the lower right.
// A white dot on black makes each grey 255 * (1 - weight): in "quarters" the upper right is 255 *
// 0.4375 = 111.56, so 112.
TEST(DotDrawing, DotPixelsInOrderWithTheirWeights) {
    const struct {
        const char* name;
        CKVector2 p;
        POINT at;
        std::vector<PaintedPixel> pixels;
    } cases[] = {
        {"half way",
         {10.5, 20.5},
         {10, 20},
         {{10, 20, kGrey}, {11, 20, kGrey}, {10, 21, kGrey}, {11, 21, kGrey}}},
        // fx 0.25, fy 0.75: background weights 0.1875, 0.5625, 0.0625, 0.1875 of the diagonal pixel.
        {"quarters",
         {10.25, 20.75},
         {10, 20},
         {{10, 20, Grey(207)}, {11, 20, Grey(112)}, {10, 21, Grey(239)}, {11, 21, Grey(207)}}},
        {"negative positions floor",
         {-0.5, -1.0},
         {-1, -1},
         {{-1, -1, Grey(255)}, {0, -1, Grey(255)}, {-1, 0, Grey(128)}, {0, 0, Grey(128)}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorder keeps the calls in order and accepts coordinates such as -1, which lie
        // outside an image.
        RecordingDC dc;
        EXPECT_EQ(DrawDot(dc, c.p, kWhite, kBlack), c.at);
        EXPECT_EQ(dc.pixels, c.pixels);
    }
}

// A dot needs the column and row after its floored position, so the floor may be at most INT_MAX -
// 1. INT_MAX - 0.5 floors to INT_MAX - 1 and still fits, while INT_MAX itself would need a column
// past the range. At the other end INT_MIN fits, but INT_MIN - 0.5 floors below it.
TEST(DotDrawing, PositionsOutsideThe32BitRangeLeaveNoMark) {
    const double kMax = 2147483647.0;
    const double kMin = -2147483648.0;
    const struct {
        const char* name;
        CKVector2 p;
        bool marks;
    } cases[] = {
        {"far point", {1e100, 1e100}, false},
        {"far point mapped", {1e100 * 512 + 512, 1e100 * 512 + 384}, false},
        {"NaN x", {NAN, 0}, false},
        {"NaN y", {0, NAN}, false},
        {"infinite", {INFINITY, 0}, false},
        {"minus infinite", {0, -INFINITY}, false},
        {"x at INT_MAX", {kMax, 0}, false},
        {"y at INT_MAX", {0, kMax}, false},
        {"x just below INT_MAX", {kMax - 0.5, 0}, true},
        {"y just below INT_MAX", {0, kMax - 0.5}, true},
        {"x at INT_MIN", {kMin, 0}, true},
        {"x below INT_MIN", {kMin - 0.5, 0}, false},
        {"y below INT_MIN", {0, kMin - 1}, false},
    };
    ExpectUniqueNames(cases);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingDC dc;
        const POINT at = DrawDot(dc, c.p, kWhite, kBlack);
        if (c.marks) {
            // Converting to LONG is defined only when the floored value fits, so this is computed
            // just for the cases that leave a mark.
            EXPECT_EQ(at.x, LONG(std::floor(c.p.x)));
            EXPECT_EQ(at.y, LONG(std::floor(c.p.y)));
            EXPECT_EQ(dc.pixels.size(), 4u);
        } else {
            EXPECT_EQ(at, (POINT{kNoPoint, 0}));
            EXPECT_TRUE(dc.pixels.empty());
        }
    }
}

// The no-mark value sits in x, and y is then ignored. A row at INT_MAX has no successor, so only
// its two upper pixels are painted, even though DrawDot itself refuses such a position.
TEST(DotDrawing, PaintBlock) {
    const COLORREF c = RGB(1, 2, 3);
    const struct {
        const char* name;
        POINT at;
        std::vector<PaintedPixel> pixels;
    } cases[] = {
        {"in order", {5, 7}, {{5, 7, c}, {6, 7, c}, {5, 8, c}, {6, 8, c}}},
        {"nothing drawn", {kNoPoint, 3}, {}},
        {"last column",
         {INT_MAX - 1, 0},
         {{INT_MAX - 1, 0, c}, {INT_MAX, 0, c}, {INT_MAX - 1, 1, c}, {INT_MAX, 1, c}}},
        {"last row drops the row beyond", {0, INT_MAX}, {{0, INT_MAX, c}, {1, INT_MAX, c}}},
        {"first column and row",
         {INT_MIN, INT_MIN},
         {{INT_MIN, INT_MIN, c},
          {INT_MIN + 1, INT_MIN, c},
          {INT_MIN, INT_MIN + 1, c},
          {INT_MIN + 1, INT_MIN + 1, c}}},
    };
    for (const auto& c0 : cases) {
        SCOPED_TRACE(c0.name);
        RecordingDC dc;
        PaintBlock(dc, c0.at, c);
        EXPECT_EQ(dc.pixels, c0.pixels);
        // The block must go out as single pixels, with no fill call.
        EXPECT_EQ(dc.fills, 0);
    }
}

// Pixels that the old and new blocks share must not be touched, because the new dot is already
// there. For a move of (+1, +1) the new block starts at (11, 21), which is the old block's
// lower-right pixel, so the other three are painted.
TEST(DotDrawing, EraseUncoveredPaintsWhatTheNewBlockLeaves) {
    const COLORREF bg = RGB(9, 8, 7);
    // Pixels as offsets from the old block's upper-left pixel (10, 20).
    const struct {
        const char* name;
        POINT newPoint;
        std::vector<POINT> painted;
    } cases[] = {
        {"(0, -1)", {10, 19}, {{0, 1}, {1, 1}}},
        {"(0, +1)", {10, 21}, {{0, 0}, {1, 0}}},
        {"(-1, 0)", {9, 20}, {{1, 0}, {1, 1}}},
        {"(+1, 0)", {11, 20}, {{0, 0}, {0, 1}}},
        {"(-1, -1)", {9, 19}, {{1, 0}, {0, 1}, {1, 1}}},
        {"(-1, +1)", {9, 21}, {{0, 0}, {1, 0}, {1, 1}}},
        {"(+1, -1)", {11, 19}, {{0, 0}, {0, 1}, {1, 1}}},
        {"(+1, +1)", {11, 21}, {{0, 0}, {1, 0}, {0, 1}}},
        {"same place", {10, 20}, {}},
        {"two to the right", {12, 20}, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
        {"far away", {-500, 900}, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
        {"new position leaves no mark", {kNoPoint, 20}, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
    };
    ExpectUniqueNames(cases);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingDC dc;
        EraseUncovered(dc, POINT{10, 20}, c.newPoint, bg);
        std::vector<PaintedPixel> expected;
        for (const POINT& d : c.painted)
            expected.push_back({10 + d.x, 20 + d.y, bg});
        EXPECT_EQ(dc.pixels, expected);
    }
}

// Blocks at opposite ends of the range must not pass for neighbours. From row INT_MIN to row
// INT_MAX, a 32-bit difference that wrapped would come out as -1, a single step up, and the old
// upper row would stay unpainted.
TEST(DotDrawing, EraseUncoveredNearTheIntegerLimits) {
    const COLORREF bg = RGB(9, 8, 7);
    const struct {
        const char* name;
        POINT oldPoint, newPoint;
        std::vector<PaintedPixel> pixels;
    } cases[] = {
        {"nothing drawn before", {kNoPoint, 0}, {10, 20}, {}},
        {"nothing drawn before or now", {kNoPoint, 0}, {kNoPoint, 0}, {}},
        {"from the last column to the first",
         {INT_MAX - 1, 0},
         {INT_MIN, 0},
         {{INT_MAX - 1, 0, bg}, {INT_MAX, 0, bg}, {INT_MAX - 1, 1, bg}, {INT_MAX, 1, bg}}},
        {"from the first row to the last",
         {0, INT_MIN},
         {0, INT_MAX},
         {{0, INT_MIN, bg}, {1, INT_MIN, bg}, {0, INT_MIN + 1, bg}, {1, INT_MIN + 1, bg}}},
        {"last row, one step left", {5, INT_MAX}, {4, INT_MAX}, {{6, INT_MAX, bg}}},
        {"last column to no mark",
         {INT_MAX - 1, 3},
         {kNoPoint, 0},
         {{INT_MAX - 1, 3, bg}, {INT_MAX, 3, bg}, {INT_MAX - 1, 4, bg}, {INT_MAX, 4, bg}}},
    };
    ExpectUniqueNames(cases);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingDC dc;
        EraseUncovered(dc, c.oldPoint, c.newPoint, bg);
        EXPECT_EQ(dc.pixels, c.pixels);
    }
}

// Starting from white, which is also the background, both erased pixels and the dot's background
// pixel drop out of the list, so any trail left behind would show.
TEST(DotDrawing, MovingOnePixelRightLeavesOnlyTheNewDot) {
    CPixelImage image(32, 32, kWhite);
    CImageDC dc(image);
    POINT last = DrawDot(dc, CKVector2(10.0, 20.0), kBlack, kWhite);
    for (int step = 1; step <= 3; ++step) {
        const POINT next = DrawDot(dc, CKVector2(10.0 + step, 20.0), kBlack, kWhite);
        // The erase comes after the new dot is drawn and clears only what that dot doesn't cover.
        // In the first step it clears column 10, while column 11 already belongs to the new dot.
        EraseUncovered(dc, last, next, kWhite);
        last = next;
    }
    EXPECT_EQ(Changed(image, kWhite),
              (std::vector<PaintedPixel>{{13, 20, kBlack}, {14, 20, kBlack}, {13, 21, kBlack}}));

    // A move to no mark erases the whole dot.
    EraseUncovered(dc, last, DrawDot(dc, CKVector2(1e100, 1e100), kBlack, kWhite), kWhite);
    // The refused position draws nothing and returns the no-mark point, so the old block counts as
    // wholly uncovered and all four pixels are painted white.
    EXPECT_TRUE(Changed(image, kWhite).empty());
}
