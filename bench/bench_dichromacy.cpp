// Per-pixel cost of the dichromacy routines on an image-sized buffer (1920 x 1080,
// blue-green-red bytes), the baseline for whole-image kernels.

#include "color/dichromacy.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

std::vector<std::uint8_t> RandomImage() {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kWidth) * kHeight * 3);
    std::mt19937 random(42);
    for (auto& byte : pixels) {
        byte = static_cast<std::uint8_t>(random());
    }
    return pixels;
}

void BM_DichromatColor(benchmark::State& state) {
    const auto pixels = RandomImage();
    const int type = static_cast<int>(state.range(0));
    for (auto _ : state) {
        for (std::size_t i = 0; i < pixels.size(); i += 3) {
            benchmark::DoNotOptimize(tw::DichromatColor(
                tw::ColorFromRGB(pixels[i + 2], pixels[i + 1], pixels[i]), type));
        }
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_DichromatColor)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

template <auto Routine> void BM_SingleType(benchmark::State& state) {
    const auto source = RandomImage();
    std::vector<std::uint8_t> output(source.size());
    for (auto _ : state) {
        for (std::size_t i = 0; i < source.size(); i += 3) {
            Routine(source[i + 2], source[i + 1], source[i], output[i + 2], output[i + 1],
                    output[i]);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_SingleType<tw::ProtanPixel>)->Name("BM_ProtanPixel")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SingleType<tw::DeutanPixel>)->Name("BM_DeutanPixel")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SingleType<tw::TritanPixel>)->Name("BM_TritanPixel")->Unit(benchmark::kMillisecond);

} // namespace
