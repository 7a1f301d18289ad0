// Per-move cost of the eyedropper on a synthetic 3840 x 2160 screen copy: everything a pointer
// move does apart from moving the window, which is the window system's work — choose the
// screen, redraw the enlarged view from the copy, sample the n x n square, paint the picker.

#include "picker/magnifier.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

constexpr int kWidth = 3840;
constexpr int kHeight = 2160;

std::vector<tw::platform::ScreenSnapshot> SyntheticScreen() {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    std::mt19937 random(42);
    for (int y = 0; y < kHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kWidth; ++x) {
            line[x] = 0xFF000000 | (random() & 0xFFFFFF);
        }
    }
    return {{QRect(0, 0, kWidth, kHeight), std::move(image), {}, 1.0}};
}

// Arguments: n, and the scale factor in percent (the view is scale x 200 pixels square).
void BM_PickerMove(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const int view = static_cast<int>(state.range(1)) * 2;
    tw::Magnifier magnifier;
    magnifier.SetSnapshots(SyntheticScreen());
    magnifier.Resize(QSize(view + 2, view + 2));
    QImage window(magnifier.PickerSize(), QImage::Format_RGB32);
    // The pointer wanders over the whole screen, edges included.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> x(-50, kWidth + 50);
    std::uniform_int_distribution<int> y(-50, kHeight + 50);
    for (auto _ : state) {
        magnifier.ShowAround(QPoint(x(random), y(random)));
        benchmark::DoNotOptimize(magnifier.Sample(n));
        QPainter painter(&window);
        magnifier.Paint(painter, n);
    }
}
BENCHMARK(BM_PickerMove)
    ->Args({1, 100})
    ->Args({8, 100})
    ->Args({8, 200})
    ->Unit(benchmark::kMicrosecond);

} // namespace
