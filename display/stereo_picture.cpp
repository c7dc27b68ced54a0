// Composing the pictures of the viewing modes.
#include "display/stereo_picture.h"

#include <algorithm>

namespace {

constexpr struct {
    StereoMode mode;
    const char* name;
} kModeNames[] = {
    {StereoMode::Parallel, "parallel"},
    {StereoMode::Cross, "cross"},
    {StereoMode::Anaglyph, "anaglyph"},
};

// The view with its top left corner at (left, 0), as far as it fits.
void CopyInto(CPixelImage& out, const CPixelImage& view, int left) {
    const int width = std::min(view.Width(), out.Width() - left);
    for (int y = 0; y < std::min(view.Height(), out.Height()); ++y)
        std::copy_n(view.Bits() + std::size_t(y) * std::size_t(view.Width()), width,
                    out.Bits() + std::size_t(y) * std::size_t(out.Width()) + std::size_t(left));
}

} // namespace

const char* StereoModeName(StereoMode mode) {
    for (const auto& entry : kModeNames)
        if (entry.mode == mode)
            return entry.name;
    return kModeNames[0].name;
}

std::optional<StereoMode> StereoModeNamed(std::string_view name) {
    for (const auto& entry : kModeNames)
        if (name == entry.name)
            return entry.mode;
    return std::nullopt;
}

BYTE Luminance(COLORREF color) {
    return BYTE((299u * GetRValue(color) + 587u * GetGValue(color) + 114u * GetBValue(color) + 500u) / 1000u);
}

COLORREF AnaglyphPixel(COLORREF left, COLORREF right) {
    const BYTE red = Luminance(left);
    const BYTE cyan = Luminance(right);
    return RGB(red, cyan, cyan);
}

void ComposeAnaglyph(const CPixelImage& left, const CPixelImage& right, const RECT& area, CPixelImage& out) {
    const int top = std::max(area.top, 0);
    const int bottom = std::min(area.bottom, out.Height());
    const int first = std::max(area.left, 0);
    const int last = std::min(area.right, out.Width());
    for (int y = top; y < bottom; ++y)
        for (int x = first; x < last; ++x)
            out.SetPixel(x, y, AnaglyphPixel(left.GetPixel(x, y), right.GetPixel(x, y)));
}

CPixelImage StereoPicture(const CPixelImage& left, const CPixelImage& right, StereoMode mode) {
    const int width = left.Width();
    const int height = left.Height();
    if (mode == StereoMode::Anaglyph) {
        CPixelImage picture(width, height);
        ComposeAnaglyph(left, right, RECT{0, 0, width, height}, picture);
        return picture;
    }
    CPixelImage picture(width * 2, height);
    const bool crossed = mode == StereoMode::Cross;
    CopyInto(picture, crossed ? right : left, 0);
    CopyInto(picture, crossed ? left : right, width);
    return picture;
}
