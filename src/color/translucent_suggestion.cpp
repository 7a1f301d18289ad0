#include "color/translucent_suggestion.h"

#include "color/rounding.h"
#include "color/translucency.h"

namespace tw {
namespace {

// The lowest ratio of an opaque foreground over a translucent background. The background as
// seen only gets lighter with the backdrop, from over black to over white: a foreground lighter
// than all of it is nearest over white, one darker than all of it nearest over black. One
// within that span meets the background as seen over some backdrop to within a channel step,
// far below any criterion: it counts as 1.
double Luminance(TColor c) {
    return TableLuminance(RedOf(c), GreenOf(c), BlueOf(c));
}

// Made and called under UpwardRounding, like the judgements below.
class LowestOverBackdrops {
public:
    explicit LowestOverBackdrops(const CssColor& background)
        : darkestY_(Luminance(Over(background, clBlack))),
          lightestY_(Luminance(Over(background, clWhite))) {}

    double operator()(TColor foreground) const {
        const double y = Luminance(foreground);
        if (y > lightestY_) {
            return RatioOfLuminances(y, lightestY_);
        }
        if (y < darkestY_) {
            return RatioOfLuminances(y, darkestY_);
        }
        return 1;
    }

private:
    double darkestY_, lightestY_;
};

std::optional<Suggestion> ForegroundFor(const CssColor& foreground, const CssColor& background,
                                        ContrastTarget target) {
    const TColor seen = JudgePair(foreground, background).seen.foreground;
    if (background.Opaque()) {
        return NearestPassingColor(seen, background.color, target);
    }
    const LowestOverBackdrops lowest = [&] {
        UpwardRounding upward;
        return LowestOverBackdrops(background);
    }();
    std::optional<Suggestion> found = NearestPassingColorBy(seen, lowest, target);
    if (found) {
        found->ratio = RatioOverBackdrops({found->color, 255}, background).lowest;
    }
    return found;
}

std::optional<Suggestion> BackgroundFor(const CssColor& foreground, const CssColor& background,
                                        ContrastTarget target) {
    if (foreground.Opaque()) {
        return NearestPassingColor(background.color, foreground.color, target);
    }
    return NearestPassingColorBy(
        background.color,
        [&](TColor candidate) {
            return RatioOfLuminances(Luminance(Over(foreground, candidate)), Luminance(candidate));
        },
        target);
}

} // namespace

PairSuggestions SuggestForTranslucentPair(const CssColor& foreground, const CssColor& background,
                                          ContrastTarget target) {
    const SeenPair seen = JudgePair(foreground, background).seen;
    const double ratio = ContrastRatio(seen.foreground, seen.background);
    if (MeetsRatio(ratio, target)) {
        return {Suggestion{foreground.color, ratio, 0, SuggestionKind::Unchanged},
                Suggestion{background.color, ratio, 0, SuggestionKind::Unchanged}};
    }
    // The pair fails, so a side that comes back as it was has been made opaque: a change.
    const auto changed = [](std::optional<Suggestion> s) {
        if (s && s->kind == SuggestionKind::Unchanged) {
            s->kind = SuggestionKind::SameHue;
        }
        return s;
    };
    return {changed(ForegroundFor(foreground, background, target)),
            changed(BackgroundFor(foreground, background, target))};
}

} // namespace tw
