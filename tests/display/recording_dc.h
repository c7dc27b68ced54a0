// A device context for tests that records every pixel painted, in order, so that a test can check
// which pixels a drawing operation touches and in what sequence, including pixels outside any image.
#pragma once

#include "platform/core/device_context.h"

#include <ostream>
#include <vector>

struct PaintedPixel {
    int x = 0;
    int y = 0;
    COLORREF color = 0;
    friend bool operator==(const PaintedPixel&, const PaintedPixel&) = default;
    friend std::ostream& operator<<(std::ostream& out, const PaintedPixel& p) {
        return out << "(" << p.x << ", " << p.y << ", 0x" << std::hex << p.color << std::dec << ")";
    }
};

class RecordingDC : public CDC {
public:
    void SetPixelV(int x, int y, COLORREF color) override { pixels.push_back({x, y, color}); }
    void FillSolidRect(const RECT&, COLORREF) override { ++fills; }
    CWnd* GetWindow() const override { return nullptr; }

    std::vector<PaintedPixel> pixels;
    int fills = 0;
};
