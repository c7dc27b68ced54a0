// Composing the anaglyph picture of two views: a window composes the area each drawing pass touched,
// which with bodies all over the view is nearly the whole view, twice a pass (once for each eye).
#include "display/stereo_picture.h"

#include <benchmark/benchmark.h>

namespace {

void ComposeWholeAnaglyph(benchmark::State& state) {
    const int width = int(state.range(0));
    const int height = width * 9 / 16;
    // White backgrounds with trails: every 50th pixel another colour.
    CPixelImage left(width, height, RGB(255, 255, 255));
    CPixelImage right(width, height, RGB(255, 255, 255));
    for (int i = 0; i < width * height; i += 50) {
        left.SetPixel(i % width, i / width, RGB(BYTE(i), BYTE(i >> 8), 30));
        right.SetPixel((i + 7) % width, i / width, RGB(40, BYTE(i), BYTE(i >> 8)));
    }
    CPixelImage picture(width, height);
    for (auto _ : state) {
        ComposeAnaglyph(left, right, RECT{0, 0, width, height}, picture);
        benchmark::DoNotOptimize(picture.Bits());
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * width * height);
}

} // namespace

BENCHMARK(ComposeWholeAnaglyph)->Arg(1920)->Arg(3840)->Unit(benchmark::kMillisecond);
