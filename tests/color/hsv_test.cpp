#include "color/hsv.h"
#include "color/round_value.h"

#include <gtest/gtest.h>

#include <cfenv>

namespace tw {
namespace {

TEST(RGBToHSV, SliderPositionsOfKnownColors) {
    struct Case {
        int r, g, b;
        HSVPositions positions;
    };
    const Case cases[] = {
        {255, 0, 0, {0, 100, 100}},     {255, 255, 0, {60, 100, 100}},
        {255, 0, 255, {300, 100, 100}}, {0, 0, 255, {240, 100, 100}},
        {0, 255, 0, {120, 100, 100}},   {128, 128, 128, {0, 0, 50}},
        {0, 0, 0, {0, 0, 0}},           {255, 255, 255, {0, 0, 100}},
        {255, 128, 0, {30, 100, 100}},  {1, 0, 0, {0, 100, 0}},
        {0, 255, 255, {180, 100, 100}}, // green wins a shared maximum over blue
    };
    for (const Case& c : cases) {
        const HSVPositions p = HSVToPositions(RGBToHSV(c.r, c.g, c.b));
        EXPECT_EQ(p.hue, c.positions.hue) << c.r << "," << c.g << "," << c.b;
        EXPECT_EQ(p.saturation, c.positions.saturation) << c.r << "," << c.g << "," << c.b;
        EXPECT_EQ(p.value, c.positions.value) << c.r << "," << c.g << "," << c.b;
    }
}

TEST(RGBToHSV, FractionsAtTheBranches) {
    EXPECT_DOUBLE_EQ(RGBToHSV(255, 255, 0).h, 1.0 / 6);
    EXPECT_DOUBLE_EQ(RGBToHSV(255, 0, 255).h, 5.0 / 6);
    EXPECT_NEAR(RGBToHSV(255, 128, 0).h * 360, 30.117, 0.001);
    EXPECT_NEAR(RGBToHSV(1, 0, 0).v * 100, 0.392, 0.001);
    const HSV grey = RGBToHSV(128, 128, 128);
    EXPECT_EQ(grey.h, 0.0);
    EXPECT_EQ(grey.s, 0.0);
}

TEST(HSVToRGB, FromSliderPositions) {
    struct Case {
        HSVPositions positions;
        RGB rgb;
    };
    const Case cases[] = {
        {{360, 100, 100}, {255, 0, 0}},  {{0, 100, 100}, {255, 0, 0}},
        {{359, 100, 100}, {255, 0, 4}},  {{123, 0, 77}, {196, 196, 196}},
        {{240, 50, 50}, {64, 64, 128}},  {{210, 67, 78}, {66, 132, 199}},
        {{60, 100, 100}, {255, 255, 0}}, {{0, 0, 100}, {255, 255, 255}},
    };
    for (const Case& c : cases) {
        const RGB rgb = PositionsToRGB(c.positions);
        EXPECT_EQ(rgb.r, c.rgb.r) << c.positions.hue << "/" << c.positions.saturation;
        EXPECT_EQ(rgb.g, c.rgb.g) << c.positions.hue << "/" << c.positions.saturation;
        EXPECT_EQ(rgb.b, c.rgb.b) << c.positions.hue << "/" << c.positions.saturation;
    }
}

TEST(HSVToRGB, OutOfRangeSectorGivesValueGrey) {
    // A hue fraction of exactly 1 wraps to 0; only the fractional part counts.
    const RGB wrapped = HSVToRGB(1.0, 1.0, 1.0);
    EXPECT_EQ(wrapped.r, 255);
    EXPECT_EQ(wrapped.g, 0);
    EXPECT_EQ(wrapped.b, 0);
}

TEST(RoundValue, TruncatesUnlessWithinFiveThousandthsBelow) {
    const std::pair<double, int> cases[] = {
        {59.996, 60}, {59.99, 59},    {0.0, 0},   {200.0, 200}, {1.5, 1},
        {-1.5, -1},   {-59.996, -60}, {0.995, 1}, {202.0, 202}, {99.9951, 100},
    };
    for (const auto& [x, expected] : cases) {
        EXPECT_EQ(RoundValue(x), expected) << x;
    }
}

TEST(RoundValue, LeavesTheCallersRoundingMode) {
    std::fesetround(FE_DOWNWARD);
    RoundValue(1.5);
    RGBToHSV(1, 2, 3);
    HSVToRGB(0.5, 0.5, 0.5);
    EXPECT_EQ(std::fegetround(), FE_DOWNWARD);
    std::fesetround(FE_TONEAREST);
}

} // namespace
} // namespace tw
