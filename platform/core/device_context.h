// The device-context interface through which the simulation paints its views, and an implementation
// over an in-memory image. Drawing is pixel by pixel (SetPixelV) and solid fills; pixels outside the
// image or outside the clip rectangle are dropped, as a window's device context drops them.
#pragma once

#include "platform/core/types.h"

#include <cstdint>
#include <vector>

class CWnd;

class CDC {
public:
    virtual ~CDC() = default;
    virtual void SetPixelV(int x, int y, COLORREF color) = 0;
    virtual void FillSolidRect(const RECT& rect, COLORREF color) = 0;
    // The window the context belongs to (the window system's window-from-device-context query).
    virtual CWnd* GetWindow() const = 0;
};

// A view's own pixels. Stored as 0xFFRRGGBB words, row by row, so that a window toolkit can show the
// buffer as a 32-bit RGB image without conversion.
class CPixelImage {
public:
    CPixelImage() = default;
    CPixelImage(int width, int height, COLORREF fill = 0);

    int Width() const { return width; }
    int Height() const { return height; }
    // The pixel as a COLORREF (0x00BBGGRR); 0 outside the image.
    COLORREF GetPixel(int x, int y) const;
    void SetPixel(int x, int y, COLORREF color);
    void Fill(COLORREF color);
    const std::uint32_t* Bits() const { return words.data(); }
    std::uint32_t* Bits() { return words.data(); }

    static std::uint32_t ToWord(COLORREF color);
    static COLORREF FromWord(std::uint32_t word);

private:
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> words;
};

// A device context painting into a CPixelImage, clipped to a rectangle (the whole image by default).
// It records the bounding rectangle of what it painted, so that only that part needs presenting.
class CImageDC : public CDC {
public:
    explicit CImageDC(CPixelImage& image, CWnd* window = nullptr);
    CImageDC(CPixelImage& image, const RECT& clip, CWnd* window = nullptr);

    void SetPixelV(int x, int y, COLORREF color) override;
    void FillSolidRect(const RECT& rect, COLORREF color) override;
    CWnd* GetWindow() const override { return window; }

    // The painted part, clipped; empty (all zero) when nothing was painted.
    RECT Touched() const { return touched; }

private:
    void Touch(const RECT& rect);

    CPixelImage& image;
    RECT clip;
    CWnd* window;
    RECT touched{};
};
