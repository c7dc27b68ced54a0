// Pixels, fills and clipping of the in-memory device context.
#include "platform/core/device_context.h"

#include <algorithm>

// Negative sizes become 0 before the multiplication, and words is declared after width and height,
// so it always holds width * height entries.
CPixelImage::CPixelImage(int w, int h, COLORREF fill)
    : width(std::max(w, 0)), height(std::max(h, 0)),
      words(std::size_t(width) * std::size_t(height), ToWord(fill)) {}

// Red and blue change places and the top byte is set: RGB(1, 2, 3), which is 0x00030201, becomes
// 0xFF010203.
std::uint32_t CPixelImage::ToWord(COLORREF c) {
    return 0xFF000000u | (std::uint32_t(GetRValue(c)) << 16) | (std::uint32_t(GetGValue(c)) << 8) |
           GetBValue(c);
}

COLORREF CPixelImage::FromWord(std::uint32_t w) {
    return RGB(BYTE((w >> 16) & 0xFF), BYTE((w >> 8) & 0xFF), BYTE(w & 0xFF));
}

COLORREF CPixelImage::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height)
        return 0;
    return FromWord(words[std::size_t(y) * std::size_t(width) + std::size_t(x)]);
}

void CPixelImage::SetPixel(int x, int y, COLORREF color) {
    // Without the column test, x == width would reach the first pixel of the next row.
    if (x < 0 || y < 0 || x >= width || y >= height)
        return;
    words[std::size_t(y) * std::size_t(width) + std::size_t(x)] = ToWord(color);
}

void CPixelImage::Fill(COLORREF color) {
    std::fill(words.begin(), words.end(), ToWord(color));
}

CImageDC::CImageDC(CPixelImage& img, CWnd* wnd) : CImageDC(img, RECT{0, 0, img.Width(), img.Height()}, wnd) {}

// A clip that misses the image ends up with right <= left or bottom <= top, so both drawing
// methods drop everything. The image is held by reference and must outlive the context.
CImageDC::CImageDC(CPixelImage& img, const RECT& c, CWnd* wnd)
    : image(img), clip{std::max(c.left, 0), std::max(c.top, 0), std::min(c.right, img.Width()),
                       std::min(c.bottom, img.Height())},
      window(wnd) {}

void CImageDC::Touch(const RECT& r) {
    // Merging with the initial all-zero rectangle would stretch the bounds to the origin.
    if (touched.right <= touched.left || touched.bottom <= touched.top) {
        touched = r;
        return;
    }
    // {2, 2, 3, 3} joined with {5, 1, 6, 2} gives {2, 1, 6, 3}, unpainted pixels included.
    touched.left = std::min(touched.left, r.left);
    touched.top = std::min(touched.top, r.top);
    touched.right = std::max(touched.right, r.right);
    touched.bottom = std::max(touched.bottom, r.bottom);
}

void CImageDC::SetPixelV(int x, int y, COLORREF color) {
    if (x < clip.left || x >= clip.right || y < clip.top || y >= clip.bottom)
        return;
    image.SetPixel(x, y, color);
    Touch(RECT{x, y, x + 1, y + 1});
}

void CImageDC::FillSolidRect(const RECT& r, COLORREF color) {
    const RECT part{std::max(r.left, clip.left), std::max(r.top, clip.top), std::min(r.right, clip.right),
                    std::min(r.bottom, clip.bottom)};
    // The loops would skip an inverted part anyway, but Touch would still record it.
    if (part.right <= part.left || part.bottom <= part.top)
        return;
    for (int y = part.top; y < part.bottom; ++y)
        for (int x = part.left; x < part.right; ++x)
            image.SetPixel(x, y, color);
    Touch(part);
}
