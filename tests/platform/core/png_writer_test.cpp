// The PNG encoder: pictures that come back pixel for pixel through a decoder, in RGB and RGBA, and
// compression that keeps a picture of a few dots small.
#include "platform/core/png_writer.h"

#include "tests/support/png_pixels.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

std::string Bytes(const std::vector<std::uint8_t>& png) {
    return std::string(png.begin(), png.end());
}

} // namespace

TEST(PngWriter, RgbPixelsComeBackUnchanged) {
    CPixelImage image(5, 3, RGB(1, 2, 3));
    image.SetPixel(4, 2, RGB(200, 100, 50));
    image.SetPixel(0, 1, RGB(255, 255, 255));
    for (const PngCompression compression : {PngCompression::Small, PngCompression::Fast}) {
        SCOPED_TRACE(compression == PngCompression::Fast ? "fast" : "small");
        const PngPixels back = DecodePng(Bytes(EncodePng(image, compression)));
        ASSERT_EQ(back.width, 5u);
        ASSERT_EQ(back.height, 3u);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x)
                EXPECT_EQ(back.At(std::uint32_t(x), std::uint32_t(y)), 0xFF000000u | image.Bits()[y * 5 + x])
                    << x << "," << y;
        EXPECT_EQ(back.ColorAt(4, 2), RGB(200, 100, 50));
    }
}

TEST(PngWriter, RgbaPixelsComeBackWithTheirAlpha) {
    // 2 x 2: opaque, half-transparent, fully transparent, opaque white.
    const std::vector<std::uint32_t> argb{0xFF102030u, 0x80405060u, 0x00000000u, 0xFFFFFFFFu};
    const PngPixels back = DecodePng(Bytes(EncodePngRgba(2, 2, argb)));
    ASSERT_EQ(back.width, 2u);
    EXPECT_EQ(back.argb, argb);
}

TEST(PngWriter, CompressesAPictureOfAFewDots) {
    CPixelImage image(1024, 384, RGB(255, 255, 255));
    for (int i = 0; i < 30; ++i)
        image.SetPixel(31 * i + 7, 11 * i + 5, RGB(i * 8, 0, 255 - i * 8));
    const auto png = EncodePng(image);
    EXPECT_LT(png.size(), 10000u); // stored, it would be more than 1.1 MB
    EXPECT_EQ(DecodePng(Bytes(png)).ColorAt(31 * 3 + 7, 11 * 3 + 5), RGB(24, 0, 231));
}

TEST(PngWriter, RefusesAnEmptyOrMismatchedRgbaPicture) {
    EXPECT_THROW(EncodePngRgba(2, 2, std::vector<std::uint32_t>(3)), std::invalid_argument);
    EXPECT_THROW(EncodePngRgba(0, 0, {}), std::invalid_argument);
}
