// The nearest passing colour, as the suggestion dialog and `tintwise-cli suggest` ask for it:
// one search per side and target, over random pairs that fail, beside the plain enumeration of
// the same tints and shades it replaces.

#include "color/cielab.h"
#include "color/nearest_passing.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

using tw::ContrastTarget;
using tw::TColor;

struct Pair {
    TColor given;
    TColor fixed;
};

// Pairs that fail the target but can be mended.
std::vector<Pair> FailingPairs(ContrastTarget target) {
    std::mt19937 random(5);
    std::uniform_int_distribution<TColor> color(0, 0xFFFFFF);
    std::vector<Pair> pairs;
    while (pairs.size() < 256) {
        const Pair p{color(random), color(random)};
        const auto s = tw::NearestPassingColor(p.given, p.fixed, target);
        if (s && s->kind != tw::SuggestionKind::Unchanged) {
            pairs.push_back(p);
        }
    }
    return pairs;
}

void BM_NearestPassingColor(benchmark::State& state) {
    const auto target = static_cast<ContrastTarget>(state.range(0));
    const std::vector<Pair> pairs = FailingPairs(target);
    std::size_t i = 0;
    for (auto _ : state) {
        const Pair& p = pairs[i++ % pairs.size()];
        benchmark::DoNotOptimize(tw::NearestPassingColor(p.given, p.fixed, target));
    }
    state.SetLabel(std::string(tw::TargetName(target)));
}
BENCHMARK(BM_NearestPassingColor)
    ->Arg(static_cast<int>(ContrastTarget::TextAA))
    ->Arg(static_cast<int>(ContrastTarget::TextAAA))
    ->Arg(static_cast<int>(ContrastTarget::NonText))
    ->Unit(benchmark::kMillisecond);

// The four suggestions of the dialog: both sides at AA and AAA.
void BM_DialogSuggestions(benchmark::State& state) {
    const std::vector<Pair> pairs = FailingPairs(ContrastTarget::TextAA);
    std::size_t i = 0;
    for (auto _ : state) {
        const Pair& p = pairs[i++ % pairs.size()];
        benchmark::DoNotOptimize(tw::SuggestForPair(p.given, p.fixed, ContrastTarget::TextAA));
        benchmark::DoNotOptimize(tw::SuggestForPair(p.given, p.fixed, ContrastTarget::TextAAA));
    }
}
BENCHMARK(BM_DialogSuggestions)->Unit(benchmark::kMillisecond);

// Every colour of the cube tested for the hue, then every tint and shade judged by the
// contrast verdicts and measured by CIEDE2000: what the search saves.
void BM_PlainEnumeration(benchmark::State& state) {
    const std::vector<Pair> pairs = FailingPairs(ContrastTarget::TextAA);
    std::size_t i = 0;
    for (auto _ : state) {
        const Pair& p = pairs[i++ % pairs.size()];
        const tw::Lab given = tw::ToLab(p.given);
        double nearest = 1e300;
        for (TColor c = 0; c <= 0xFFFFFF; ++c) {
            if (tw::SharesHue(c, p.given) &&
                tw::MeetsRatio(tw::ContrastRatio(c, p.fixed), ContrastTarget::TextAA)) {
                nearest = std::min(nearest, tw::CIEDE2000(given, tw::ToLab(c)));
            }
        }
        benchmark::DoNotOptimize(nearest);
    }
}
BENCHMARK(BM_PlainEnumeration)->Unit(benchmark::kMillisecond)->Iterations(8);

} // namespace
