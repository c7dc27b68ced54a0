// kovi_icon_tool: draws one of the program's icons (the 32 x 32 pixel art of res/icons.cpp) as a PNG
// of a given size or as an SVG, for the hicolor icon theme that `cmake --install` fills. It runs at
// build time, so the installed icons always show the same pictures as the program's windows.
//
//   kovi_icon_tool application|document <size> <file.png>
//   kovi_icon_tool application|document svg <file.svg>
//
// Scaling is by area: every output pixel takes the pixels of the art it covers, weighted by the area
// covered, averaged with premultiplied alpha. Sizes that are whole multiples of the art repeat each
// pixel unchanged (nearest neighbour); 16, 22, 24 and 48 blend where a pixel edge falls inside an
// output pixel, which keeps the outline, the colours and the transparent corners where they were.
#include "platform/core/png_writer.h"
#include "res/icons.h"
#include "res/resource_ids.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The picture scaled to size x size, as 0xAARRGGBB words, top row first.
std::vector<std::uint32_t> ScalePicture(const res::Picture& picture, int size) {
    // In units of 1 / (width * size) of the picture's width, an output pixel is `width` long and a
    // picture pixel `size` long; likewise for the height.
    const auto overlap = [](int outIndex, int outLength, int inIndex, int inLength) {
        const long lo = std::max<long>(long(outIndex) * outLength, long(inIndex) * inLength);
        const long hi = std::min<long>(long(outIndex + 1) * outLength, long(inIndex + 1) * inLength);
        return hi > lo ? std::uint64_t(hi - lo) : std::uint64_t(0);
    };
    const int w = picture.width;
    const int h = picture.height;
    const std::uint64_t area = std::uint64_t(w) * std::uint64_t(h);
    std::vector<std::uint32_t> argb;
    argb.reserve(std::size_t(size) * std::size_t(size));
    for (int oy = 0; oy < size; ++oy) {
        for (int ox = 0; ox < size; ++ox) {
            std::uint64_t covered = 0; // area of the opaque picture pixels under this output pixel
            std::uint64_t red = 0, green = 0, blue = 0;
            // Only the picture pixels that can touch this output pixel.
            for (int y = oy * h / size; y <= std::min(h - 1, ((oy + 1) * h - 1) / size); ++y) {
                for (int x = ox * w / size; x <= std::min(w - 1, ((ox + 1) * w - 1) / size); ++x) {
                    if (const std::optional<COLORREF> color = res::PixelColor(picture, x, y)) {
                        const std::uint64_t weight = overlap(ox, w, x, size) * overlap(oy, h, y, size);
                        covered += weight;
                        red += weight * GetRValue(*color);
                        green += weight * GetGValue(*color);
                        blue += weight * GetBValue(*color);
                    }
                }
            }
            const auto divide = [](std::uint64_t n, std::uint64_t d) { return d ? (n + d / 2) / d : 0; };
            argb.push_back(std::uint32_t(divide(255 * covered, area) << 24 | divide(red, covered) << 16 |
                                         divide(green, covered) << 8 | divide(blue, covered)));
        }
    }
    return argb;
}

// The picture as an SVG of one rectangle per run of equal pixels in a row, on a width x height grid.
std::string PictureSvg(const res::Picture& picture) {
    std::ostringstream svg;
    svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << picture.width << "\" height=\""
        << picture.height << "\" viewBox=\"0 0 " << picture.width << ' ' << picture.height
        << "\" shape-rendering=\"crispEdges\">\n";
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width;) {
            const std::optional<COLORREF> color = res::PixelColor(picture, x, y);
            int end = x + 1;
            while (end < picture.width && res::PixelColor(picture, end, y) == color)
                ++end;
            if (color) {
                char fill[8];
                std::snprintf(fill, sizeof fill, "#%02x%02x%02x", GetRValue(*color), GetGValue(*color),
                              GetBValue(*color));
                svg << "<rect x=\"" << x << "\" y=\"" << y << "\" width=\"" << end - x
                    << "\" height=\"1\" fill=\"" << fill << "\"/>\n";
            }
            x = end;
        }
    }
    svg << "</svg>\n";
    return svg.str();
}

int Usage() {
    std::fputs("usage: kovi_icon_tool application|document <size>|svg <file>\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4)
        return Usage();
    const std::string_view kind = argv[1];
    const std::string_view form = argv[2];
    const char* path = argv[3];
    const res::Picture* picture = kind == "application" ? res::FindIcon(res::IDR_MAINFRAME)
                                  : kind == "document"  ? res::FindIcon(res::IDR_KOVITYPE)
                                                        : nullptr;
    if (!picture)
        return Usage();
    std::string bytes;
    if (form == "svg") {
        bytes = PictureSvg(*picture);
    } else {
        int size = 0;
        std::istringstream in{std::string(form)};
        if (!(in >> size) || !in.eof() || size < 1 || size > 1024)
            return Usage();
        const std::vector<std::uint8_t> png = EncodePngRgba(size, size, ScalePicture(*picture, size));
        bytes.assign(png.begin(), png.end());
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "kovi_icon_tool: cannot write %s\n", path);
        return 1;
    }
    return 0;
}
