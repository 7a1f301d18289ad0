#include "color/color_value.h"

#include <gtest/gtest.h>

#include <random>

namespace tw {
namespace {

TEST(ColorToHex, WritesWebOrValueOrderWithLeadingZeros) {
    EXPECT_EQ(ColorToHex(0x000000FF, true), "#FF0000");
    EXPECT_EQ(ColorToHex(0x000000FF, false), "#0000FF");
    EXPECT_EQ(ColorToHex(0x000A0B0C, true), "#0C0B0A");
    EXPECT_EQ(ColorToHex(0x00FFFFFF), "#FFFFFF");
}

TEST(ColorToHex, ResolvesSystemColorReference) {
    EXPECT_EQ(ColorToHex(0xFF00000F), "#F0F0F0"); // button face, not "#0F0000"
    EXPECT_EQ(ColorToRGB(SystemColor(13)), ColorFromRGB(0x00, 0x78, 0xD7));
    EXPECT_EQ(ColorToRGB(SystemColor(200)), 0u);
}

TEST(ColorToRGB, PlainValueIsReturnedUnchangedTopByteIncluded) {
    EXPECT_EQ(ColorToRGB(0x01ABCDEF), 0x01ABCDEFu);
}

TColor DesktopStub(int index) {
    return index == 15 ? 0x00123456 : 0;
}

TEST(ColorToRGB, UsesInstalledResolverUntilItIsRemoved) {
    SetSystemColorResolver(&DesktopStub);
    EXPECT_EQ(ColorToRGB(0xFF00000F), 0x00123456u);
    SetSystemColorResolver(nullptr);
    EXPECT_EQ(ColorToRGB(0xFF00000F), 0x00F0F0F0u);
}

TEST(IsHexColor, AcceptsAndRejects) {
    struct Case {
        const char* text;
        bool valid;
    };
    const Case cases[] = {
        {"#1a2B3c", true},   {"$FF0000", true},  {"FF0000", true},   {"#12345", true},
        {"#FF0000ZZ", true}, {"#GG0000", false}, {"#1234", false},   {"#", false},
        {"", false},         {"# 00000", false}, {"#-10000", false}, {"##FF0000", false},
        {"$#FF0000", false}, {"#ff00 0", false}, {"#ff00+0", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsHexColor(c.text), c.valid) << '"' << c.text << '"';
    }
}

TEST(HexToColor, ReadsBothOrders) {
    EXPECT_EQ(HexToColor("#FF8000", false), 0x000080FFu);
    EXPECT_EQ(HexToColor("#FF8000", true), 0x00FF8000u);
    EXPECT_EQ(HexToColor("ff8000"), 0x000080FFu);
    EXPECT_EQ(HexToColor("$ff8000"), 0x000080FFu);
}

TEST(HexToColor, ShortLastGroupIsReadFromTheJoinedDigits) {
    // Web order joins g3 g2 g1 = "5" "34" "12"; value order joins "12" "34" "5".
    EXPECT_EQ(HexToColor("#12345", false), 0x00053412u);
    EXPECT_EQ(HexToColor("#12345", true), 0x00012345u);
}

TEST(HexToColor, InvalidTextRaisesWithTheTextAsPassed) {
    try {
        HexToColor("#zz0000");
        FAIL() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "This value is invalid hex value.: #zz0000");
    }
    EXPECT_THROW(HexToColor(""), EConvertError);
}

TEST(HexToColor, ReadsBackEveryColorColorToHexWrote) {
    std::mt19937 random(7);
    for (int i = 0; i < 200000; ++i) {
        const TColor value = static_cast<TColor>(random());
        const TColor expected = IsSystemColor(value) ? ColorToRGB(value) : value & 0xFFFFFF;
        ASSERT_EQ(HexToColor(ColorToHex(value)), expected) << std::hex << value;
    }
}

} // namespace
} // namespace tw
