#include "color/picture_contrast.h"

#include "color/anomalous_trichromacy.h"
#include "color/contrast.h"
#include "color/dichromacy.h"
#include "color/rounding.h"
#include "color/translucency.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace tw {
namespace {

// Pixels in blue-green-red bytes, rows of `stride` bytes.
struct Picture {
    int width, height, stride;
    std::vector<std::uint8_t> bytes;
    ConstBgrView Area(int x, int y, int w, int h) const {
        return {bytes.data() + y * stride + x * kBytesPerPixel, w, h, stride};
    }
    TColor At(int x, int y) const {
        const std::uint8_t* p = bytes.data() + y * stride + x * kBytesPerPixel;
        return ColorFromRGB(p[2], p[1], p[0]);
    }
};

Picture RandomPicture(int width, int height, unsigned seed) {
    Picture picture{width, height, width * kBytesPerPixel + 2, {}};
    picture.bytes.resize(static_cast<std::size_t>(picture.stride) * height);
    std::mt19937 random(seed);
    for (auto& byte : picture.bytes) {
        byte = static_cast<std::uint8_t>(random());
    }
    return picture;
}

// Twenty pixels of white, and black ones at the start of the first row.
Picture WhiteWithBlack(int blackPixels) {
    Picture picture{5, 4, 15, std::vector<std::uint8_t>(60, 255)};
    std::fill_n(picture.bytes.begin(), blackPixels * kBytesPerPixel, 0);
    return picture;
}

TEST(ContrastOverPicture, AFewEdgePixelsDoNotDecideThe95PercentRatio) {
    // One pixel in twenty is 5 %: the rest, 95 %, meet 21:1.
    PictureContrast one = ContrastOverPicture({clBlack, 255}, WhiteWithBlack(1).Area(0, 0, 5, 4));
    EXPECT_EQ(one.pixels, 20);
    EXPECT_EQ(one.lowest, 1.0);
    EXPECT_EQ(one.worstX, 0);
    EXPECT_EQ(one.worstY, 0);
    EXPECT_EQ(one.worstColor, clBlack);
    EXPECT_NEAR(one.metBy95, 21.0, 1e-12);
    EXPECT_NEAR(one.median, 21.0, 1e-12);
    EXPECT_NEAR(one.highest, 21.0, 1e-12);
    // Two in twenty are too many.
    EXPECT_EQ(ContrastOverPicture({clBlack, 255}, WhiteWithBlack(2).Area(0, 0, 5, 4)).metBy95, 1.0);
    // An area inside the picture counts its own pixels only, and names the worst by its place.
    const PictureContrast inner =
        ContrastOverPicture({clWhite, 255}, WhiteWithBlack(2).Area(1, 0, 3, 2));
    EXPECT_EQ(inner.pixels, 6);
    EXPECT_EQ(inner.worstX, 1);
    EXPECT_EQ(inner.worstY, 0);
    EXPECT_EQ(inner.worstColor, clWhite);
    EXPECT_NEAR(inner.highest, 21.0, 1e-12); // the black pixel at (1, 0)
}

// Every statistic against the ratios of each pixel computed one by one.
TEST(ContrastOverPicture, EqualsADirectComputationPixelByPixel) {
    const Picture picture = RandomPicture(23, 17, 11);
    struct Case {
        CssColor text;
        std::optional<int> type;
        double severity;
    };
    const Case cases[] = {
        {{0x1F2933, 255}, std::nullopt, 1},
        {{0xFFFFFF, 255}, std::nullopt, 1},
        {{0x000000, 153}, std::nullopt, 1},
        {{0x1F2933, 255}, 0, 1},
        {{0x3366CC, 255}, 1, 1},
        {{0x3366CC, 255}, 2, 0.6},
        {{0xFFFFFF, 128}, 1, 1},
        {{0xFFFFFF, 128}, 0, 0.3},
    };
    for (const Case& c : cases) {
        for (const auto& [x, y, w, h] :
             {std::array{0, 0, 23, 17}, std::array{3, 5, 10, 9}, std::array{22, 16, 1, 1}}) {
            SCOPED_TRACE(testing::Message()
                         << std::hex << c.text.color << "/" << c.text.alpha << " type "
                         << c.type.value_or(-1) << " at " << c.severity << ", area " << std::dec
                         << x << "," << y << "," << w << "," << h);
            const auto see = [&](TColor color) {
                if (!c.type) {
                    return color;
                }
                return c.severity == 1 ? DichromatColor(color, *c.type)
                                       : AnomalousColor(color, *c.type, c.severity);
            };
            UpwardRounding upward;
            std::vector<double> ratios;
            double lowest = 100;
            int worstX = -1, worstY = -1;
            for (int py = y; py < y + h; ++py) {
                for (int px = x; px < x + w; ++px) {
                    const TColor pixel = picture.At(px, py);
                    const double ratio = ContrastRatio(see(Over(c.text, pixel)), see(pixel));
                    ratios.push_back(ratio);
                    if (ratio < lowest) {
                        lowest = ratio;
                        worstX = px - x;
                        worstY = py - y;
                    }
                }
            }
            const ConstBgrView area = picture.Area(x, y, w, h);
            const PictureContrast result =
                c.type ? ContrastOverPicture(c.text, area, *c.type, c.severity)
                       : ContrastOverPicture(c.text, area);
            if (c.type) {
                // The three at once give the same.
                const auto all = ContrastOverPictureForEachDichromacy(c.text, area, c.severity);
                const PictureContrast& same = all[static_cast<std::size_t>(*c.type)];
                EXPECT_EQ(same.metBy95, result.metBy95);
                EXPECT_EQ(same.median, result.median);
                EXPECT_EQ(same.lowest, result.lowest);
                EXPECT_EQ(same.worstX, result.worstX);
            }
            std::sort(ratios.begin(), ratios.end());
            EXPECT_EQ(result.pixels, static_cast<long>(ratios.size()));
            EXPECT_EQ(result.lowest, ratios.front());
            EXPECT_EQ(result.highest, ratios.back());
            EXPECT_EQ(result.median, ratios[(ratios.size() - 1) / 2]);
            EXPECT_EQ(result.worstX, worstX);
            EXPECT_EQ(result.worstY, worstY);
            EXPECT_EQ(result.worstColor, picture.At(x + worstX, y + worstY));
            // At least 95 % meet it, and no larger ratio is met by as many.
            const auto meeting = [&](double r) {
                return std::count_if(ratios.begin(), ratios.end(),
                                     [r](double v) { return v >= r; });
            };
            const auto n = static_cast<long>(ratios.size());
            EXPECT_GE(meeting(result.metBy95) * 100, 95 * n);
            const auto above = std::upper_bound(ratios.begin(), ratios.end(), result.metBy95);
            if (above != ratios.end()) {
                EXPECT_LT(meeting(*above) * 100, 95 * n);
            }
        }
    }
}

} // namespace
} // namespace tw
