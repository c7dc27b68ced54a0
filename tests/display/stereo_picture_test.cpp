// The pictures of the viewing modes: the luminance rule at its corners and rounding, the anaglyph's
// channels, the halves of parallel and cross, partial composition, and views of another size.
#include "display/stereo_picture.h"

#include <gtest/gtest.h>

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

// The anaglyph's rule written out: the luminance Y = (299 R + 587 G + 114 B + 500) div 1000 of the
// left pixel in red, of the right one in green and blue.
int Luminance(COLORREF color) {
    return (299 * GetRValue(color) + 587 * GetGValue(color) + 114 * GetBValue(color) + 500) / 1000;
}

COLORREF AnaglyphPixel(COLORREF left, COLORREF right) {
    return RGB(Luminance(left), Luminance(right), Luminance(right));
}

// The anaglyph picture of two one-pixel views.
COLORREF Composed(COLORREF left, COLORREF right) {
    return StereoPicture(CPixelImage(1, 1, left), CPixelImage(1, 1, right), StereoMode::Anaglyph)
        .GetPixel(0, 0);
}

TEST(StereoPicture, LuminanceRoundsHalvesUp) {
    const struct {
        COLORREF color;
        int y;
    } cases[] = {
        {RGB(0, 0, 0), 0},      {RGB(255, 255, 255), 255}, {RGB(255, 0, 0), 76}, // 76.245
        {RGB(0, 255, 0), 150},  {RGB(0, 0, 255), 29},                            // 149.685, 29.07
        {RGB(1, 1, 0), 1},                                                       // 0.886
        {RGB(0, 0, 4), 0},                                                       // 0.456
        {RGB(0, 0, 5), 1},                                                       // 0.570
        {RGB(100, 0, 10), 31},                                                   // 29.9 + 1.14 = 31.04
        {RGB(128, 64, 32), 79}, // 38.272 + 37.568 + 3.648 = 79.488
        {RGB(129, 64, 32), 80}, // 79.787
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Luminance(c.color), c.y) << std::hex << c.color;
        EXPECT_EQ(Composed(c.color, RGB(0, 0, 0)), RGB(c.y, 0, 0)) << std::hex << c.color;
    }
    // Exactly one half rounds up: 114 * 250 = 28500 gives 29.
    EXPECT_EQ(Composed(RGB(0, 0, 250), RGB(0, 0, 250)), RGB(29, 29, 29));
}

TEST(StereoPicture, AnaglyphTakesRedFromTheLeftAndCyanFromTheRight) {
    EXPECT_EQ(Composed(RGB(255, 255, 255), RGB(0, 0, 0)), RGB(255, 0, 0));
    EXPECT_EQ(Composed(RGB(0, 0, 0), RGB(255, 255, 255)), RGB(0, 255, 255));
    EXPECT_EQ(Composed(RGB(0, 255, 0), RGB(255, 0, 0)), RGB(150, 76, 76));

    const CPixelImage left = Pattern(7, 5, 1);
    const CPixelImage right = Pattern(7, 5, 2);
    const CPixelImage picture = StereoPicture(left, right, StereoMode::Anaglyph);
    ASSERT_EQ(picture.Width(), 7);
    ASSERT_EQ(picture.Height(), 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) {
            const COLORREF p = picture.GetPixel(x, y);
            EXPECT_EQ(GetRValue(p), Luminance(left.GetPixel(x, y)));
            EXPECT_EQ(GetGValue(p), Luminance(right.GetPixel(x, y)));
            EXPECT_EQ(GetBValue(p), Luminance(right.GetPixel(x, y)));
        }
}

TEST(StereoPicture, ParallelAndCrossPutTheViewsSideBySide) {
    const CPixelImage left = Pattern(4, 3, 1);
    const CPixelImage right = Pattern(4, 3, 9);
    const struct {
        StereoMode mode;
        const CPixelImage* first;
        const CPixelImage* second;
    } cases[] = {{StereoMode::Parallel, &left, &right}, {StereoMode::Cross, &right, &left}};
    for (const auto& c : cases) {
        const CPixelImage picture = StereoPicture(left, right, c.mode);
        ASSERT_EQ(picture.Width(), 8);
        ASSERT_EQ(picture.Height(), 3);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x) {
                EXPECT_EQ(picture.GetPixel(x, y), c.first->GetPixel(x, y)) << StereoModeName(c.mode);
                EXPECT_EQ(picture.GetPixel(x + 4, y), c.second->GetPixel(x, y)) << StereoModeName(c.mode);
            }
    }
}

TEST(StereoPicture, ComposesOnlyTheAreaAndReadsBlackOutsideTheViews) {
    const CPixelImage left = Pattern(6, 4, 1);
    const CPixelImage right = Pattern(3, 2, 2); // smaller, as while a window is being resized
    const COLORREF untouched = RGB(1, 2, 3);
    CPixelImage out(6, 4, untouched);
    ComposeAnaglyph(left, right, RECT{2, 1, 99, 3}, out);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) {
            const bool inside = x >= 2 && y >= 1 && y < 3;
            const COLORREF expected = !inside ? untouched
                                      : x < 3 && y < 2
                                          ? AnaglyphPixel(left.GetPixel(x, y), right.GetPixel(x, y))
                                          : AnaglyphPixel(left.GetPixel(x, y), RGB(0, 0, 0));
            EXPECT_EQ(out.GetPixel(x, y), expected) << x << "," << y;
        }
    // A cross picture of views of different sizes stays inside the picture.
    const CPixelImage crossed = StereoPicture(right, left, StereoMode::Cross);
    EXPECT_EQ(crossed.Width(), 6);
    EXPECT_EQ(crossed.GetPixel(0, 0), left.GetPixel(0, 0));
}

TEST(StereoPicture, NamesReadBackAndNothingElseNamesAMode) {
    for (StereoMode mode :
         {StereoMode::Parallel, StereoMode::Cross, StereoMode::Anaglyph, StereoMode::HalfSideBySide,
          StereoMode::HalfOverUnder, StereoMode::Dubois, StereoMode::ParallelEyes})
        EXPECT_EQ(StereoModeNamed(StereoModeName(mode)), mode);
    for (const char* other : {"", "Cross", "anaglyph ", "side", "parallel\n"})
        EXPECT_EQ(StereoModeNamed(other), std::nullopt) << other;
}

} // namespace
