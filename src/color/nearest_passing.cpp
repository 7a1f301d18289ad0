#include "color/nearest_passing.h"

#include "color/cielab.h"
#include "color/rounding.h"

#include <array>
#include <limits>
#include <vector>

namespace tw {
namespace {

using Channels = std::array<int, 3>;

Channels ChannelsOf(TColor rgb) {
    return {RedOf(rgb), GreenOf(rgb), BlueOf(rgb)};
}

TColor FromChannels(const Channels& c) {
    return ColorFromRGB(c[0], c[1], c[2]);
}

// Where a colour's hue puts its channels: which one is largest, middle and smallest (ties go to
// red before green before blue), and how far the middle one lies from the smallest towards the
// largest, as the fraction num / den.
struct HueRoles {
    int max;
    int mid;
    int min;
    int num;
    int den; // 0 for a grey
};

HueRoles RolesOf(const Channels& c) {
    std::array<int, 3> order = {0, 1, 2};
    // A stable sort of three, largest first.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < 2; ++i) {
            if (c[order[i]] < c[order[i + 1]]) {
                std::swap(order[i], order[i + 1]);
            }
        }
    }
    return {order[0], order[1], order[2], c[order[1]] - c[order[2]], c[order[0]] - c[order[2]]};
}

// The middle channel of the tint or shade with smallest channel low and largest high.
int MiddleChannel(const HueRoles& roles, int low, int high) {
    // Half up, in integers: low + round((high - low) * num / den).
    return low + ((high - low) * 2 * roles.num + roles.den) / (2 * roles.den);
}

double TableLuminanceOf(const Channels& c) {
    return TableLuminance(c[0], c[1], c[2]);
}

double LabY(const Channels& c) {
    return LinearToY(SrgbToLinear(c[0]), SrgbToLinear(c[1]), SrgbToLinear(c[2]));
}

enum class Offered { Compared, TooDark, TooLight };

// Keeps the nearest of the candidates offered. CIEDE2000 is dear; a candidate whose lightness
// alone puts it further than the best so far is turned away by its luminance.
class NearestSearch {
public:
    explicit NearestSearch(TColor given) : givenLab_(ToLab(given)) { Narrow(); }

    bool Found() const { return found_; }
    TColor Best() const { return best_; }
    double Distance() const { return distance_; }

    Offered Offer(const Channels& c) {
        const double y = LabY(c);
        if (y < lowY_) {
            return Offered::TooDark;
        }
        if (y > highY_) {
            return Offered::TooLight;
        }
        const TColor color = FromChannels(c);
        if (found_ && LightnessBound(givenLab_.L, LightnessOfY(y)) > distance_) {
            return Offered::Compared;
        }
        const double d = CIEDE2000(givenLab_, ToLab(color));
        if (!found_ || d < distance_ || (d == distance_ && color < best_)) {
            found_ = true;
            best_ = color;
            distance_ = d;
            Narrow();
        }
        return Offered::Compared;
    }

private:
    void Narrow() {
        if (!found_) {
            lowY_ = -std::numeric_limits<double>::infinity();
            highY_ = std::numeric_limits<double>::infinity();
            return;
        }
        // The lightness bound grows with the distance from the given lightness on either side:
        // bisect for where it reaches the best distance, then leave a margin for rounding.
        const double l0 = givenLab_.L;
        const double widest = distance_ * kMaxSL + 1e-6;
        const auto edge = [&](double direction) {
            double inside = 0;
            double outside = widest;
            for (int i = 0; i < 30; ++i) {
                const double middle = (inside + outside) / 2;
                if (LightnessBound(l0, l0 + direction * middle) > distance_) {
                    outside = middle;
                } else {
                    inside = middle;
                }
            }
            return l0 + direction * (outside + 1e-6);
        };
        lowY_ = YOfLightness(edge(-1)) - 1e-12;
        highY_ = YOfLightness(edge(1)) + 1e-12;
    }

    Lab givenLab_;
    bool found_ = false;
    TColor best_ = 0;
    double distance_ = 0;
    double lowY_ = 0;
    double highY_ = 0;
};

// The tints and shades of a colour, row by row: a row holds the colours that share the smallest
// channel, in the order of the largest, so luminance never falls along it. A grey's family is
// one row, the greys.
class HueFamily {
public:
    explicit HueFamily(const Channels& given) : roles_(RolesOf(given)) {}
    std::size_t Rows() const { return roles_.den == 0 ? 1 : 255; }
    std::size_t RowSize(std::size_t row) const { return roles_.den == 0 ? 256 : 255 - row; }
    Channels At(std::size_t row, std::size_t i) const {
        if (roles_.den == 0) {
            const int v = static_cast<int>(i);
            return {v, v, v};
        }
        const int low = static_cast<int>(row);
        const int high = low + 1 + static_cast<int>(i);
        Channels c{};
        c[roles_.max] = high;
        c[roles_.mid] = MiddleChannel(roles_, low, high);
        c[roles_.min] = low;
        return c;
    }

private:
    HueRoles roles_;
};

// The first index in [first, last) where the predicate, false up to some point and true from
// there on, holds; last when it never does.
template <class Predicate> std::size_t FirstTrue(std::size_t first, std::size_t last, Predicate p) {
    while (first < last) {
        const std::size_t middle = first + (last - first) / 2;
        if (p(middle)) {
            last = middle;
        } else {
            first = middle + 1;
        }
    }
    return first;
}

// The nearest passing tint or shade. Along a row luminance never falls, so the passing colours
// are a dark run at its start and a light run at its end, found by bisection. The first pass
// offers the inner end of every run, which finds a near colour at once; the second walks each
// run outwards until its colours are too light or too dark to come nearer.
std::optional<TColor> NearestOfSameHue(const Channels& given, double fixedY, ContrastTarget target,
                                       NearestSearch& search) {
    const HueFamily family(given);
    struct Run {
        std::size_t row;
        std::size_t size;
        std::size_t darkEnd;    // [0, darkEnd) passes, darker than the fixed colour
        std::size_t lightStart; // [lightStart, size) passes, lighter than it
    };
    std::vector<Run> runs;
    for (std::size_t row = 0; row < family.Rows(); ++row) {
        const std::size_t size = family.RowSize(row);
        UpwardRounding upward;
        const auto y = [&](std::size_t i) { return TableLuminanceOf(family.At(row, i)); };
        const auto passes = [&](std::size_t i) {
            return MeetsRatio(RatioOfLuminances(y(i), fixedY), target);
        };
        const std::size_t darkEnd =
            FirstTrue(0, size, [&](std::size_t i) { return !(y(i) < fixedY && passes(i)); });
        const std::size_t lightStart =
            FirstTrue(darkEnd, size, [&](std::size_t i) { return y(i) > fixedY && passes(i); });
        if (darkEnd > 0 || lightStart < size) {
            runs.push_back({row, size, darkEnd, lightStart});
        }
    }
    for (const Run& run : runs) {
        if (run.darkEnd > 0) {
            search.Offer(family.At(run.row, run.darkEnd - 1));
        }
        if (run.lightStart < run.size) {
            search.Offer(family.At(run.row, run.lightStart));
        }
    }
    for (const Run& run : runs) {
        for (std::size_t i = run.darkEnd;
             i-- > 0 && search.Offer(family.At(run.row, i)) != Offered::TooDark;) {
        }
        for (std::size_t i = run.lightStart;
             i < run.size && search.Offer(family.At(run.row, i)) != Offered::TooLight; ++i) {
        }
    }
    if (!search.Found()) {
        return std::nullopt;
    }
    return search.Best();
}

// The nearest passing colour of any hue. Only asked when no tint or shade of the given colour
// passes, which leaves just the colours next to black or next to white: the walk stops at the
// first failing colour on each channel, so it visits little more than the passing colours.
std::optional<TColor> NearestOfAnyHue(double fixedY, ContrastTarget target, NearestSearch& search) {
    const auto passes = [&](const Channels& c) {
        UpwardRounding upward;
        return MeetsRatio(RatioOfLuminances(TableLuminanceOf(c), fixedY), target);
    };
    // From black upwards, then from white downwards.
    for (const int start : {0, 255}) {
        const int step = start == 0 ? 1 : -1;
        const auto inRange = [](int v) { return v >= 0 && v <= 255; };
        for (int r = start; inRange(r) && passes({r, start, start}); r += step) {
            for (int g = start; inRange(g) && passes({r, g, start}); g += step) {
                for (int b = start; inRange(b) && passes({r, g, b}); b += step) {
                    search.Offer({r, g, b});
                }
            }
        }
    }
    if (!search.Found()) {
        return std::nullopt;
    }
    return search.Best();
}

} // namespace

std::string_view TargetName(ContrastTarget target) {
    switch (target) {
    case ContrastTarget::TextAA:
        return "Text at Level AA";
    case ContrastTarget::TextAAA:
        return "Text at Level AAA";
    case ContrastTarget::LargeTextAA:
        return "Large text at Level AA";
    case ContrastTarget::LargeTextAAA:
        return "Large text at Level AAA";
    case ContrastTarget::NonText:
        return "Non-text contrast at Level AA";
    }
    return "";
}

std::string_view TargetKey(ContrastTarget target) {
    switch (target) {
    case ContrastTarget::TextAA:
        return "text-AA";
    case ContrastTarget::TextAAA:
        return "text-AAA";
    case ContrastTarget::LargeTextAA:
        return "large-AA";
    case ContrastTarget::LargeTextAAA:
        return "large-AAA";
    case ContrastTarget::NonText:
        return "non-text";
    }
    return "";
}

bool SharesHue(TColor candidate, TColor given) {
    const Channels c = ChannelsOf(ColorToRGB(candidate));
    const HueRoles roles = RolesOf(ChannelsOf(ColorToRGB(given)));
    if (roles.den == 0) {
        return c[0] == c[1] && c[1] == c[2];
    }
    const int high = c[roles.max];
    const int low = c[roles.min];
    return high > low && c[roles.mid] == MiddleChannel(roles, low, high);
}

std::optional<Suggestion> NearestPassingColor(TColor given, TColor fixed, ContrastTarget target) {
    given = ColorToRGB(given) & 0xFFFFFF;
    fixed = ColorToRGB(fixed) & 0xFFFFFF;
    const double ratio = ContrastRatio(given, fixed);
    if (MeetsRatio(ratio, target)) {
        return Suggestion{given, ratio, 0, SuggestionKind::Unchanged};
    }
    const double fixedY = RelativeLuminance(fixed);
    NearestSearch search(given);
    SuggestionKind kind = SuggestionKind::SameHue;
    std::optional<TColor> found = NearestOfSameHue(ChannelsOf(given), fixedY, target, search);
    if (!found) {
        kind = SuggestionKind::OtherHue;
        found = NearestOfAnyHue(fixedY, target, search);
    }
    if (!found) {
        return std::nullopt;
    }
    return Suggestion{*found, ContrastRatio(*found, fixed), search.Distance(), kind};
}

std::optional<Suggestion> NearestPassingColorBy(TColor given,
                                                const std::function<double(TColor)>& ratioOf,
                                                ContrastTarget target) {
    given = ColorToRGB(given) & 0xFFFFFF;
    const auto judged = [&](TColor color) {
        UpwardRounding upward;
        return ratioOf(color);
    };
    const double ratio = judged(given);
    if (MeetsRatio(ratio, target)) {
        return Suggestion{given, ratio, 0, SuggestionKind::Unchanged};
    }
    // The candidates a row at a time: judged under upward rounding, measured (CIEDE2000) as
    // NearestPassingColor measures them, outside it.
    NearestSearch search(given);
    std::vector<Channels> passing;
    const auto offerRow = [&](std::size_t size, const auto& candidate) {
        passing.clear();
        {
            UpwardRounding upward;
            for (std::size_t i = 0; i < size; ++i) {
                const Channels c = candidate(i);
                if (MeetsRatio(ratioOf(FromChannels(c)), target)) {
                    passing.push_back(c);
                }
            }
        }
        for (const Channels& c : passing) {
            search.Offer(c);
        }
    };
    const HueFamily family(ChannelsOf(given));
    for (std::size_t row = 0; row < family.Rows(); ++row) {
        offerRow(family.RowSize(row), [&](std::size_t i) { return family.At(row, i); });
    }
    SuggestionKind kind = SuggestionKind::SameHue;
    if (!search.Found()) {
        kind = SuggestionKind::OtherHue;
        for (int r = 0; r < 256; ++r) {
            for (int g = 0; g < 256; ++g) {
                offerRow(256, [&](std::size_t b) { return Channels{r, g, static_cast<int>(b)}; });
            }
        }
    }
    if (!search.Found()) {
        return std::nullopt;
    }
    return Suggestion{search.Best(), judged(search.Best()), search.Distance(), kind};
}

PairSuggestions SuggestForPair(TColor foreground, TColor background, ContrastTarget target) {
    return {NearestPassingColor(foreground, background, target),
            NearestPassingColor(background, foreground, target)};
}

} // namespace tw
