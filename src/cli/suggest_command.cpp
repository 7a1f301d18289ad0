#include "cli/suggest_command.h"

#include "cli/cli_args.h"
#include "cli/contrast_options.h"
#include "cli/json_writer.h"
#include "color/color_pair.h"
#include "color/nearest_passing.h"
#include "color/translucency.h"
#include "color/translucent_suggestion.h"

#include <cstdio>
#include <iostream>
#include <tuple>

namespace tw::cli {
namespace {

std::string_view KindKey(SuggestionKind kind) {
    switch (kind) {
    case SuggestionKind::Unchanged:
        return "unchanged";
    case SuggestionKind::SameHue:
        return "same-hue";
    case SuggestionKind::OtherHue:
        return "other-hue";
    }
    return "";
}

std::string_view KindText(SuggestionKind kind) {
    switch (kind) {
    case SuggestionKind::Unchanged:
        return "passes already";
    case SuggestionKind::SameHue:
        return "same hue";
    case SuggestionKind::OtherHue:
        return "no tint or shade passes: other hue";
    }
    return "";
}

std::string Fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// With a translucent colour in the pair: a suggestion is opaque, a side that passes keeps its
// alpha.
struct Translucency {
    bool any;
    CssColor given;
};

std::string SuggestedHex(const Suggestion& s, const Translucency& t) {
    return t.any && s.kind == SuggestionKind::Unchanged ? CssColorToHex(t.given)
                                                        : ColorToHex(s.color);
}

JsonObject SuggestionJson(const Suggestion& s, const Translucency& t) {
    JsonObject json;
    json.Add("color", SuggestedHex(s, t));
    if (t.any) {
        json.Add("alpha", s.kind == SuggestionKind::Unchanged ? "kept" : "opaque");
    }
    json.Add("ratio", s.ratio)
        .Add("ratioText", RatioText(s.ratio))
        .Add("kind", KindKey(s.kind))
        .Add("distance", s.distance);
    return json;
}

// "Foreground: #767676  4.5:1  same hue, CIEDE2000 0.37"
std::string SuggestionLine(const char* side, const std::optional<Suggestion>& s,
                           const CssColor& fixed, const Translucency& t, ContrastTarget target,
                           const std::string& separator) {
    std::string line = std::string(side) + ": ";
    if (!s) {
        return line + "none  no colour reaches " + RatioText(MinimumRatio(target), separator) +
               " against " + CssColorToHex(fixed);
    }
    line += SuggestedHex(*s, t) + "  " + RatioText(s->ratio, separator) + "  " +
            std::string(KindText(s->kind));
    if (t.any && s->kind != SuggestionKind::Unchanged) {
        line += ", opaque";
    }
    if (s->kind != SuggestionKind::Unchanged) {
        std::string distance = Fixed(s->distance, 2);
        if (const auto point = distance.find('.'); point != std::string::npos) {
            distance.replace(point, 1, separator);
        }
        line += ", CIEDE2000 " + distance;
    }
    return line;
}

} // namespace

int RunSuggest(const std::vector<std::string>& args) {
    const ParsedArgs parsed = ParseArgs(args, kCriterionFlags, kCriterionValueOptions);
    if (parsed.positional.size() != 2) {
        throw UsageError("suggest needs a foreground and a background colour.");
    }
    const CriterionOptions options = ReadCriterionOptions(parsed);
    if (!options.target) {
        throw UsageError("suggest needs a criterion: --level AA or AAA, --large (large text, at "
                         "level AA unless --level says AAA), or --non-text.");
    }
    const ContrastTarget target = *options.target;
    const CssColor foreground = ParseCssColor(parsed.positional[0]);
    const CssColor background = ParseCssColor(parsed.positional[1]);
    const bool translucent = !foreground.Opaque() || !background.Opaque();
    const SeenPair seen = JudgePair(foreground, background).seen;
    const ColorPair pair(seen.foreground, seen.background);
    const double ratio = pair.Report().ratio;
    const bool passes = Meets(pair.Report().verdicts, target);
    const PairSuggestions suggestions =
        translucent ? SuggestForTranslucentPair(foreground, background, target)
                    : SuggestForPair(foreground.color, background.color, target);
    const Translucency foregroundSide{translucent, foreground};
    const Translucency backgroundSide{translucent, background};

    if (options.json) {
        JsonObject json;
        json.Add("criterion", TargetKey(target))
            .Add("name", TargetName(target))
            .Add("minimumRatio", MinimumRatio(target))
            .Add("foreground", CssColorToHex(foreground))
            .Add("background", CssColorToHex(background))
            .Add("ratio", ratio)
            .Add("ratioText", RatioText(ratio))
            .Add("passes", passes);
        JsonObject found;
        for (const auto& [key, s, side] :
             {std::tuple{"foreground", suggestions.foreground, foregroundSide},
              std::tuple{"background", suggestions.background, backgroundSide}}) {
            if (s) {
                found.Add(key, SuggestionJson(*s, side));
            } else {
                found.AddNull(key);
            }
        }
        json.Add("suggestions", found);
        std::cout << json.Text() << '\n';
        return kExitOk;
    }
    const std::string separator = DecimalSeparator();
    std::cout << TargetName(target) << " needs " << RatioText(MinimumRatio(target), separator)
              << ": " << CssColorToHex(foreground) << " on " << CssColorToHex(background) << " is "
              << (pair.JustBelow() ? "just below " : "") << RatioText(ratio, separator) << ", "
              << (passes ? "passed" : "failed") << '\n'
              << SuggestionLine("Foreground", suggestions.foreground, background, foregroundSide,
                                target, separator)
              << '\n'
              << SuggestionLine("Background", suggestions.background, foreground, backgroundSide,
                                target, separator)
              << '\n';
    return kExitOk;
}

} // namespace tw::cli
