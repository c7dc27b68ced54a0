// Encodes a CPixelImage as a PNG file (8-bit RGB, no compression: the deflate stream uses stored
// blocks), so pictures can be written without any image library.
#pragma once

#include "platform/core/device_context.h"

#include <cstdint>
#include <vector>

std::vector<std::uint8_t> EncodePng(const CPixelImage& image);
