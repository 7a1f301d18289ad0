#include "color/contrast.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>

namespace tw {
namespace {

struct PairCase {
    TColor foreground;
    TColor background;
    double approxRatio;
    const char* text;
    bool justBelow;
    Verdicts verdicts; // text AA, text AAA, large AA, large AAA
};

TEST(ContrastRatio, WorkedExamples) {
    const PairCase cases[] = {
        {0x000000, 0xFFFFFF, 21.0, "21.0:1", false, {true, true, true, true}},
        {0xFFFFFF, 0x000000, 21.0, "21.0:1", false, {true, true, true, true}},
        {0x336699, 0x336699, 1.0, "1.0:1", false, {false, false, false, false}},
        {0x777777, 0xFFFFFF, 4.478, "4.5:1", true, {false, false, true, false}},
        {0x767676, 0xFFFFFF, 4.542, "4.5:1", false, {true, false, true, true}},
        {0x959595, 0xFFFFFF, 2.995, "3.0:1", true, {false, false, false, false}},
        {0x969696, 0xFFFFFF, 2.958, "3.0:1", true, {false, false, false, false}},
        {0x979797, 0xFFFFFF, 2.921, "2.9:1", false, {false, false, false, false}},
        {0x949494, 0xFFFFFF, 3.033, "3.0:1", false, {false, false, true, false}},
        {ColorFromRGB(0x00, 0x55, 0xBB),
         0xFFFFFF,
         6.961,
         "7.0:1",
         false,
         {true, false, true, true}},
        {0x595959, 0xFFFFFF, 7.005, "7.0:1", false, {true, true, true, true}},
        {ColorFromRGB(0xFF, 0, 0), 0xFFFFFF, 3.998, "4.0:1", false, {false, false, true, false}},
    };
    for (const PairCase& c : cases) {
        SCOPED_TRACE(ColorToHex(c.foreground) + " on " + ColorToHex(c.background));
        const double ratio = ContrastRatio(c.foreground, c.background);
        EXPECT_NEAR(ratio, c.approxRatio, 0.0005);
        EXPECT_EQ(ContrastRatio(c.background, c.foreground), ratio);
        EXPECT_EQ(RatioText(ratio), c.text);
        EXPECT_EQ(JustBelow(ratio), c.justBelow);
        const Verdicts v = VerdictsFor(ratio);
        EXPECT_EQ(v.textAA, c.verdicts.textAA);
        EXPECT_EQ(v.textAAA, c.verdicts.textAAA);
        EXPECT_EQ(v.largeTextAA, c.verdicts.largeTextAA);
        EXPECT_EQ(v.largeTextAAA, c.verdicts.largeTextAAA);
    }
}

TEST(RelativeLuminance, EndsAndBranches) {
    EXPECT_EQ(RelativeLuminance(0x000000), 0.0);
    EXPECT_NEAR(RelativeLuminance(0xFFFFFF), 1.0, 1e-15);
    EXPECT_NEAR(RelativeLuminance(ColorFromRGB(255, 0, 0)), 0.2126, 1e-15);
    // 10/255 lies below the threshold and takes the linear branch; 11/255 the power branch.
    EXPECT_NEAR(RelativeLuminance(ColorFromRGB(10, 0, 0)), 0.2126 * (10 / 255.0) / 12.92, 1e-15);
    EXPECT_NEAR(RelativeLuminance(ColorFromRGB(11, 0, 0)),
                0.2126 * std::pow((11 / 255.0 + 0.055) / 1.055, 2.4), 1e-15);
    EXPECT_EQ(RelativeLuminance(SystemColor(15)), RelativeLuminance(0xF0F0F0));
}

TEST(Verdicts, ThresholdsBelongToTheUpperBand) {
    struct Case {
        double ratio;
        Verdicts v;
    };
    const Case cases[] = {
        {2.999, {false, false, false, false}}, {3.0, {false, false, true, false}},
        {4.4999, {false, false, true, false}}, {4.5, {true, false, true, true}},
        {6.999, {true, false, true, true}},    {7.0, {true, true, true, true}},
    };
    for (const Case& c : cases) {
        const Verdicts v = VerdictsFor(c.ratio);
        EXPECT_EQ(v.textAA, c.v.textAA) << c.ratio;
        EXPECT_EQ(v.textAAA, c.v.textAAA) << c.ratio;
        EXPECT_EQ(v.largeTextAA, c.v.largeTextAA) << c.ratio;
        EXPECT_EQ(v.largeTextAAA, c.v.largeTextAAA) << c.ratio;
    }
}

TEST(RoundRatio, HalvesGoUpIncludingUnderUpwardRounding) {
    const std::pair<double, const char*> cases[] = {
        {4.45, "4.5:1"}, {6.95, "7.0:1"},  {4.449, "4.4:1"}, {1.15, "1.2:1"},
        {1.0, "1.0:1"},  {21.0, "21.0:1"}, {2.95, "3.0:1"},  {2.949, "2.9:1"},
    };
    for (const auto& [ratio, text] : cases) {
        EXPECT_EQ(RatioText(ratio), text) << ratio;
    }
}

TEST(RatioText, UsesTheGivenDecimalSeparator) {
    EXPECT_EQ(RatioText(21.0, ","), "21,0:1");
    EXPECT_EQ(RatioText(4.478, ","), "4,5:1");
}

TEST(JustBelow, OnlyBelowThreeAndFourPointFive) {
    EXPECT_TRUE(JustBelow(2.95));
    EXPECT_FALSE(JustBelow(3.0));
    EXPECT_TRUE(JustBelow(4.45));
    EXPECT_FALSE(JustBelow(4.5));
    EXPECT_FALSE(JustBelow(6.96));
    EXPECT_FALSE(JustBelow(2.949));
}

TEST(UpwardRounding, CallerModeIsRestored) {
    for (int mode : {FE_TONEAREST, FE_DOWNWARD, FE_TOWARDZERO}) {
        std::fesetround(mode);
        ContrastRatio(0x777777, 0xFFFFFF);
        RoundRatio(4.45);
        EXPECT_EQ(std::fegetround(), mode);
    }
    std::fesetround(FE_TONEAREST);
}

} // namespace
} // namespace tw
