#include "color/translucent_suggestion.h"

#include "color/contrast.h"
#include "color/rounding.h"
#include "color/translucency.h"

#include <gtest/gtest.h>

#include <random>

namespace tw {
namespace {

// The search that takes any judgement finds what the one against a fixed colour finds, when
// given that very judgement.
TEST(NearestPassingColorBy, EqualsTheSearchAgainstAFixedColor) {
    std::mt19937 random(9);
    int compared = 0;
    while (compared < 40) {
        const TColor given = random() & 0xFFFFFF;
        const TColor fixed = random() & 0xFFFFFF;
        const ContrastTarget target = kContrastTargets[random() % 5];
        const auto expected = NearestPassingColor(given, fixed, target);
        if (!expected || expected->kind != SuggestionKind::SameHue) {
            continue; // the search over every colour is slow; the same hue is the common case
        }
        ++compared;
        const double fixedY = RelativeLuminance(fixed);
        const auto found = NearestPassingColorBy(
            given,
            [&](TColor c) {
                return RatioOfLuminances(TableLuminance(RedOf(c), GreenOf(c), BlueOf(c)), fixedY);
            },
            target);
        ASSERT_TRUE(found) << ColorToHex(given) << " on " << ColorToHex(fixed);
        EXPECT_EQ(found->color, expected->color)
            << ColorToHex(given) << " on " << ColorToHex(fixed);
        EXPECT_EQ(found->kind, SuggestionKind::SameHue);
        EXPECT_EQ(found->distance, expected->distance);
    }
}

// Whatever is suggested for a failing pair passes when the pair is judged with it, translucent
// side and all; a passing pair keeps both sides.
TEST(SuggestForTranslucentPair, SuggestionsPassAsThePairIsJudged) {
    struct Case {
        CssColor foreground;
        CssColor background;
        ContrastTarget target;
    };
    const Case cases[] = {
        {{0x000000, 128}, {0xFFFFFF, 255}, ContrastTarget::TextAA}, // half black on white
        {{0x777777, 255}, {0xFFFFFF, 230}, ContrastTarget::TextAA}, // grey on a 90 % card
        {{0x777777, 255}, {0xFFFFFF, 230}, ContrastTarget::TextAAA},
        {{0x1E1E1E, 102}, {0xFFFFFF, 204}, ContrastTarget::TextAA}, // both translucent
        {{0x3366CC, 255}, {0x202020, 128}, ContrastTarget::LargeTextAA},
        {{0xFFFFFF, 200}, {0x996633, 255}, ContrastTarget::TextAA},
    };
    int checked = 0;
    for (const Case& c : cases) {
        const ContrastTarget target = c.target;
        SCOPED_TRACE(testing::Message()
                     << CssColorToHex(c.foreground) << " on " << CssColorToHex(c.background)
                     << " for " << TargetName(target));
        const SeenPair seen = JudgePair(c.foreground, c.background).seen;
        ASSERT_FALSE(MeetsRatio(ContrastRatio(seen.foreground, seen.background), target));
        const PairSuggestions s = SuggestForTranslucentPair(c.foreground, c.background, target);
        checked += (s.foreground ? 1 : 0) + (s.background ? 1 : 0);
        if (s.foreground) {
            EXPECT_NE(s.foreground->kind, SuggestionKind::Unchanged);
            const SeenPair with = JudgePair({s.foreground->color, 255}, c.background).seen;
            const double ratio = ContrastRatio(with.foreground, with.background);
            EXPECT_TRUE(MeetsRatio(ratio, target)) << ColorToHex(s.foreground->color);
            EXPECT_EQ(ratio, s.foreground->ratio);
        }
        if (s.background) {
            EXPECT_NE(s.background->kind, SuggestionKind::Unchanged);
            const SeenPair with = JudgePair(c.foreground, {s.background->color, 255}).seen;
            const double ratio = ContrastRatio(with.foreground, with.background);
            EXPECT_TRUE(MeetsRatio(ratio, target)) << ColorToHex(s.background->color);
        }
    }
    EXPECT_GE(checked, 7); // some pairs cannot be mended on one side
    const PairSuggestions kept =
        SuggestForTranslucentPair({0x000000, 255}, {0xFFFFFF, 128}, ContrastTarget::TextAA);
    ASSERT_TRUE(kept.foreground && kept.background);
    EXPECT_EQ(kept.foreground->kind, SuggestionKind::Unchanged);
    EXPECT_EQ(kept.background->color, 0xFFFFFFu);
}

} // namespace
} // namespace tw
