#pragma once
// Translucent colours as a browser draws them: source-over in sRGB, eight bits a channel. Behind
// a translucent background lies something unknown, so the contrast of such a pair is a range
// over every opaque backdrop, and a pair is only as good as its lowest ratio.

#include "color/css_color.h"

#include <optional>

namespace tw {

// One channel (0..255) of a colour with alpha 0..255 drawn over an opaque one.
int OverChannel(int top, int alpha, int under);

// top drawn over an opaque colour: each channel (alpha * top + (255 - alpha) * under) / 255,
// rounded to the nearest.
TColor Over(const CssColor& top, TColor under);

// The opaque colours a reader sees: the background over the backdrop (the background itself
// when it is opaque), and the foreground over that.
struct SeenPair {
    TColor foreground;
    TColor background;
};
SeenPair SeenOver(const CssColor& foreground, const CssColor& background, TColor backdrop);

// The lowest and highest ContrastRatio of the seen pair over all 2^24 opaque backdrops, exactly
// as trying every backdrop would find them, and a backdrop where each is reached.
struct RatioRange {
    double lowest;
    double highest;
    TColor lowestBackdrop;
    TColor highestBackdrop;
};
RatioRange RatioOverBackdrops(const CssColor& foreground, const CssColor& background);

// The opaque pair a pair is judged by: the seen pair, over the backdrop of the lowest ratio when
// the background is translucent (then with the range), so its ratio is the lowest.
struct JudgedPair {
    SeenPair seen;
    std::optional<RatioRange> range;
};
JudgedPair JudgePair(const CssColor& foreground, const CssColor& background);

} // namespace tw
