// The dot primitives. Pixel coordinates stay within 32 bits: a dot is drawn only when its whole
// 2 x 2 block is representable (so ix + 1 cannot overflow), and the pixel offsets of PaintBlock and
// EraseUncovered are added in 64 bits, dropping a pixel beyond the 32-bit range, which lies outside
// every view anyway.
#include "display/dot_drawing.h"

#include <cmath>
#include <cstdint>

namespace {

// The four pixels of a block relative to its upper-left pixel, in the order they are painted.
constexpr POINT kBlockPixels[4] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};

BYTE BlendChannel(int ca, int cb, double w) {
    const double value = ca < cb ? (cb - ca) * w + ca : (ca - cb) * (1 - w) + cb;
    const double rounded = std::floor(value + 0.5);
    // Weights outside [0, 1] (the drawing never uses any) saturate rather than wrap.
    if (!(rounded >= 0))
        return 0;
    if (rounded > 255)
        return 255;
    return BYTE(rounded);
}

// The integer pixel of a real coordinate when the block starting there fits in 32 bits.
bool BlockStart(double coordinate, LONG& pixel) {
    const double f = std::floor(coordinate);
    if (!(f >= double(INT_MIN) && f < double(INT_MAX)))
        return false;
    pixel = LONG(f);
    return true;
}

void PaintPixel(CDC& dc, std::int64_t x, std::int64_t y, COLORREF color) {
    if (x <= INT_MAX && y <= INT_MAX)
        dc.SetPixelV(int(x), int(y), color);
}

bool BlockCovers(POINT block, std::int64_t x, std::int64_t y) {
    return block.x != kNoPoint && block.x <= x && x <= std::int64_t(block.x) + 1 && block.y <= y &&
           y <= std::int64_t(block.y) + 1;
}

} // namespace

COLORREF BlendColor(COLORREF a, COLORREF b, double w) {
    return RGB(BlendChannel(GetRValue(a), GetRValue(b), w), BlendChannel(GetGValue(a), GetGValue(b), w),
               BlendChannel(GetBValue(a), GetBValue(b), w));
}

POINT DrawDot(CDC& dc, const CKVector2& p, COLORREF color, COLORREF background) {
    LONG ix = 0;
    LONG iy = 0;
    if (!BlockStart(p.x, ix) || !BlockStart(p.y, iy))
        return POINT{kNoPoint, 0};
    const double fx = p.x - ix;
    const double fy = p.y - iy;
    // Each pixel's background weight is the bilinear weight of the diagonally opposite pixel.
    dc.SetPixelV(ix, iy, BlendColor(color, background, fx * fy));
    dc.SetPixelV(ix + 1, iy, BlendColor(color, background, (1 - fx) * fy));
    dc.SetPixelV(ix, iy + 1, BlendColor(color, background, fx * (1 - fy)));
    dc.SetPixelV(ix + 1, iy + 1, BlendColor(color, background, (1 - fx) * (1 - fy)));
    return POINT{ix, iy};
}

void PaintBlock(CDC& dc, POINT at, COLORREF color) {
    if (at.x == kNoPoint)
        return;
    for (const POINT& d : kBlockPixels)
        PaintPixel(dc, std::int64_t(at.x) + d.x, std::int64_t(at.y) + d.y, color);
}

// The old block's pixels that the new block leaves uncovered, in the block's own order; that order is
// the one of every overlapping move, and with no overlap (or no new block) it is the whole old block.
void EraseUncovered(CDC& dc, POINT oldPoint, POINT newPoint, COLORREF background) {
    if (oldPoint.x == kNoPoint)
        return;
    for (const POINT& d : kBlockPixels) {
        const std::int64_t x = std::int64_t(oldPoint.x) + d.x;
        const std::int64_t y = std::int64_t(oldPoint.y) + d.y;
        if (!BlockCovers(newPoint, x, y))
            PaintPixel(dc, x, y, background);
    }
}
