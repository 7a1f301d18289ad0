#include "color/nearest_passing.h"

#include "color/cielab.h"
#include "color/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace tw {
namespace {

std::string Pair(TColor given, TColor fixed, ContrastTarget target) {
    return ColorToHex(given) + " against " + ColorToHex(fixed) + " for " +
           std::string(TargetName(target));
}

bool PassesByTheReport(TColor color, TColor fixed, ContrastTarget target) {
    return Meets(VerdictsFor(ContrastRatio(color, fixed)), target);
}

TEST(ContrastTarget, ThresholdsAndVerdicts) {
    struct Case {
        ContrastTarget target;
        double minimum;
        TColor justPassing; // on white
        TColor justFailing;
    };
    const Case cases[] = {
        {ContrastTarget::TextAA, 4.5, 0x767676, 0x777777},
        {ContrastTarget::TextAAA, 7, 0x595959, 0x5A5A5A},
        {ContrastTarget::LargeTextAA, 3, 0x949494, 0x959595},
        {ContrastTarget::LargeTextAAA, 4.5, 0x767676, 0x777777},
        {ContrastTarget::NonText, 3, 0x949494, 0x959595},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(TargetName(c.target)));
        EXPECT_EQ(MinimumRatio(c.target), c.minimum);
        EXPECT_TRUE(MeetsRatio(c.minimum, c.target));
        EXPECT_FALSE(MeetsRatio(std::nextafter(c.minimum, 0.0), c.target));
        EXPECT_TRUE(PassesByTheReport(c.justPassing, clWhite, c.target));
        EXPECT_FALSE(PassesByTheReport(c.justFailing, clWhite, c.target));
    }
}

// The table lookups of the search give the very bits of ContrastRatio.
TEST(ContrastRatio, StepsGiveTheSameBits) {
    std::mt19937 random(7);
    std::uniform_int_distribution<TColor> color(0, 0xFFFFFF);
    for (int i = 0; i < 100000; ++i) {
        const TColor a = color(random);
        const TColor b = color(random);
        UpwardRounding upward;
        const auto luminance = [](TColor c) {
            return LuminanceOfLinear(LinearChannel(RedOf(c)), LinearChannel(GreenOf(c)),
                                     LinearChannel(BlueOf(c)));
        };
        const double steps = RatioOfLuminances(luminance(a), luminance(b));
        ASSERT_EQ(steps, ContrastRatio(a, b)) << ColorToHex(a) << " " << ColorToHex(b);
    }
}

TEST(SharesHue, TintsAndShadesOnly) {
    struct Case {
        TColor candidate;
        TColor given;
        bool shares;
    };
    const Case cases[] = {
        {ColorFromRGB(128, 0, 0), ColorFromRGB(255, 0, 0), true},
        {ColorFromRGB(255, 128, 128), ColorFromRGB(255, 0, 0), true},
        {ColorFromRGB(255, 1, 0), ColorFromRGB(255, 0, 0), false},
        {ColorFromRGB(40, 40, 40), ColorFromRGB(255, 0, 0), false},
        {ColorFromRGB(40, 40, 40), ColorFromRGB(119, 119, 119), true},
        {ColorFromRGB(40, 40, 41), ColorFromRGB(119, 119, 119), false},
        // #FF8000: the middle channel halfway; 255 -> 128 rounds half up for max 255, min 1.
        {ColorFromRGB(100, 50, 0), ColorFromRGB(255, 128, 1), true},
        {ColorFromRGB(101, 51, 1), ColorFromRGB(255, 128, 1), true},
        {ColorFromRGB(100, 51, 0), ColorFromRGB(255, 128, 1), false},
        {ColorFromRGB(50, 100, 0), ColorFromRGB(255, 128, 1), false},
        {ColorFromRGB(200, 200, 10), ColorFromRGB(255, 255, 0), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SharesHue(c.candidate, c.given), c.shares)
            << ColorToHex(c.candidate) << " and " << ColorToHex(c.given);
    }
}

TEST(NearestPassingColor, WorkedExamples) {
    struct Case {
        TColor given;
        TColor fixed;
        ContrastTarget target;
        TColor expected;
        SuggestionKind kind;
    };
    const Case cases[] = {
        // The greys next to the thresholds on white.
        {0x777777, clWhite, ContrastTarget::TextAA, 0x767676, SuggestionKind::SameHue},
        {0x777777, clWhite, ContrastTarget::TextAAA, 0x595959, SuggestionKind::SameHue},
        {0x959595, clWhite, ContrastTarget::NonText, 0x949494, SuggestionKind::SameHue},
        {0x777777, clWhite, ContrastTarget::LargeTextAA, 0x777777, SuggestionKind::Unchanged},
        {clBlack, clWhite, ContrastTarget::TextAAA, clBlack, SuggestionKind::Unchanged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Pair(c.given, c.fixed, c.target));
        const auto s = NearestPassingColor(c.given, c.fixed, c.target);
        ASSERT_TRUE(s);
        EXPECT_EQ(ColorToHex(s->color), ColorToHex(c.expected));
        EXPECT_EQ(s->kind, c.kind);
        EXPECT_EQ(s->ratio, ContrastRatio(c.expected, c.fixed));
    }
}

TEST(NearestPassingColor, RedOnWhiteKeepsItsHue) {
    // Pure red on white is 4.0:1; the nearest passing red for AA is a darker red.
    const auto s = NearestPassingColor(ColorFromRGB(255, 0, 0), clWhite, ContrastTarget::TextAA);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->kind, SuggestionKind::SameHue);
    EXPECT_EQ(GreenOf(s->color), BlueOf(s->color));
    EXPECT_GT(RedOf(s->color), GreenOf(s->color));
    EXPECT_TRUE(PassesByTheReport(s->color, clWhite, ContrastTarget::TextAA));
    EXPECT_FALSE(JustBelow(s->ratio));
}

// No colour reaches 7:1 against a middle grey: not even black or white.
TEST(NearestPassingColor, NothingWhenNoColourCanPass) {
    const TColor grey = 0x808080;
    for (const TColor given : {TColor{0x336699}, grey, clBlack}) {
        EXPECT_FALSE(NearestPassingColor(given, grey, ContrastTarget::TextAAA))
            << ColorToHex(given);
    }
    EXPECT_FALSE(PassesByTheReport(clBlack, grey, ContrastTarget::TextAAA));
    EXPECT_FALSE(PassesByTheReport(clWhite, grey, ContrastTarget::TextAAA));
    EXPECT_TRUE(NearestPassingColor(0x336699, grey, ContrastTarget::TextAA));
}

// Against #959595 only colours next to black reach 7:1, and no shade of green is that dark:
// the suggestion leaves the hue and is the nearest of the passing colours by brute force.
TEST(NearestPassingColor, OtherHueWhenNoTintOrShadePasses) {
    const TColor fixed = 0x959595;
    const TColor green = ColorFromRGB(0, 200, 0);
    const ContrastTarget target = ContrastTarget::TextAAA;
    // Luminance rises with every channel: beyond these three, nothing passes.
    for (const TColor edge :
         {ColorFromRGB(17, 0, 0), ColorFromRGB(0, 17, 0), ColorFromRGB(0, 0, 17)})
        ASSERT_FALSE(PassesByTheReport(edge, fixed, target)) << ColorToHex(edge);
    ASSERT_TRUE(PassesByTheReport(clBlack, fixed, target));
    ASSERT_FALSE(PassesByTheReport(ColorFromRGB(0, 1, 0), fixed, target));

    double nearest = INFINITY;
    for (int r = 0; r < 17; ++r)
        for (int g = 0; g < 17; ++g)
            for (int b = 0; b < 17; ++b) {
                const TColor c = ColorFromRGB(r, g, b);
                ASSERT_FALSE(SharesHue(c, green) && PassesByTheReport(c, fixed, target));
                if (PassesByTheReport(c, fixed, target))
                    nearest = std::min(nearest, CIEDE2000(ToLab(green), ToLab(c)));
            }
    const auto s = NearestPassingColor(green, fixed, target);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->kind, SuggestionKind::OtherHue);
    EXPECT_TRUE(PassesByTheReport(s->color, fixed, target));
    EXPECT_EQ(s->distance, nearest);
}

class RandomPairs : public testing::Test {
protected:
    std::mt19937 random_{19};
    TColor Next() { return std::uniform_int_distribution<TColor>(0, 0xFFFFFF)(random_); }
};

// Thousands of pairs, every target, both sides: a suggestion passes by the program's own
// verdict, keeps the hue when it says so, and a passing colour stays as it is.
TEST_F(RandomPairs, EverySuggestionPassesByTheVerdicts) {
    int changed = 0;
    for (int i = 0; i < 1000; ++i) {
        const TColor fore = Next();
        const TColor back = Next();
        for (const ContrastTarget target : kContrastTargets) {
            const PairSuggestions both = SuggestForPair(fore, back, target);
            for (const auto& [given, fixed, s] : {std::tuple{fore, back, both.foreground},
                                                  std::tuple{back, fore, both.background}}) {
                SCOPED_TRACE(Pair(given, fixed, target));
                if (!s) {
                    EXPECT_FALSE(PassesByTheReport(clBlack, fixed, target));
                    EXPECT_FALSE(PassesByTheReport(clWhite, fixed, target));
                    continue;
                }
                EXPECT_TRUE(PassesByTheReport(s->color, fixed, target));
                EXPECT_EQ(s->ratio, ContrastRatio(s->color, fixed));
                EXPECT_EQ(s->distance, CIEDE2000(ToLab(given), ToLab(s->color)));
                if (PassesByTheReport(given, fixed, target)) {
                    EXPECT_EQ(s->kind, SuggestionKind::Unchanged);
                    EXPECT_EQ(s->color, given);
                } else {
                    EXPECT_NE(s->kind, SuggestionKind::Unchanged);
                    EXPECT_EQ(s->kind == SuggestionKind::SameHue, SharesHue(s->color, given));
                    ++changed;
                }
            }
        }
    }
    EXPECT_GT(changed, 2000);
}

// The search against plain enumeration: every colour of the cube of the same hue, judged by
// ContrastRatio and the verdicts. The suggestion is never further than the nearest it finds.
TEST_F(RandomPairs, NoFurtherThanBruteForceOverTheSameHue) {
    for (int i = 0; i < 8; ++i) {
        const TColor given = i == 0 ? 0x777777 : Next();
        const TColor fixed = Next();
        const Lab givenLab = ToLab(given);
        std::vector<TColor> sameHue;
        for (TColor c = 0; c <= 0xFFFFFF; ++c) {
            if (SharesHue(c, given))
                sameHue.push_back(c);
        }
        for (const ContrastTarget target : kContrastTargets) {
            SCOPED_TRACE(Pair(given, fixed, target));
            double nearest = INFINITY;
            for (const TColor c : sameHue) {
                if (PassesByTheReport(c, fixed, target))
                    nearest = std::min(nearest, CIEDE2000(givenLab, ToLab(c)));
            }
            const auto s = NearestPassingColor(given, fixed, target);
            if (PassesByTheReport(given, fixed, target)) {
                ASSERT_TRUE(s);
                EXPECT_EQ(s->kind, SuggestionKind::Unchanged);
            } else if (std::isinf(nearest)) {
                EXPECT_TRUE(!s || s->kind == SuggestionKind::OtherHue);
            } else {
                ASSERT_TRUE(s);
                EXPECT_EQ(s->kind, SuggestionKind::SameHue);
                EXPECT_LE(s->distance, nearest);
            }
        }
    }
}

} // namespace
} // namespace tw
