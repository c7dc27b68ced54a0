// Encodes pictures as compressed PNG files through libpng: 8-bit RGB from a CPixelImage, or 8-bit
// RGBA from ARGB words (the icons, whose corners are transparent).
#pragma once

#include "platform/core/device_context.h"

#include <cstdint>
#include <vector>

// Small: the smallest file of the library's usual effort; Fast: about twice as fast, for pictures made
// in numbers (the frames of a run), whose size may then be larger or smaller.
enum class PngCompression { Small, Fast };

// Throws std::bad_alloc when libpng cannot get its memory, std::runtime_error for any other failure.
std::vector<std::uint8_t> EncodePng(const CPixelImage& image,
                                    PngCompression compression = PngCompression::Small);

// `argb` holds width * height pixels, top row first, each 0xAARRGGBB (alpha 0 transparent, 255
// opaque; the colour is not premultiplied). Throws std::invalid_argument when the picture is empty or
// the pixel count is not width * height.
std::vector<std::uint8_t> EncodePngRgba(int width, int height, const std::vector<std::uint32_t>& argb);
