// The whole-image kernels on a random 3840 x 2160 image: one thread against two for the
// dichromacy and cataracts conversions, the complement against a plain memcpy of the same
// bytes, and the cataracts box average against OpenCV's cv::blur (7 x 7, the same anchor,
// replicated border, one thread) where OpenCV is installed. Every benchmark records the load
// average of the machine as it ended (the `load` counter): two threads only pay off on a
// core that nothing else is using.

#include "color/box_average.h"
#include "color/image_conversion.h"

#include "random_image.h"

#include <benchmark/benchmark.h>

#ifdef TINTWISE_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace {

using bench::Image;

constexpr int kWidth = 3840;
constexpr int kHeight = 2160;

Image RandomImage() {
    return bench::RandomImage(kWidth, kHeight);
}

// The one-minute load average, as the machine reports it.
double LoadAverage() {
    std::ifstream file("/proc/loadavg");
    double load = -1;
    file >> load;
    return load;
}

void Finish(benchmark::State& state, const Image& image) {
    state.SetItemsProcessed(state.iterations() * image.width * image.height);
    state.counters["load"] = LoadAverage();
}

const tw::CancelFlag kNeverCancel{false};

// Arguments: mode, threads.
void BM_Threads(benchmark::State& state) {
    const auto mode = static_cast<tw::SimulationMode>(state.range(0));
    const int threads = static_cast<int>(state.range(1));
    Image source = RandomImage();
    Image output(kWidth, kHeight);
    for (auto _ : state) {
        tw::ConvertImage(mode, source.View(), output.View(), kNeverCancel, {}, threads);
        benchmark::ClobberMemory();
    }
    Finish(state, source);
}
BENCHMARK(BM_Threads)
    ->ArgNames({"mode", "threads"})
    ->ArgsProduct({{static_cast<int>(tw::SimulationMode::Protanopia),
                    static_cast<int>(tw::SimulationMode::Deuteranopia),
                    static_cast<int>(tw::SimulationMode::Tritanopia),
                    static_cast<int>(tw::SimulationMode::Cataracts)},
                   {1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// The complement against copying the same bytes, both into a separate output (the in-place
// complement is the second argument 1), on one thread.
void BM_Invert(benchmark::State& state) {
    const bool inPlace = state.range(0) != 0;
    Image source = RandomImage();
    Image output(kWidth, kHeight);
    Image& target = inPlace ? source : output;
    for (auto _ : state) {
        tw::ConvertImage(tw::SimulationMode::Invert, source.View(), target.View(), kNeverCancel, {},
                         1);
        benchmark::ClobberMemory();
    }
    Finish(state, source);
}
BENCHMARK(BM_Invert)->ArgName("in_place")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Memcpy(benchmark::State& state) {
    Image source = RandomImage();
    Image output(kWidth, kHeight);
    for (auto _ : state) {
        std::memcpy(output.bytes.data(), source.bytes.data(), source.bytes.size());
        benchmark::ClobberMemory();
    }
    Finish(state, source);
}
BENCHMARK(BM_Memcpy)->Unit(benchmark::kMillisecond);

// The box average by itself, row after row, on one thread.
void BM_BoxAverage(benchmark::State& state) {
    Image source = RandomImage();
    Image output(kWidth, kHeight);
    for (auto _ : state) {
        tw::BoxAverage box(source.View(), tw::kCataractsBox);
        for (int y = 0; y < kHeight; ++y) {
            box.NextRow(output.View().Row(y));
        }
        benchmark::ClobberMemory();
    }
    Finish(state, source);
}
BENCHMARK(BM_BoxAverage)->Unit(benchmark::kMillisecond);

#ifdef TINTWISE_HAVE_OPENCV
// OpenCV's box filter over the same window: 7 x 7 with the anchor one pixel right and down of
// the window's corner, so it reaches one pixel up and left and five down and right. It rounds
// the mean to the nearest instead of truncating it.
void BM_CvBlur(benchmark::State& state) {
    cv::setNumThreads(1);
    Image source = RandomImage();
    Image output(kWidth, kHeight);
    const cv::Mat in(kHeight, kWidth, CV_8UC3, source.bytes.data());
    cv::Mat out(kHeight, kWidth, CV_8UC3, output.bytes.data());
    for (auto _ : state) {
        cv::blur(in, out, cv::Size(7, 7), cv::Point(1, 1), cv::BORDER_REPLICATE);
        benchmark::ClobberMemory();
    }
    Finish(state, source);
}
BENCHMARK(BM_CvBlur)->Unit(benchmark::kMillisecond);
#endif

} // namespace
