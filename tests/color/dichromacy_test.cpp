#include "color/dichromacy.h"

#include <gtest/gtest.h>

#include <cfenv>

namespace tw {
namespace {

struct Expected {
    int r, g, b;
};

struct DichromacyCase {
    Expected input;
    Expected byType[3];
};

const DichromacyCase kCases[] = {
    {{0, 0, 0}, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
    {{255, 255, 255}, {{255, 254, 254}, {255, 254, 255}, {254, 255, 254}}},
    {{255, 0, 0}, {{121, 103, 27}, {171, 147, 0}, {255, 0, 101}}},
    {{0, 255, 0}, {{255, 226, 0}, {218, 192, 47}, {98, 226, 255}}},
    {{0, 0, 255}, {{0, 56, 255}, {0, 79, 254}, {0, 91, 136}}},
    {{128, 128, 128}, {{132, 127, 127}, {131, 126, 128}, {128, 127, 132}}},
};

TEST(DichromatColor, KnownColors) {
    for (const DichromacyCase& c : kCases) {
        for (int type = 0; type < 3; ++type) {
            const Expected& e = c.byType[type];
            EXPECT_EQ(DichromatColor(ColorFromRGB(c.input.r, c.input.g, c.input.b), type),
                      ColorFromRGB(e.r, e.g, e.b))
                << "input " << c.input.r << "," << c.input.g << "," << c.input.b << " type "
                << type;
        }
    }
    EXPECT_EQ(DichromatColor(0x000000FF, Protanopia), 0x001B6779u);
}

TEST(DichromatColor, OtherTypesBehaveAsTritanopia) {
    for (int type : {3, 5, -1, 100}) {
        EXPECT_EQ(DichromatColor(0x00336699, type), DichromatColor(0x00336699, Tritanopia));
        std::uint8_t r = 0x99, g = 0x66, b = 0x33;
        DichromatPixel(r, g, b, type);
        EXPECT_EQ(ColorFromRGB(r, g, b), DichromatColor(0x00336699, Tritanopia));
    }
}

TEST(DichromatColor, ResolvesSystemColors) {
    EXPECT_EQ(DichromatColor(SystemColor(15), Deuteranopia),
              DichromatColor(0x00F0F0F0, Deuteranopia));
}

using SinglePixel = void (*)(std::uint8_t, std::uint8_t, std::uint8_t, std::uint8_t&, std::uint8_t&,
                             std::uint8_t&);

// Every fourth value of each channel plus the ends: 262,144 colours per type.
TEST(DichromacyRoutines, AllFiveAgreeOnASampleOfColors) {
    const SinglePixel single[3] = {&ProtanPixel, &DeutanPixel, &TritanPixel};
    for (int type = 0; type < 3; ++type) {
        for (int r = 0; r < 256; r += (r == 252 ? 3 : 4)) {
            for (int g = 0; g < 256; g += (g == 252 ? 3 : 4)) {
                for (int b = 0; b < 256; b += (b == 252 ? 3 : 4)) {
                    const TColor color = DichromatColor(ColorFromRGB(r, g, b), type);
                    std::uint8_t pr = static_cast<std::uint8_t>(r);
                    std::uint8_t pg = static_cast<std::uint8_t>(g);
                    std::uint8_t pb = static_cast<std::uint8_t>(b);
                    DichromatPixel(pr, pg, pb, type);
                    std::uint8_t sr, sg, sb;
                    single[type](static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                                 static_cast<std::uint8_t>(b), sr, sg, sb);
                    ASSERT_EQ(ColorFromRGB(pr, pg, pb), color) << r << "," << g << "," << b;
                    ASSERT_EQ(ColorFromRGB(sr, sg, sb), color) << r << "," << g << "," << b;
                }
            }
        }
    }
}

TEST(DichromacyRoutines, LeaveTheCallersRoundingMode) {
    std::fesetround(FE_TONEAREST);
    std::uint8_t r = 1, g = 2, b = 3;
    DichromatPixel(r, g, b, 0);
    ProtanPixel(1, 2, 3, r, g, b);
    DichromatColor(0x123456, 2);
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);
}

} // namespace
} // namespace tw
