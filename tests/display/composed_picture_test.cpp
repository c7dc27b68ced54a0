// The one-picture formats: the half formats' averaging, odd sizes and halves, the dubois matrices at
// their corners and rounding, the areas a change touches, and the pointer's place in the left view.
#include "display/composed_picture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A view whose every pixel differs from its neighbours and from the other eye's view.
CPixelImage Pattern(int width, int height, int seed) {
    CPixelImage image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.SetPixel(x, y,
                           RGB(BYTE(x * 37 + seed), BYTE(y * 53 + seed * 3), BYTE((x ^ y) * 11 + seed)));
    return image;
}

// Each channel of a and b, (a + b + 1) div 2.
COLORREF Average(COLORREF a, COLORREF b) {
    return RGB((GetRValue(a) + GetRValue(b) + 1) / 2, (GetGValue(a) + GetGValue(b) + 1) / 2,
               (GetBValue(a) + GetBValue(b) + 1) / 2);
}

// The half format's pixel at (x, y) of a W x H picture, from the rule.
COLORREF ExpectedHalf(StereoMode mode, const CPixelImage& left, const CPixelImage& right, int x, int y) {
    const bool sideBySide = mode == StereoMode::HalfSideBySide;
    const int half = (sideBySide ? left.Width() : left.Height()) / 2;
    const int along = sideBySide ? x : y;
    if (along >= 2 * half)
        return RGB(0, 0, 0);
    const CPixelImage& view = along < half ? left : right;
    const int source = 2 * (along % half);
    return sideBySide ? Average(view.GetPixel(source, y), view.GetPixel(source + 1, y))
                      : Average(view.GetPixel(x, source), view.GetPixel(x, source + 1));
}

TEST(ComposedPicture, HalfFormatsAveragePairsOfColumnsOrRowsLeftEyeFirst) {
    for (StereoMode mode : {StereoMode::HalfSideBySide, StereoMode::HalfOverUnder})
        for (const auto& [width, height] : {std::pair{8, 6}, std::pair{7, 5}, std::pair{1, 1}}) {
            const CPixelImage left = Pattern(width, height, 1);
            const CPixelImage right = Pattern(width, height, 77);
            const CPixelImage picture = StereoPicture(left, right, mode);
            ASSERT_EQ(picture.Width(), width);
            ASSERT_EQ(picture.Height(), height);
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    ASSERT_EQ(picture.GetPixel(x, y), ExpectedHalf(mode, left, right, x, y))
                        << StereoModeName(mode) << " " << width << "x" << height << " at " << x << "," << y;
        }
    // Halves round up in each channel, without carrying into the next.
    CPixelImage pair(2, 1);
    pair.SetPixel(0, 0, RGB(0, 254, 255));
    pair.SetPixel(1, 0, RGB(1, 255, 0));
    EXPECT_EQ(StereoPicture(pair, pair, StereoMode::HalfSideBySide).GetPixel(0, 0), RGB(1, 255, 128));
}

TEST(ComposedPicture, DuboisMixesBothViewsRoundsAndClamps) {
    const struct {
        COLORREF left, right, shown;
    } cases[] = {
        {RGB(255, 255, 255), RGB(0, 0, 0), RGB(255, 0, 0)},   // red clamped from 268, the rest from below 0
        {RGB(0, 0, 0), RGB(255, 255, 255), RGB(0, 255, 255)}, // cyan
        {RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255)},
        {RGB(0, 0, 0), RGB(0, 0, 0), RGB(0, 0, 0)},
        {RGB(100, 50, 20), RGB(10, 200, 30), RGB(63, 146, 11)}, // 63.21, 146.46, 10.52
        {RGB(1, 0, 0), RGB(0, 0, 0), RGB(0, 0, 0)},             // 0.437 rounds down
        {RGB(2, 0, 0), RGB(0, 0, 0), RGB(1, 0, 0)},             // 0.874 rounds up
        {RGB(0, 0, 0), RGB(0, 0, 205), RGB(0, 2, 253)},         // 252.97
    };
    for (const auto& c : cases)
        EXPECT_EQ(DuboisPixel(c.left, c.right), c.shown) << std::hex << c.left << " " << c.right;

    const CPixelImage left = Pattern(9, 4, 3);
    const CPixelImage right = Pattern(9, 4, 40);
    const CPixelImage picture = StereoPicture(left, right, StereoMode::Dubois);
    ASSERT_EQ(picture.Width(), 9);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 9; ++x)
            ASSERT_EQ(picture.GetPixel(x, y), DuboisPixel(left.GetPixel(x, y), right.GetPixel(x, y))) << x;
}

// A change of one pixel of either view changes the picture only inside the area ComposedAreaOf
// gives, and composing that area alone brings an old picture up to date.
TEST(ComposedPicture, AChangedViewPixelTouchesOnlyItsComposedArea) {
    const int width = 7;
    const int height = 5;
    for (StereoMode mode :
         {StereoMode::Anaglyph, StereoMode::Dubois, StereoMode::HalfSideBySide, StereoMode::HalfOverUnder})
        for (Eye eye : {Eye::Left, Eye::Right})
            for (const auto& [x, y] : {std::pair{0, 0}, std::pair{3, 2}, std::pair{6, 4}, std::pair{5, 1}}) {
                CPixelImage views[2] = {Pattern(width, height, 5), Pattern(width, height, 60)};
                CPixelImage picture = StereoPicture(views[0], views[1], mode);
                CPixelImage& changed = views[eye == Eye::Right ? 1 : 0];
                changed.SetPixel(x, y, changed.GetPixel(x, y) ^ 0xFFFFFF);
                const CPixelImage expected = StereoPicture(views[0], views[1], mode);
                const RECT area = ComposedAreaOf(mode, eye, RECT{x, y, x + 1, y + 1}, width, height);
                ComposeArea(mode, views[0], views[1], area, picture);
                const std::string what = std::string(StereoModeName(mode)) +
                                         (eye == Eye::Left ? " left " : " right ") + std::to_string(x) + "," +
                                         std::to_string(y);
                int changedPixels = 0;
                for (int py = 0; py < height; ++py)
                    for (int px = 0; px < width; ++px) {
                        ASSERT_EQ(picture.GetPixel(px, py), expected.GetPixel(px, py)) << what;
                        changedPixels +=
                            px >= area.left && px < area.right && py >= area.top && py < area.bottom;
                    }
                // The odd size's last column or row is dropped by its half format: nothing to compose.
                const bool dropped = (mode == StereoMode::HalfSideBySide && x == width - 1) ||
                                     (mode == StereoMode::HalfOverUnder && y == height - 1);
                EXPECT_EQ(changedPixels, dropped ? 0 : 1) << what;
            }
}

TEST(ComposedPicture, ThePointerMapsOntoTheLeftView) {
    const struct {
        StereoMode mode;
        POINT point, left;
    } cases[] = {
        {StereoMode::Anaglyph, {5, 3}, {5, 3}},       {StereoMode::Dubois, {6, 4}, {6, 4}},
        {StereoMode::HalfSideBySide, {1, 3}, {2, 3}}, {StereoMode::HalfSideBySide, {4, 3}, {2, 3}},
        {StereoMode::HalfSideBySide, {6, 2}, {4, 2}}, // the dropped last column: the right half's last
        {StereoMode::HalfOverUnder, {5, 1}, {5, 2}},  {StereoMode::HalfOverUnder, {5, 3}, {5, 2}},
    };
    for (const auto& c : cases) {
        const POINT left = LeftViewPointOf(c.mode, c.point, 7, 5);
        EXPECT_EQ(left.x, c.left.x) << StereoModeName(c.mode) << " " << c.point.x << "," << c.point.y;
        EXPECT_EQ(left.y, c.left.y) << StereoModeName(c.mode) << " " << c.point.x << "," << c.point.y;
    }
}

} // namespace
