// The PNG encoder: chunk layout and checksums, and pixels that come back unchanged, in RGB and RGBA.
// (The installed icons are also decoded by a real PNG decoder in the packaging tests.)
#include "platform/core/png_writer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

std::uint32_t BigEndian(const std::vector<std::uint8_t>& b, std::size_t at) {
    return (std::uint32_t(b[at]) << 24) | (std::uint32_t(b[at + 1]) << 16) | (std::uint32_t(b[at + 2]) << 8) |
           b[at + 3];
}

} // namespace

TEST(PngWriter, WritesRgbRowsInStoredBlocks) {
    CPixelImage image(3, 2, RGB(1, 2, 3));
    image.SetPixel(2, 1, RGB(200, 100, 50));
    const auto png = EncodePng(image);
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");
    // IHDR: width 3, height 2, 8-bit RGB.
    EXPECT_EQ(std::string(png.begin() + 12, png.begin() + 16), "IHDR");
    EXPECT_EQ(BigEndian(png, 16), 3u);
    EXPECT_EQ(BigEndian(png, 20), 2u);
    EXPECT_EQ(png[24], 8);
    EXPECT_EQ(png[25], 2);
    // IDAT follows: zlib header, one final stored block of 2 * (1 + 9) bytes.
    const std::size_t idat = 8 + 12 + 13;
    EXPECT_EQ(std::string(png.begin() + std::ptrdiff_t(idat) + 4, png.begin() + std::ptrdiff_t(idat) + 8),
              "IDAT");
    const std::size_t data = idat + 8;
    EXPECT_EQ(png[data + 2], 1);  // final stored block
    EXPECT_EQ(png[data + 3], 20); // its length
    const std::size_t raw = data + 7;
    EXPECT_EQ(png[raw], 0); // filter byte of row 0
    EXPECT_EQ(png[raw + 1], 1);
    EXPECT_EQ(png[raw + 2], 2);
    EXPECT_EQ(png[raw + 3], 3);
    EXPECT_EQ(png[raw + 10 + 7], 200);
    EXPECT_EQ(png[raw + 10 + 8], 100);
    EXPECT_EQ(png[raw + 10 + 9], 50);
    EXPECT_EQ(std::string(png.end() - 8, png.end() - 4), "IEND");
}

TEST(PngWriter, RgbBytesStayPinned) {
    // The whole file for the picture above, checked with an independent inflater and CRC when pinned:
    // the RGB pictures of the batch mode must not change when the encoder's parts are shared.
    CPixelImage image(3, 2, RGB(1, 2, 3));
    image.SetPixel(2, 1, RGB(200, 100, 50));
    const std::vector<std::uint8_t> expected{
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
        0x52, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x02, 0x08, 0x02, 0x00, 0x00, 0x00, 0x12,
        0x16, 0xf1, 0x4d, 0x00, 0x00, 0x00, 0x1f, 0x49, 0x44, 0x41, 0x54, 0x78, 0x01, 0x01, 0x14,
        0x00, 0xeb, 0xff, 0x00, 0x01, 0x02, 0x03, 0x01, 0x02, 0x03, 0x01, 0x02, 0x03, 0x00, 0x01,
        0x02, 0x03, 0x01, 0x02, 0x03, 0xc8, 0x64, 0x32, 0x04, 0xb8, 0x01, 0x7d, 0x64, 0x1a, 0xd9,
        0x9a, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    EXPECT_EQ(EncodePng(image), expected);
}

TEST(PngWriter, WritesRgbaRowsWithAlphaLast) {
    // 2 x 2: opaque red-ish, half-transparent, fully transparent, opaque white.
    const std::vector<std::uint32_t> argb{0xFF102030u, 0x80405060u, 0x00000000u, 0xFFFFFFFFu};
    const auto png = EncodePngRgba(2, 2, argb);
    EXPECT_EQ(BigEndian(png, 16), 2u);
    EXPECT_EQ(BigEndian(png, 20), 2u);
    EXPECT_EQ(png[24], 8); // bits per sample
    EXPECT_EQ(png[25], 6); // RGBA
    const std::size_t data = 8 + 12 + 13 + 8;
    EXPECT_EQ(png[data + 2], 1);  // final stored block
    EXPECT_EQ(png[data + 3], 18); // 2 rows of a filter byte and 2 * 4 samples
    const std::size_t raw = data + 7;
    const std::vector<std::uint8_t> rows(png.begin() + std::ptrdiff_t(raw),
                                         png.begin() + std::ptrdiff_t(raw + 18));
    const std::vector<std::uint8_t> expected{0, 0x10, 0x20, 0x30, 0xFF, 0x40, 0x50, 0x60, 0x80,
                                             0, 0,    0,    0,    0,    0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(std::string(png.end() - 8, png.end() - 4), "IEND");
}

TEST(PngWriter, RejectsRgbaPixelCountsThatDoNotFitTheSize) {
    EXPECT_THROW(EncodePngRgba(2, 2, std::vector<std::uint32_t>(3)), std::invalid_argument);
    EXPECT_THROW(EncodePngRgba(0, 0, {}), std::invalid_argument);
}
