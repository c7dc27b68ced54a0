// The pixel look-up of the text pictures.
#include "res/pictures.h"

#include <cstring>

namespace res {

// Checks the coordinates against both the declared size and the rows actually present, then walks
// the palette, where the first matching key wins.
std::optional<COLORREF> PixelColor(const Picture& picture, int x, int y) {
    if (x < 0 || y < 0 || x >= picture.width || y >= picture.height ||
        std::size_t(y) >= picture.rows.size()) {
        return std::nullopt;
    }
    const char* row = picture.rows[std::size_t(y)];
    // A row shorter than the declared width counts as transparent beyond its end.
    if (std::strlen(row) <= std::size_t(x)) {
        return std::nullopt;
    }
    const char key = row[x];
    for (const PaletteEntry& entry : picture.palette) {
        if (entry.key == key && key != kTransparentPixel) {
            return entry.color;
        }
    }
    return std::nullopt;
}

} // namespace res
