// Whole-image conversion into each simulation mode: the fast kernels beside the per-pixel
// routines they reproduce, on random 1920 x 1080 and 3840 x 2160 images in one run. Pixels per
// second are in the items_per_second column. The kernels run on one thread here, as the
// per-pixel routines do; bench_row_kernels compares one thread with two.

#include "color/box_average.h"
#include "color/image_conversion.h"

#include "random_image.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

using bench::Image;
using bench::RandomImage;

const tw::CancelFlag kNeverCancel{false};

// Arguments: mode, width, height.
void BM_Fast(benchmark::State& state) {
    const auto mode = static_cast<tw::SimulationMode>(state.range(0));
    Image source = RandomImage(static_cast<int>(state.range(1)), static_cast<int>(state.range(2)));
    Image output(source.width, source.height);
    for (auto _ : state) {
        tw::ConvertImage(mode, source.View(), output.View(), kNeverCancel, {}, 1);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * source.width * source.height);
}

void BM_Reference(benchmark::State& state) {
    const auto mode = static_cast<tw::SimulationMode>(state.range(0));
    Image source = RandomImage(static_cast<int>(state.range(1)), static_cast<int>(state.range(2)));
    Image output(source.width, source.height);
    for (auto _ : state) {
        tw::ConvertImageReference(mode, source.View(), output.View());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * source.width * source.height);
}

// The running sums on 1920 x 1080 for square boxes of side 2 * reach + 1: the cost per pixel
// should not grow with the box.
void BM_BoxAverageBySide(benchmark::State& state) {
    const int reach = static_cast<int>(state.range(0));
    Image source = RandomImage(1920, 1080);
    Image output(source.width, source.height);
    for (auto _ : state) {
        tw::BoxAverage box(source.View(), {reach, reach, reach, reach});
        for (int y = 0; y < source.height; ++y) {
            box.NextRow(output.View().Row(y));
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * source.width * source.height);
}

void ModesAndSizes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"mode", "width", "height"});
    for (tw::SimulationMode mode : tw::kSimulationModes) {
        for (auto [width, height] : {std::pair{1920, 1080}, std::pair{3840, 2160}}) {
            b->Args({static_cast<int>(mode), width, height});
        }
    }
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_Fast)->Apply(ModesAndSizes);
BENCHMARK(BM_Reference)->Apply(ModesAndSizes);
BENCHMARK(BM_BoxAverageBySide)->Arg(1)->Arg(3)->Arg(7)->Arg(15)->Unit(benchmark::kMillisecond);

} // namespace
