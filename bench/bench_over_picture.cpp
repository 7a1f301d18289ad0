// Text over a picture (`tintwise-cli contrast TEXT --over PICTURE`): the statistics of one text
// colour against every pixel of a 3840 x 2160 picture, for normal vision and each dichromacy,
// opaque and translucent text. The whole command, picture file included, is timed by
// bench/over_picture.sh.

#include "color/picture_contrast.h"
#include "random_image.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ContrastOverPicture(benchmark::State& state) {
    static bench::Image picture = bench::RandomImage(3840, 2160);
    const tw::CssColor text{0x1F2933, static_cast<int>(state.range(0))};
    const auto type = static_cast<int>(state.range(1));
    for (auto _ : state) {
        benchmark::DoNotOptimize(type < 0 ? tw::ContrastOverPicture(text, picture.View())
                                          : tw::ContrastOverPicture(text, picture.View(), type));
    }
    state.SetItemsProcessed(state.iterations() * 3840 * 2160);
}
// Alpha (255 opaque, 153 translucent), then the dichromacy type (-1 normal vision).
BENCHMARK(BM_ContrastOverPicture)
    ->ArgNames({"alpha", "type"})
    ->Args({255, -1})
    ->Args({153, -1})
    ->Args({255, 0})
    ->Args({255, 1})
    ->Args({255, 2})
    ->Args({153, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
