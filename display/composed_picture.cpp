// Composing the one-picture viewing modes from the two views.
#include "display/composed_picture.h"

#include <algorithm>
#include <cstdint>

namespace {

// Opaque black in the pixel word layout: the top byte is 0xFF, red sits in bits 16 to 23, green in
// 8 to 15 and blue in 0 to 7.
constexpr std::uint32_t kBlackWord = 0xFF000000u;

std::uint32_t WordAt(const CPixelImage& view, int x, int y) {
    if (x < 0 || y < 0 || x >= view.Width() || y >= view.Height())
        return kBlackWord;
    return view.Bits()[std::size_t(y) * std::size_t(view.Width()) + std::size_t(x)];
}

// (a + b + 1) div 2 in each byte of two pixel words: the sum's carry-free form, a | b less half of
// the bits in which they differ.
std::uint32_t AverageWords(std::uint32_t a, std::uint32_t b) {
    // The mask clears the bit that the shift moves down from the neighbouring byte. No byte
    // borrows, since half the differing bits never exceeds a | b: for 5 and 2 this gives 7 - 3 =
    // 4. Two 0xFF top bytes stay 0xFF.
    return (a | b) - (((a ^ b) >> 1) & 0x7F7F7F7Fu);
}

// Integer division truncates toward zero, so negatives are biased first: -1 gives -1, -1000 gives
// -1 and -1001 gives -2.
int FloorDivThousand(int n) {
    return n >= 0 ? n / 1000 : -((-n + 999) / 1000);
}

// Takes a sum in thousandths; adding 500 before the floor rounds to the nearest integer, halves
// upward.
std::uint32_t Channel(int weighted) {
    return std::uint32_t(std::clamp(FloorDivThousand(weighted + 500), 0, 255));
}

// The weights are thousandths and may be negative, so sums can leave 0..255000 until Channel
// clamps them. Red's weights add up to 1000, green's to 999 and blue's to 1000, so a white pair
// still gives 255 in each channel.
std::uint32_t DuboisWord(std::uint32_t left, std::uint32_t right) {
    const int lr = int((left >> 16) & 0xFFu), lg = int((left >> 8) & 0xFFu), lb = int(left & 0xFFu);
    const int rr = int((right >> 16) & 0xFFu), rg = int((right >> 8) & 0xFFu), rb = int(right & 0xFFu);
    const std::uint32_t red = Channel(437 * lr + 449 * lg + 164 * lb - 11 * rr - 32 * rg - 7 * rb);
    const std::uint32_t green = Channel(-62 * lr - 62 * lg - 24 * lb + 377 * rr + 761 * rg + 9 * rb);
    const std::uint32_t blue = Channel(-48 * lr - 50 * lg - 17 * lb - 26 * rr - 93 * rg + 1234 * rb);
    return kBlackWord | (red << 16) | (green << 8) | blue;
}

// The dubois pixels of a view pair, remembering the last pair: views are mostly runs of their
// background, so most pixels cost a comparison.
class DuboisOf {
public:
    std::uint32_t operator()(std::uint32_t left, std::uint32_t right) {
        if (left != lastLeft || right != lastRight) {
            lastLeft = left;
            lastRight = right;
            last = DuboisWord(left, right);
        }
        return last;
    }

private:
    // The three start as a matching set, so a black first pair is answered correctly without a
    // calculation.
    std::uint32_t lastLeft = kBlackWord;
    std::uint32_t lastRight = kBlackWord;
    std::uint32_t last = DuboisWord(kBlackWord, kBlackWord);
};

// Output pixel (x, y) of a half format: half is the squeezed size along the squeezed axis.
std::uint32_t HalfWord(bool sideBySide, const CPixelImage& left, const CPixelImage& right, int x, int y,
                       int half) {
    // Refers to this function's own copy of x or y, so the assignment below turns it into a view
    // coordinate for both reads. With W = 5 and half = 2, column 3 averages the right view's
    // columns 2 and 3, and column 4 is black.
    int& along = sideBySide ? x : y;
    if (along >= 2 * half)
        return kBlackWord;
    const bool inLeft = along < half;
    const CPixelImage& view = inLeft ? left : right;
    along = 2 * (inLeft ? along : along - half); // no division in the loop
    const std::uint32_t first = WordAt(view, x, y);
    const std::uint32_t second = sideBySide ? WordAt(view, x + 1, y) : WordAt(view, x, y + 1);
    return AverageWords(first, second);
}

// The range [first, last) of a view's columns (or rows) squeezed into a half at offset.
void Squeeze(LONG& first, LONG& last, int half, int offset) {
    // The start rounds down and the end up, so a half-covered pair is included: columns [3, 6) at
    // offset 960 become [961, 963).
    first = std::min<LONG>(std::max<LONG>(first, 0) / 2, half) + offset;
    last = std::min<LONG>((std::max<LONG>(last, 0) + 1) / 2, half) + offset;
}

} // namespace

bool IsComposedMode(StereoMode mode) {
    return mode == StereoMode::Anaglyph || mode == StereoMode::HalfSideBySide ||
           mode == StereoMode::HalfOverUnder || mode == StereoMode::Dubois;
}

COLORREF DuboisPixel(COLORREF left, COLORREF right) {
    return CPixelImage::FromWord(DuboisWord(CPixelImage::ToWord(left), CPixelImage::ToWord(right)));
}

RECT ComposedAreaOf(StereoMode mode, Eye eye, const RECT& viewArea, int width, int height) {
    RECT area = viewArea;
    const int offset = eye == Eye::Right ? 1 : 0;
    if (mode == StereoMode::HalfSideBySide)
        Squeeze(area.left, area.right, width / 2, offset * (width / 2));
    else if (mode == StereoMode::HalfOverUnder)
        Squeeze(area.top, area.bottom, height / 2, offset * (height / 2));
    // Capping at half leaves nothing of a dropped column: [4, 5) with half = 2 becomes [2, 2).
    if (area.left >= area.right || area.top >= area.bottom)
        return RECT{0, 0, 0, 0};
    return area;
}

void ComposeArea(StereoMode mode, const CPixelImage& left, const CPixelImage& right, const RECT& area,
                 CPixelImage& out) {
    if (mode == StereoMode::Anaglyph) {
        ComposeAnaglyph(left, right, area, out);
        return;
    }
    // Clipping comes before the row pointer is formed, since a negative y would wrap in the size_t
    // conversion.
    const int top = std::max<int>(area.top, 0);
    const int bottom = std::min<int>(area.bottom, out.Height());
    const int first = std::max<int>(area.left, 0);
    const int last = std::min<int>(area.right, out.Width());
    // Declared outside the loops so that a run of equal pairs carries over from one row to the
    // next.
    DuboisOf dubois;
    for (int y = top; y < bottom; ++y) {
        std::uint32_t* row = out.Bits() + std::size_t(y) * std::size_t(out.Width());
        for (int x = first; x < last; ++x) {
            if (mode == StereoMode::Dubois)
                row[x] = dubois(WordAt(left, x, y), WordAt(right, x, y));
            else if (mode == StereoMode::HalfSideBySide)
                row[x] = HalfWord(true, left, right, x, y, out.Width() / 2);
            else
                row[x] = HalfWord(false, left, right, x, y, out.Height() / 2);
        }
    }
}

POINT LeftViewPointOf(StereoMode mode, POINT point, int width, int height) {
    const int halfWidth = width / 2;
    const int halfHeight = height / 2;
    // The size check prevents a modulo by zero, and the clamp keeps the remainder non-negative and
    // brings an odd last column into the right half. At width 1920, x = 1000 gives 2 * (1000 %
    // 960) = 80, the first column of the averaged pair.
    if (mode == StereoMode::HalfSideBySide && halfWidth > 0)
        point.x = 2 * (std::clamp<LONG>(point.x, 0, 2 * halfWidth - 1) % halfWidth);
    else if (mode == StereoMode::HalfOverUnder && halfHeight > 0)
        point.y = 2 * (std::clamp<LONG>(point.y, 0, 2 * halfHeight - 1) % halfHeight);
    return point;
}
