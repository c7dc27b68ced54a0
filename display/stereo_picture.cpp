// Composing the pictures of the viewing modes.
#include "display/stereo_picture.h"

#include "display/composed_picture.h"

#include <algorithm>
#include <cstdint>
#include <span>

namespace {

constexpr struct {
    StereoMode mode;
    const char* name;
} kModeNames[] = {
    {StereoMode::Parallel, "parallel"},
    {StereoMode::Cross, "cross"},
    {StereoMode::Anaglyph, "anaglyph"},
    {StereoMode::HalfSideBySide, "half-side-by-side"},
    {StereoMode::HalfOverUnder, "half-over-under"},
    {StereoMode::Dubois, "dubois"},
    {StereoMode::ParallelEyes, "parallel-eyes"},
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

namespace {

constexpr std::uint32_t kBlack = 0xFF000000u;

// The luminance of a pixel word (0xFFRRGGBB).
std::uint32_t WordLuminance(std::uint32_t word) {
    return (299u * ((word >> 16) & 0xFFu) + 587u * ((word >> 8) & 0xFFu) + 114u * (word & 0xFFu) + 500u) /
           1000u;
}

// The luminance of the pixels of one view, remembering the last one: a view is mostly runs of its
// background, so most pixels cost a comparison.
class LuminanceOf {
public:
    std::uint32_t operator()(std::uint32_t word) {
        if (word != lastWord) {
            lastWord = word;
            lastLuminance = WordLuminance(word);
        }
        return lastLuminance;
    }

private:
    std::uint32_t lastWord = kBlack;
    std::uint32_t lastLuminance = 0;
};

// Row y of the view from column `first` on, as far as the view reaches and at most `count` words.
std::span<const std::uint32_t> RowOf(const CPixelImage& view, int y, int first, int count) {
    if (y >= view.Height() || first >= view.Width())
        return {};
    const std::size_t start = std::size_t(y) * std::size_t(view.Width()) + std::size_t(first);
    return {view.Bits() + start, std::size_t(std::min(count, view.Width() - first))};
}

} // namespace

void ComposeAnaglyph(const CPixelImage& left, const CPixelImage& right, const RECT& area, CPixelImage& out) {
    const int top = std::max(area.top, 0);
    const int bottom = std::min(area.bottom, out.Height());
    const int first = std::max(area.left, 0);
    const int count = std::min(area.right, out.Width()) - first;
    if (count <= 0)
        return;
    LuminanceOf leftLuminance;
    LuminanceOf rightLuminance;
    for (int y = top; y < bottom; ++y) {
        const std::span<const std::uint32_t> l = RowOf(left, y, first, count);
        const std::span<const std::uint32_t> r = RowOf(right, y, first, count);
        std::uint32_t* o = out.Bits() + std::size_t(y) * std::size_t(out.Width()) + std::size_t(first);
        for (std::size_t x = 0; x < std::size_t(count); ++x) {
            const std::uint32_t red = leftLuminance(x < l.size() ? l[x] : kBlack);
            const std::uint32_t cyan = rightLuminance(x < r.size() ? r[x] : kBlack);
            o[x] = kBlack | (red << 16) | (cyan << 8) | cyan;
        }
    }
}

CPixelImage StereoPicture(const CPixelImage& left, const CPixelImage& right, StereoMode mode) {
    const int width = left.Width();
    const int height = left.Height();
    if (IsComposedMode(mode)) {
        CPixelImage picture(width, height);
        ComposeArea(mode, left, right, RECT{0, 0, width, height}, picture);
        return picture;
    }
    CPixelImage picture(width * 2, height);
    const bool crossed = mode == StereoMode::Cross;
    CopyInto(picture, crossed ? right : left, 0);
    CopyInto(picture, crossed ? left : right, width);
    return picture;
}
