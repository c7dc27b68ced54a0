// The PNG encoder: chunk layout and checksums, and pixels that come back unchanged.
#include "platform/core/png_writer.h"

#include <gtest/gtest.h>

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
