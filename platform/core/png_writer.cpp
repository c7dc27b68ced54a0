// The PNG encoder: the samples of each colour type laid out in rows, compressed into a PNG in memory
// by libpng's simplified interface.
#include "platform/core/png_writer.h"

#include <png.h>

#include <stdexcept>
#include <string>

namespace {

// Encodes rows of 8-bit samples (3 per pixel for RGB, 4 for RGBA) into a PNG.
std::vector<std::uint8_t> EncodeSamples(int width, int height, png_uint_32 format,
                                        const std::vector<std::uint8_t>& samples,
                                        PngCompression compression) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = format;
    image.flags = compression == PngCompression::Fast ? PNG_IMAGE_FLAG_FAST : 0;
    // Room for the largest PNG these samples can give, so that one pass compresses them.
    std::vector<std::uint8_t> png(PNG_IMAGE_PNG_SIZE_MAX(image));
    png_alloc_size_t size = png.size();
    if (png_image_write_to_memory(&image, png.data(), &size, 0, samples.data(), 0, nullptr)) {
        png.resize(size);
        png.shrink_to_fit();
        return png;
    }
    const std::string message = image.message;
    png_image_free(&image);
    if (message.find("memory") != std::string::npos)
        throw std::bad_alloc();
    throw std::runtime_error("PNG encoding failed: " + message);
}

} // namespace

std::vector<std::uint8_t> EncodePng(const CPixelImage& image, PngCompression compression) {
    const int w = image.Width();
    const int h = image.Height();
    std::vector<std::uint8_t> samples;
    samples.reserve(std::size_t(h) * std::size_t(w) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const COLORREF c = image.GetPixel(x, y);
            samples.insert(samples.end(), {GetRValue(c), GetGValue(c), GetBValue(c)});
        }
    return EncodeSamples(w, h, PNG_FORMAT_RGB, samples, compression);
}

std::vector<std::uint8_t> EncodePngRgba(int width, int height, const std::vector<std::uint32_t>& argb) {
    if (width <= 0 || height <= 0 || argb.size() != std::size_t(width) * std::size_t(height))
        throw std::invalid_argument("EncodePngRgba: empty picture, or pixel count not width * height");
    std::vector<std::uint8_t> samples;
    samples.reserve(argb.size() * 4);
    for (const std::uint32_t p : argb)
        samples.insert(samples.end(),
                       {std::uint8_t(p >> 16), std::uint8_t(p >> 8), std::uint8_t(p), std::uint8_t(p >> 24)});
    return EncodeSamples(width, height, PNG_FORMAT_RGBA, samples, PngCompression::Small);
}
