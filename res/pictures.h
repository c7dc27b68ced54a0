// Pixel pictures for the tool bar buttons and the icons, kept as text: each row is a string with one
// character per pixel, and a palette maps the characters to colours. '.' is transparent (the button
// face or the desktop shows through); the standard palette holds the sixteen classic colours.
#pragma once

#include "platform/core/types.h"

#include <optional>
#include <span>

namespace res {

struct PaletteEntry {
    char key;
    COLORREF color;
};

struct Picture {
    int width;
    int height;
    std::span<const char* const> rows; // height rows of width characters, top row first
    std::span<const PaletteEntry> palette;
};

constexpr char kTransparentPixel = '.';

// The sixteen classic colours: k black, m maroon, e dark green, o olive, n navy, p purple, t teal,
// s silver, d grey, r red, g green, y yellow, b blue, f fuchsia, c cyan, w white.
inline constexpr PaletteEntry kStandardPalette[] = {
    {'k', RGB(0, 0, 0)},       {'m', RGB(128, 0, 0)},   {'e', RGB(0, 128, 0)},   {'o', RGB(128, 128, 0)},
    {'n', RGB(0, 0, 128)},     {'p', RGB(128, 0, 128)}, {'t', RGB(0, 128, 128)}, {'s', RGB(192, 192, 192)},
    {'d', RGB(128, 128, 128)}, {'r', RGB(255, 0, 0)},   {'g', RGB(0, 255, 0)},   {'y', RGB(255, 255, 0)},
    {'b', RGB(0, 0, 255)},     {'f', RGB(255, 0, 255)}, {'c', RGB(0, 255, 255)}, {'w', RGB(255, 255, 255)},
};

// The colour of the pixel at (x, y), or nothing when it is transparent, outside the picture, or a
// character that the palette does not define.
std::optional<COLORREF> PixelColor(const Picture& picture, int x, int y);

} // namespace res
