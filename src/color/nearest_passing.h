#pragma once
// The colour nearest to a given one that meets a contrast target against a fixed colour: what
// to change a failing foreground (or background) to.
//
// Nearest is by CIEDE2000 in CIELAB. The hue stays where it can: the search runs over the given
// colour's tints and shades (the colours whose HSV hue it shares, as far as eight bits a channel
// allow; the greys for a grey). Only when none of those meets the target does it take the nearest
// colour of any hue, which is black or white when only they do. Whether a colour meets the target
// is decided by ContrastRatio and VerdictsFor themselves, so a suggestion never shows a pass the
// report would call a fail, nor lands "just below".

#include "color/color_value.h"
#include "color/contrast_target.h"

#include <functional>
#include <optional>

namespace tw {

enum class SuggestionKind {
    Unchanged, // the given colour meets the target already
    SameHue,   // a tint or shade of the given colour
    OtherHue,  // no tint or shade meets the target
};

struct Suggestion {
    TColor color;
    double ratio;    // ContrastRatio of the suggested and the fixed colour
    double distance; // CIEDE2000 from the given colour
    SuggestionKind kind;
};

// Nothing when no colour at all meets the target against fixed (7:1 against a middle grey).
std::optional<Suggestion> NearestPassingColor(TColor given, TColor fixed, ContrastTarget target);

// The same search for a judgement other than the ratio against one fixed colour (a translucent
// colour on the other side): ratioOf gives the ratio a candidate is judged by. Every tint and
// shade is tried, and every colour when none of them passes. ratioOf runs under
// UpwardRounding.
std::optional<Suggestion> NearestPassingColorBy(TColor given,
                                                const std::function<double(TColor)>& ratioOf,
                                                ContrastTarget target);

struct PairSuggestions {
    std::optional<Suggestion> foreground; // a new foreground for the background
    std::optional<Suggestion> background; // a new background for the foreground
};
PairSuggestions SuggestForPair(TColor foreground, TColor background, ContrastTarget target);

// The tints and shades the search keeps to: whether candidate shares the HSV hue of given as
// closely as eight bits a channel allow (exactly: its middle channel is where given's hue puts
// it, rounded half up). A grey's family is the greys.
bool SharesHue(TColor candidate, TColor given);

} // namespace tw
