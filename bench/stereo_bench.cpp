// Composing the anaglyph picture of two views: a window composes the area each drawing pass touched,
// which with bodies all over the view is nearly the whole view, twice a pass (once for each eye). The
// formats composed like it (the colour anaglyph, the halves of 3-D screens) are measured the same way.
#include "display/composed_picture.h"
#include "display/stereo_picture.h"

#include <benchmark/benchmark.h>

namespace {

// White backgrounds with trails: every 50th pixel another colour.
CPixelImage View(int width, int height, int eye) {
    CPixelImage view(width, height, RGB(255, 255, 255));
    for (int i = 0; i < width * height; i += 50)
        view.SetPixel((i + 7 * eye) % width, i / width,
                      eye == 0 ? RGB(BYTE(i), BYTE(i >> 8), 30) : RGB(40, BYTE(i), BYTE(i >> 8)));
    return view;
}

void ComposeWholeAnaglyph(benchmark::State& state) {
    const int width = int(state.range(0));
    const int height = width * 9 / 16;
    const CPixelImage left = View(width, height, 0);
    const CPixelImage right = View(width, height, 1);
    CPixelImage picture(width, height);
    for (auto _ : state) {
        ComposeAnaglyph(left, right, RECT{0, 0, width, height}, picture);
        benchmark::DoNotOptimize(picture.Bits());
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * width * height);
}

// Range 1: the mode, as StereoMode's value.
void ComposeWholePicture(benchmark::State& state) {
    const int width = int(state.range(0));
    const int height = width * 9 / 16;
    const auto mode = StereoMode(state.range(1));
    state.SetLabel(StereoModeName(mode));
    const CPixelImage left = View(width, height, 0);
    const CPixelImage right = View(width, height, 1);
    CPixelImage picture(width, height);
    for (auto _ : state) {
        ComposeArea(mode, left, right, RECT{0, 0, width, height}, picture);
        benchmark::DoNotOptimize(picture.Bits());
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * width * height);
}

} // namespace

BENCHMARK(ComposeWholeAnaglyph)->Arg(1920)->Arg(3840)->Unit(benchmark::kMillisecond);
BENCHMARK(ComposeWholePicture)
    ->ArgsProduct({{1920, 3840},
                   {int(StereoMode::Dubois), int(StereoMode::HalfSideBySide),
                    int(StereoMode::HalfOverUnder)}})
    ->Unit(benchmark::kMillisecond);
