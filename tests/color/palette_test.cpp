#include "color/color_name.h"
#include "color/color_to_string.h"
#include "color/contrast.h"
#include "color/palette.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <string>
#include <vector>

namespace tw {
namespace {

std::vector<std::string> HexOf(const std::array<TColor, 10>& colors) {
    std::vector<std::string> hex;
    for (TColor c : colors) {
        hex.push_back(ColorToHex(c));
    }
    return hex;
}

TEST(TintsAndShades, ComeOutExactlyUnderUpwardRounding) {
    struct Case {
        const char* colour;
        std::vector<std::string> expected; // five tints, then five shades
    };
    const Case cases[] = {
        {"#FF0000",
         {"#FF0000", "#FF4040", "#FF8080", "#FFC0C0", "#FFE6E6", "#D90000", "#C00000", "#800000",
          "#400000", "#1A0000"}},
        {"#808080",
         {"#808080", "#A0A0A0", "#C0C0C0", "#E0E0E0", "#F3F3F3", "#6D6D6D", "#606060", "#404040",
          "#202020", "#0D0D0D"}},
        // 0.1f and 0.85f are a little above 0.1 and 0.85, so 0x99 * 0.1f rounds up to 16.
        {"#993366",
         {"#993366", "#B3678D", "#CD9AB3", "#E7CDDA", "#F6ECF1", "#832C57", "#73274D", "#4D1A33",
          "#270D1A", "#10060B"}},
        {"#000000",
         {"#000000", "#404040", "#808080", "#C0C0C0", "#E6E6E6", "#000000", "#000000", "#000000",
          "#000000", "#000000"}},
        {"#FFFFFF",
         {"#FFFFFF", "#FFFFFF", "#FFFFFF", "#FFFFFF", "#FFFFFF", "#D9D9D9", "#C0C0C0", "#808080",
          "#404040", "#1A1A1A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour);
        EXPECT_EQ(HexOf(TintsAndShades(HexToColor(c.colour))), c.expected);
    }
}

TEST(TintsAndShades, LeaveTheCallersRoundingModeAlone) {
    ASSERT_EQ(std::fegetround(), FE_TONEAREST);
    TintsAndShades(HexToColor("#993366"));
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);
}

TEST(TintsAndShades, ResolveSystemColorsFirst) {
    // Button face is #F0F0F0 in the classic palette: never the index byte 0x0F.
    EXPECT_EQ(ColorToHex(ShadeColor(SystemColor(15), 1.0f, true)), "#F0F0F0");
}

// Seven rows of eight: each column is one family (dark greys, light greys and white, red,
// yellow, green, cyan, blue, magenta), lighter in every row than in the row above.
TEST(Palette, EachColumnRunsFromDarkToLight) {
    for (std::size_t column = 0; column < 8; ++column) {
        for (std::size_t row = 1; row < 7; ++row) {
            SCOPED_TRACE(ColorToHex(kPaletteColors[row * 8 + column]));
            EXPECT_GT(RelativeLuminance(kPaletteColors[row * 8 + column]),
                      RelativeLuminance(kPaletteColors[(row - 1) * 8 + column]));
        }
    }
    EXPECT_EQ(ColorToHex(kPaletteColors[0]), "#000000");
    EXPECT_EQ(ColorToHex(kPaletteColors[2]), "#400000");
    EXPECT_EQ(ColorToHex(kPaletteColors[3 * 8 + 2]), "#FF0000");
    EXPECT_EQ(ColorToHex(kPaletteColors[6 * 8 + 1]), "#FFFFFF");
    EXPECT_EQ(ColorToHex(kPaletteColors[55]), "#FFC0FF");
    // Stored with blue in the high byte.
    EXPECT_EQ(kPaletteColors[2], 0x000040u);
}

TEST(ColorToString, NamesKnownColorsAndWritesTheRestAsValues) {
    const std::pair<TColor, const char*> cases[] = {
        {0x0000FF, "clRed"},
        {0x808080, "clGray"},
        {0x000000, "clBlack"},
        {0xA4A0A0, "clMedGray"},
        {0xF0CAA6, "clSkyBlue"},
        {0x400000, "$00400000"},
        {0x000040, "$00000040"},
        {0x00ABCDEF, "$00ABCDEF"},
        {SystemColor(15), "clBtnFace"},
        {SystemColor(22), "cl3DLight"},
        {SystemColor(25), "$FF000019"},
        {0x1FFFFFFF, "clNone"},
    };
    for (const auto& [color, text] : cases) {
        EXPECT_EQ(ColorToString(color), text);
    }
}

TEST(SpokenColorName, NamesBasicColoursAndAlwaysCarriesTheHex) {
    const std::pair<TColor, const char*> cases[] = {
        {ColorFromRGB(0xFF, 0x00, 0x00), "Red, #FF0000"},
        {ColorFromRGB(0x80, 0x80, 0x80), "Grey, #808080"},
        {ColorFromRGB(0x00, 0x00, 0x80), "Navy, #000080"},
        {ColorFromRGB(0xFF, 0xFF, 0xFF), "White, #FFFFFF"},
        // Stored blue-high: $400000 is dark blue, no plain name.
        {0x400000, "#000040"},
        {ColorFromRGB(0xFF, 0x40, 0x40), "#FF4040"},
    };
    for (const auto& [color, expected] : cases)
        EXPECT_EQ(SpokenColorName(color), expected);
    int named = 0;
    for (TColor color : kPaletteColors) {
        const std::string spoken = SpokenColorName(color);
        EXPECT_EQ(spoken.substr(spoken.size() - 7), ColorToHex(color)) << spoken;
        named += PlainColorName(color).empty() ? 0 : 1;
    }
    // Each of the sixteen basic web colours is in the palette once.
    EXPECT_EQ(named, 16);
}

} // namespace
} // namespace tw
