#include "color/anomalous_trichromacy.h"

#include "color/dichromacy.h"

#include <gtest/gtest.h>

#include <random>

namespace tw {
namespace {

TEST(AnomalousColor, SeverityOneIsTheDichromatColor) {
    std::mt19937 random(3);
    for (int i = 0; i < 20000; ++i) {
        const TColor color = random() & 0xFFFFFF;
        for (int type = 0; type < 3; ++type) {
            ASSERT_EQ(AnomalousColor(color, type, 1.0), DichromatColor(color, type))
                << std::hex << color << " type " << type;
        }
    }
    // The worked examples of the dichromat simulation.
    EXPECT_EQ(AnomalousColor(0x0000FF, 0, 1.0), 0x1B6779u);
    EXPECT_EQ(AnomalousColor(0xFFFFFF, 2, 1.0), ColorFromRGB(254, 255, 254));
}

// Blended in linear light and re-encoded by a rising function, every channel lies between the
// colour's and its dichromat view's, and moves towards the latter as the severity grows.
TEST(AnomalousColor, LiesBetweenTheColorAndItsDichromatView) {
    std::mt19937 random(5);
    const auto channels = [](TColor c) { return std::array{RedOf(c), GreenOf(c), BlueOf(c)}; };
    for (int i = 0; i < 3000; ++i) {
        const TColor color = random() & 0xFFFFFF;
        for (int type = 0; type < 3; ++type) {
            const auto original = channels(color);
            const auto dichromat = channels(DichromatColor(color, type));
            auto previous = original;
            for (double severity : {0.0, 0.2, 0.4, 0.6, 0.8, 1.0}) {
                const auto seen = channels(AnomalousColor(color, type, severity));
                for (std::size_t c = 0; c < 3; ++c) {
                    const bool rising = dichromat[c] >= original[c];
                    const int low = rising ? original[c] : dichromat[c];
                    const int high = rising ? dichromat[c] : original[c];
                    ASSERT_GE(seen[c], low) << std::hex << color << " at " << severity;
                    ASSERT_LE(seen[c], high) << std::hex << color << " at " << severity;
                    ASSERT_TRUE(rising ? seen[c] >= previous[c] : seen[c] <= previous[c])
                        << std::hex << color << " at " << severity;
                }
                previous = seen;
            }
            EXPECT_EQ(AnomalousColor(color, type, 0.0), color);
        }
    }
}

} // namespace
} // namespace tw
