// Reads a PNG file's bytes back into pixels through libpng, for the tests of what the program writes:
// width, height and one 0xAARRGGBB word per pixel, top row first (alpha 255 for an opaque picture).
#pragma once

#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

struct PngPixels {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::uint32_t> argb; // empty when the bytes are not a PNG
    std::uint32_t At(std::uint32_t x, std::uint32_t y) const { return argb[y * width + x]; }
    // The colour of a pixel as a COLORREF (0x00BBGGRR).
    std::uint32_t ColorAt(std::uint32_t x, std::uint32_t y) const {
        const std::uint32_t p = At(x, y);
        return ((p >> 16) & 0xFF) | (p & 0xFF00) | ((p & 0xFF) << 16);
    }
};

inline PngPixels DecodePng(const std::string& bytes) {
    PngPixels pixels;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        return pixels;
    image.format = PNG_FORMAT_BGRA; // in memory order B, G, R, A: 0xAARRGGBB words on little-endian
    std::vector<std::uint32_t> words(std::size_t(image.width) * image.height);
    if (!png_image_finish_read(&image, nullptr, words.data(), 0, nullptr)) {
        png_image_free(&image);
        return pixels;
    }
    pixels.width = image.width;
    pixels.height = image.height;
    pixels.argb = std::move(words);
    return pixels;
}
