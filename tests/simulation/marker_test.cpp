// The marker: its defaults, its stored forms (the colour only), and moving its dot in a view with
// and without a trail.
#include "simulation/marker.h"
#include "system_colors.h"
#include "tests/model/test_text.h"
#include "tests/support/archive_bytes.h"

#include <gtest/gtest.h>

namespace {

// Tests a marker in two settings: its defaults and stored forms, and its dot drawn into a small
// image. The drawing tests call Plot or MoveTo, then compare the remembered upper-left pixel and a
// text picture of the whole view. The marker's last point links successive calls, because MoveTo
// uses it to find the old dot that has to be erased. A kNoPoint x in it means that nothing is
// drawn.
class Marker : public WithSystemColors {};

// An 8 x 8 view on a white background, and a black marker.
class MarkerInView : public ::testing::Test {
protected:
    static constexpr COLORREF kBackground = RGB(255, 255, 255);
    static constexpr COLORREF kDot = RGB(0, 0, 0);

    // Sets the colour explicitly, so the pictures do not depend on the system's button text
    // colour.
    MarkerInView() { marker.color = kDot; }

    // The view as rows of '#' (dot colour), '.' (background) and '?' (anything else).
    std::string Picture() const {
        std::string rows;
        for (int y = 0; y < image.Height(); ++y) {
            for (int x = 0; x < image.Width(); ++x) {
                const COLORREF c = image.GetPixel(x, y);
                // Any third colour becomes '?', so a pixel drawn or erased in a wrong colour
                // cannot pass for dot or background.
                rows += c == kDot ? '#' : c == kBackground ? '.' : '?';
            }
            rows += '\n';
        }
        return rows;
    }

    // The image must be declared before the device context, since members are constructed in this
    // order and the context is built on the image.
    CPixelImage image{8, 8, kBackground};
    CImageDC dc{image};
    CKMarker marker;
};

} // namespace

TEST_F(Marker, DefaultsReadTheButtonTextColourWhenMade) {
    // Made before the colour changes. It must keep the old colour, which shows that the colour is
    // read once at construction.
    const CKMarker first;
    SetSysColor(COLOR_BTNTEXT, RGB(1, 2, 3));
    const CKMarker second;
    EXPECT_EQ(first.color, kButtonText);
    EXPECT_EQ(second.color, RGB(1, 2, 3));
    EXPECT_EQ(first.lastPoint, (POINT{kNoPoint, 0}));
    EXPECT_FALSE(first.trail);
}

TEST_F(Marker, StoredFormsHoldTheColourOnly) {
    CKMarker marker;
    marker.color = RGB(255, 255, 255);
    marker.trail = true;
    marker.lastPoint = {3, 4};
    EXPECT_EQ(Stored(marker), (Bytes{0xFF, 0xFF, 0xFF, 0}));
    EXPECT_EQ(WrittenText([&](CKTextWriter& w) { marker.WriteText(w); }), "\t# Color\r\n\t  16777215\r\n");

    CKMarker loaded;
    loaded.trail = true;
    loaded.lastPoint = {5, 6};
    // Loads only a colour, so the trail and last point set above must survive.
    LoadFrom(Bytes{1, 2, 3, 0}, loaded);
    EXPECT_EQ(loaded.color, RGB(1, 2, 3));
    EXPECT_TRUE(loaded.trail);
    EXPECT_EQ(loaded.lastPoint, (POINT{5, 6}));
}

TEST_F(MarkerInView, PlotDrawsAndRemembersTheDot) {
    // The position becomes the dot's upper-left pixel. The dot covers three pixels: here (2,3),
    // (3,3) and (2,4).
    marker.Plot(dc, {2.0, 3.0}, kBackground);
    EXPECT_EQ(marker.lastPoint, (POINT{2, 3}));
    EXPECT_EQ(Picture(), "........\n"
                         "........\n"
                         "........\n"
                         "..##....\n"
                         "..#.....\n"
                         "........\n"
                         "........\n"
                         "........\n");
}

TEST_F(MarkerInView, MoveWithoutTrailErasesTheUncoveredOldPixels) {
    marker.Plot(dc, {1.0, 1.0}, kBackground);
    // The old dot covers (1,1), (2,1) and (1,2), the new one (2,1), (3,1) and (2,2). Pixel (2,1)
    // belongs to both and must stay drawn, while (1,1) and (1,2) return to the background.
    marker.MoveTo(dc, {2.0, 1.0}, kBackground); // overlapping: the old left column goes
    EXPECT_EQ(marker.lastPoint, (POINT{2, 1}));
    marker.MoveTo(dc, {5.0, 5.0}, kBackground); // apart: the whole old block goes
    EXPECT_EQ(marker.lastPoint, (POINT{5, 5}));
    EXPECT_EQ(Picture(), "........\n"
                         "........\n"
                         "........\n"
                         "........\n"
                         "........\n"
                         ".....##.\n"
                         ".....#..\n"
                         "........\n");
}

TEST_F(MarkerInView, MoveWithTrailKeepsTheOldDot) {
    // The trail must be set before the move, which then leaves the old pixels alone.
    marker.trail = true;
    marker.Plot(dc, {1.0, 1.0}, kBackground);
    marker.MoveTo(dc, {5.0, 5.0}, kBackground);
    EXPECT_EQ(marker.lastPoint, (POINT{5, 5}));
    EXPECT_EQ(Picture(), "........\n"
                         ".##.....\n"
                         ".#......\n"
                         "........\n"
                         "........\n"
                         ".....##.\n"
                         ".....#..\n"
                         "........\n");
}

TEST_F(MarkerInView, MoveOutOfThePixelRangeErasesTheDotAndDrawsNothing) {
    // With no earlier dot there is nothing to erase, and the move just draws.
    marker.MoveTo(dc, {1.0, 1.0}, kBackground); // from nothing drawn
    EXPECT_EQ(marker.lastPoint, (POINT{1, 1}));
    // The value is far beyond any pixel coordinate. The old dot is still erased, and the marker
    // goes back to having nothing drawn.
    marker.MoveTo(dc, {1e100, 1e100}, kBackground);
    // Only x is compared, as it alone carries the mark for no point.
    EXPECT_EQ(marker.lastPoint.x, kNoPoint);
    std::string blank;
    for (int y = 0; y < 8; ++y)
        blank += "........\n";
    EXPECT_EQ(Picture(), blank);
}
