#include "color/translucency.h"

#include "color/contrast.h"
#include "color/rounding.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

namespace tw {
namespace {

// What one channel of the backdrop can do to the pair. The seen channels grow with the
// backdrop's, so equal pairs come in runs; one state per run, with its share of each luminance
// (the channel's weight times its linear value, as LuminanceOfLinear sums them).
struct ChannelStates {
    std::vector<double> foreground;
    std::vector<double> background;
    std::vector<int> backdrop; // the least backdrop value of the run, or 255 when it has it
};

using Choice = std::array<std::size_t, 3>; // a state of each channel: one backdrop
using Shares = std::array<const std::vector<double>*, 3>;

std::array<ChannelStates, 3> StatesOf(const CssColor& fg, const CssColor& bg) {
    const int shift[3] = {0, 8, 16};
    std::array<ChannelStates, 3> states;
    UpwardRounding upward;
    for (int c = 0; c < 3; ++c) {
        const int f = static_cast<int>((fg.color >> shift[c]) & 0xFF);
        const int b = static_cast<int>((bg.color >> shift[c]) & 0xFF);
        int lastF = -1, lastB = -1;
        for (int t = 0; t < 256; ++t) {
            const int seenB = OverChannel(b, bg.alpha, t);
            const int seenF = OverChannel(f, fg.alpha, seenB);
            if (seenF == lastF && seenB == lastB) {
                // White names the run that reaches it: "over #FFFFFF" reads better than #FEFEFE.
                if (t == 255) {
                    states[c].backdrop.back() = t;
                }
                continue;
            }
            lastF = seenF;
            lastB = seenB;
            states[c].foreground.push_back(kLuminanceWeights[c] * LinearChannel(seenF));
            states[c].background.push_back(kLuminanceWeights[c] * LinearChannel(seenB));
            states[c].backdrop.push_back(t);
        }
    }
    return states;
}

// Call under UpwardRounding: the same sum, in the same order, as LuminanceOfLinear.
double Luminance(const Shares& shares, const Choice& x) {
    return (*shares[0])[x[0]] + (*shares[1])[x[1]] + (*shares[2])[x[2]];
}

// The backdrop with the largest (N + 0.05) / (D + 0.05), both sums of a share per channel.
// Dinkelbach's iteration: for the best quotient q so far, the backdrop that maximises
// N - q * D is found channel by channel; it beats q exactly when q is not the maximum. Each
// step raises q, and there are finitely many backdrops.
Choice LargestQuotient(const Shares& numerator, const Shares& denominator) {
    UpwardRounding upward;
    Choice best{0, 0, 0};
    double q = (Luminance(numerator, best) + 0.05) / (Luminance(denominator, best) + 0.05);
    while (true) {
        Choice next{};
        for (std::size_t c = 0; c < 3; ++c) {
            double top = -std::numeric_limits<double>::infinity();
            for (std::size_t i = 0; i < numerator[c]->size(); ++i) {
                const double value = (*numerator[c])[i] - q * (*denominator[c])[i];
                if (value > top) {
                    top = value;
                    next[c] = i;
                }
            }
        }
        const double nextQ =
            (Luminance(numerator, next) + 0.05) / (Luminance(denominator, next) + 0.05);
        if (!(nextQ > q)) {
            return best;
        }
        best = next;
        q = nextQ;
    }
}

// The backdrop of the lowest ratio when the foreground is lighter over some backdrops and
// darker over others. For each red and green state the blue states are taken in the order of
// how much they darken the foreground against the background (d), starting where the two
// luminances meet and moving out until the difference alone keeps the ratio above the best.
Choice LowestWhereTheyCross(const std::array<ChannelStates, 3>& s) {
    UpwardRounding upward;
    const ChannelStates& blue = s[2];
    std::vector<std::pair<double, std::size_t>> order;
    for (std::size_t k = 0; k < blue.foreground.size(); ++k) {
        order.emplace_back(blue.background[k] - blue.foreground[k], k);
    }
    std::sort(order.begin(), order.end());
    const double fMax = *std::max_element(blue.foreground.begin(), blue.foreground.end());
    const double bMax = *std::max_element(blue.background.begin(), blue.background.end());
    // Far above the rounding of these sums, far below anything a ratio shows.
    constexpr double kSlack = 1e-12;
    double best = std::numeric_limits<double>::infinity();
    Choice bestChoice{0, 0, 0};
    for (std::size_t i = 0; i < s[0].foreground.size(); ++i) {
        for (std::size_t j = 0; j < s[1].foreground.size(); ++j) {
            const double pf = s[0].foreground[i] + s[1].foreground[j];
            const double pb = s[0].background[i] + s[1].background[j];
            const double x = pf - pb;
            const auto evaluate = [&](std::size_t k) {
                const double ratio =
                    RatioOfLuminances(pf + blue.foreground[k], pb + blue.background[k]);
                if (ratio < best) {
                    best = ratio;
                    bestChoice = {i, j, k};
                }
            };
            const auto split = std::upper_bound(
                order.begin(), order.end(), x,
                [](double value, const auto& entry) { return value < entry.first; });
            const auto p = static_cast<std::size_t>(split - order.begin());
            // Foreground lighter: ratio - 1 >= (x - d) / (background + 0.05).
            for (std::size_t q = p; q-- > 0;) {
                if ((x - order[q].first) / (pb + bMax + 0.05) > best - 1 + kSlack) {
                    break;
                }
                evaluate(order[q].second);
            }
            // Foreground darker: ratio - 1 >= (d - x) / (foreground + 0.05).
            for (std::size_t q = p; q < order.size(); ++q) {
                if ((order[q].first - x) / (pf + fMax + 0.05) > best - 1 + kSlack) {
                    break;
                }
                evaluate(order[q].second);
            }
        }
    }
    return bestChoice;
}

TColor BackdropOf(const std::array<ChannelStates, 3>& s, const Choice& x) {
    return ColorFromRGB(s[0].backdrop[x[0]], s[1].backdrop[x[1]], s[2].backdrop[x[2]]);
}

} // namespace

int OverChannel(int top, int alpha, int under) {
    // The quotient never ends in exactly one half (255 is odd), so this rounds to the nearest.
    return (alpha * top + (255 - alpha) * under + 127) / 255;
}

TColor Over(const CssColor& top, TColor under) {
    const TColor t = ColorToRGB(top.color);
    const TColor u = ColorToRGB(under);
    return ColorFromRGB(OverChannel(RedOf(t), top.alpha, RedOf(u)),
                        OverChannel(GreenOf(t), top.alpha, GreenOf(u)),
                        OverChannel(BlueOf(t), top.alpha, BlueOf(u)));
}

SeenPair SeenOver(const CssColor& foreground, const CssColor& background, TColor backdrop) {
    const TColor seenBackground = Over(background, backdrop);
    return {Over(foreground, seenBackground), seenBackground};
}

RatioRange RatioOverBackdrops(const CssColor& foreground, const CssColor& background) {
    const CssColor fg{ColorToRGB(foreground.color) & 0xFFFFFF, foreground.alpha};
    const CssColor bg{ColorToRGB(background.color) & 0xFFFFFF, background.alpha};
    const std::array<ChannelStates, 3> s = StatesOf(fg, bg);
    const Shares f = {&s[0].foreground, &s[1].foreground, &s[2].foreground};
    const Shares b = {&s[0].background, &s[1].background, &s[2].background};
    const auto ratioAt = [&](TColor backdrop) {
        const SeenPair seen = SeenOver(fg, bg, backdrop);
        return ContrastRatio(seen.foreground, seen.background);
    };
    const auto luminances = [&](TColor backdrop) {
        const SeenPair seen = SeenOver(fg, bg, backdrop);
        return std::pair{RelativeLuminance(seen.foreground), RelativeLuminance(seen.background)};
    };
    // The ratio is the larger of lighter / darker either way round: its maximum is the larger of
    // the two quotients' maxima.
    const TColor lightestForeground = BackdropOf(s, LargestQuotient(f, b));
    const TColor lightestBackground = BackdropOf(s, LargestQuotient(b, f));
    RatioRange range{};
    const double a = ratioAt(lightestForeground);
    const double c = ratioAt(lightestBackground);
    range.highest = std::max(a, c);
    range.highestBackdrop = a >= c ? lightestForeground : lightestBackground;
    // Where the foreground is darker over every backdrop, the lowest ratio is where it comes
    // nearest the background: where foreground / background is largest; likewise the other way.
    const auto [fgAtA, bgAtA] = luminances(lightestForeground);
    const auto [fgAtC, bgAtC] = luminances(lightestBackground);
    if (fgAtA <= bgAtA) {
        range.lowestBackdrop = lightestForeground;
    } else if (bgAtC <= fgAtC) {
        range.lowestBackdrop = lightestBackground;
    } else {
        range.lowestBackdrop = BackdropOf(s, LowestWhereTheyCross(s));
    }
    range.lowest = ratioAt(range.lowestBackdrop);
    return range;
}

JudgedPair JudgePair(const CssColor& foreground, const CssColor& background) {
    if (background.Opaque()) {
        return {SeenOver(foreground, background, clBlack), std::nullopt};
    }
    const RatioRange range = RatioOverBackdrops(foreground, background);
    return {SeenOver(foreground, background, range.lowestBackdrop), range};
}

} // namespace tw
