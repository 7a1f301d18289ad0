#include "color/translucency.h"

#include "color/contrast.h"
#include "color/rounding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace tw {
namespace {

TEST(Over, SourceOverInEightBitsAgainstHandComputedValues) {
    struct Case {
        CssColor top;
        TColor under;
        TColor expected;
    };
    const Case cases[] = {
        {{0x000000, 128}, 0xFFFFFF, 0x7F7F7F}, // 127/255 of white
        {{0xFFFFFF, 128}, 0x000000, 0x808080}, // 128/255 of white
        {{0x0000FF, 128}, 0xFF0000, 0x7F0080}, // red over blue
        {{ColorFromRGB(200, 0, 0), 51}, ColorFromRGB(100, 0, 0), ColorFromRGB(120, 0, 0)},
        {{ColorFromRGB(10, 20, 30), 191},
         ColorFromRGB(250, 240, 230),
         ColorFromRGB(70, 75, 80)}, // 0.749 * top + 0.251 * under, each rounded
        {{0x123456, 255}, 0xABCDEF, 0x123456},
        {{0x123456, 0}, 0xABCDEF, 0xABCDEF},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Over(c.top, c.under), c.expected)
            << std::hex << c.top.color << " over " << c.under;
    }
    // A translucent background is laid on the backdrop first, the foreground on the result.
    const SeenPair seen = SeenOver({0x000000, 128}, {0xFFFFFF, 128}, 0x000000);
    EXPECT_EQ(seen.background, 0x808080u);
    EXPECT_EQ(seen.foreground, 0x404040u);
    EXPECT_EQ(SeenOver({0x000000, 255}, {0x00FF00, 255}, 0x123456).background, 0x00FF00u);
}

// Every one of the 2^24 backdrops, each ratio as ContrastRatio gives it (from its own steps, the
// linear value of each seen channel looked up once).
RatioRange BruteForce(const CssColor& fg, const CssColor& bg) {
    // Source-over works channel by channel: the grey backdrop t gives every channel's value
    // over a backdrop channel of t.
    std::array<std::array<double, 256>, 3> linF{}, linB{};
    {
        UpwardRounding upward;
        for (int t = 0; t < 256; ++t) {
            const SeenPair seen = SeenOver(fg, bg, ColorFromRGB(t, t, t));
            for (int c = 0; c < 3; ++c) {
                const int shift = 8 * c;
                linF[c][t] = LinearChannel(static_cast<int>((seen.foreground >> shift) & 0xFF));
                linB[c][t] = LinearChannel(static_cast<int>((seen.background >> shift) & 0xFF));
            }
        }
    }
    RatioRange range{21, 1, 0, 0};
    UpwardRounding upward;
    for (int r = 0; r < 256; ++r) {
        for (int g = 0; g < 256; ++g) {
            for (int b = 0; b < 256; ++b) {
                const double ratio =
                    RatioOfLuminances(LuminanceOfLinear(linF[0][r], linF[1][g], linF[2][b]),
                                      LuminanceOfLinear(linB[0][r], linB[1][g], linB[2][b]));
                if (ratio < range.lowest) {
                    range.lowest = ratio;
                    range.lowestBackdrop = ColorFromRGB(r, g, b);
                }
                if (ratio > range.highest) {
                    range.highest = ratio;
                    range.highestBackdrop = ColorFromRGB(r, g, b);
                }
            }
        }
    }
    return range;
}

TEST(RatioOverBackdrops, EqualsTryingEveryOpaqueBackdrop) {
    struct Case {
        CssColor foreground;
        CssColor background;
    };
    const Case cases[] = {
        {{0x000000, 255}, {0xFFFFFF, 128}}, // text on a white veil
        {{0x33291F, 255}, {0xFFFFFF, 230}}, // a token at 90 %
        {{0xFFFFFF, 255}, {0x000000, 0}},   // nothing behind it known
        {{0x808080, 128}, {0xFF0000, 64}},  // both translucent, crossing
        {{ColorFromRGB(255, 0, 0), 179}, {ColorFromRGB(64, 149, 191), 153}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << std::hex << c.foreground.color << "/" << c.foreground.alpha << " on "
                     << c.background.color << "/" << c.background.alpha);
        const RatioRange expected = BruteForce(c.foreground, c.background);
        // The program computes under upward rounding throughout; so does the brute force.
        UpwardRounding upward;
        const RatioRange range = RatioOverBackdrops(c.foreground, c.background);
        EXPECT_EQ(range.lowest, expected.lowest);
        EXPECT_EQ(range.highest, expected.highest);
        // The backdrops named give those ratios (another backdrop may tie).
        const SeenPair low = SeenOver(c.foreground, c.background, range.lowestBackdrop);
        const SeenPair high = SeenOver(c.foreground, c.background, range.highestBackdrop);
        EXPECT_EQ(ContrastRatio(low.foreground, low.background), range.lowest);
        EXPECT_EQ(ContrastRatio(high.foreground, high.background), range.highest);
    }
}

TEST(RatioOverBackdrops, AnOpaqueBackgroundLeavesOneRatio) {
    const CssColor fg{0x777777, 200};
    const CssColor bg{0xFFFFFF, 255};
    const RatioRange range = RatioOverBackdrops(fg, bg);
    const double ratio = ContrastRatio(Over(fg, 0xFFFFFF), 0xFFFFFF);
    EXPECT_EQ(range.lowest, ratio);
    EXPECT_EQ(range.highest, ratio);
}

} // namespace
} // namespace tw
