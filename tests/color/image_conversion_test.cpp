#include "color/box_average.h"
#include "color/image_conversion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace tw {
namespace {

// An image in memory with `padding` spare bytes at the end of every row.
struct TestImage {
    TestImage(int width, int height, int padding = 0)
        : width(width), height(height), stride(width * kBytesPerPixel + padding),
          bytes(static_cast<std::size_t>(stride) * height) {}

    BgrView View() { return {bytes.data(), width, height, stride}; }
    std::uint8_t* Pixel(int x, int y) { return bytes.data() + y * stride + x * kBytesPerPixel; }

    int width, height, stride;
    std::vector<std::uint8_t> bytes;
};

TestImage RandomImage(int width, int height, int padding, unsigned seed) {
    TestImage image(width, height, padding);
    std::mt19937 random(seed);
    std::generate(image.bytes.begin(), image.bytes.end(),
                  [&] { return static_cast<std::uint8_t>(random()); });
    return image;
}

// Every colour once: 4096 x 4096 pixels, pixel i holding red i >> 16, green i >> 8, blue i.
TestImage AllColors() {
    TestImage image(4096, 4096);
    for (std::uint32_t i = 0; i < (1u << 24); ++i) {
        std::uint8_t* pixel = image.bytes.data() + 3 * static_cast<std::size_t>(i);
        pixel[0] = static_cast<std::uint8_t>(i);
        pixel[1] = static_cast<std::uint8_t>(i >> 8);
        pixel[2] = static_cast<std::uint8_t>(i >> 16);
    }
    return image;
}

const CancelFlag kNeverCancel{false};

// The first pixel at which two images of the same size differ, for a readable failure.
::testing::AssertionResult SamePixels(TestImage& expected, TestImage& actual, TestImage& source) {
    if (expected.bytes == actual.bytes) {
        return ::testing::AssertionSuccess();
    }
    for (int y = 0; y < expected.height; ++y) {
        for (int x = 0; x < expected.width; ++x) {
            if (!std::equal(expected.Pixel(x, y), expected.Pixel(x, y) + 3, actual.Pixel(x, y))) {
                const std::uint8_t* s = source.Pixel(x, y);
                const std::uint8_t* e = expected.Pixel(x, y);
                const std::uint8_t* a = actual.Pixel(x, y);
                return ::testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << ") source BGR " << +s[0] << "," << +s[1]
                       << "," << +s[2] << ": expected " << +e[0] << "," << +e[1] << "," << +e[2]
                       << ", got " << +a[0] << "," << +a[1] << "," << +a[2];
            }
        }
    }
    return ::testing::AssertionFailure() << "the row padding differs";
}

// The per-pixel modes on every one of the 2^24 colours, converted in place as IMG_Conv does.
TEST(ConvertImage, PointwiseModesEqualThePerPixelRoutinesForEveryColor) {
    TestImage source = AllColors();
    for (SimulationMode mode : kSimulationModes) {
        if (mode == SimulationMode::Cataracts) {
            continue;
        }
        SCOPED_TRACE(std::string(SimulationModeName(mode)));
        TestImage expected = source;
        ConvertImageReference(mode, source.View(), expected.View());
        TestImage actual = source;
        EXPECT_TRUE(ConvertImage(mode, actual.View(), actual.View(), kNeverCancel));
        EXPECT_TRUE(SamePixels(expected, actual, source));
    }
}

TEST(ConvertImage, KnownGreysAndComplements) {
    struct Case {
        SimulationMode mode;
        std::uint8_t r, g, b;
        std::uint8_t outR, outG, outB;
    };
    const Case cases[] = {
        {SimulationMode::Grayscale, 255, 255, 255, 252, 252, 252},
        {SimulationMode::Grayscale, 128, 128, 128, 126, 126, 126},
        {SimulationMode::Grayscale, 255, 0, 0, 73, 73, 73},
        {SimulationMode::Grayscale, 0, 255, 0, 149, 149, 149},
        {SimulationMode::Grayscale, 0, 0, 0, 0, 0, 0},
        {SimulationMode::Invert, 0, 128, 255, 255, 127, 0},
        {SimulationMode::Protanopia, 255, 0, 0, 121, 103, 27},
        {SimulationMode::Deuteranopia, 0, 255, 0, 218, 192, 47},
        {SimulationMode::Tritanopia, 0, 0, 255, 0, 91, 136},
    };
    for (const Case& c : cases) {
        TestImage image(1, 1);
        image.bytes = {c.b, c.g, c.r};
        ConvertImage(c.mode, image.View(), image.View(), kNeverCancel);
        EXPECT_EQ(image.bytes, (std::vector<std::uint8_t>{c.outB, c.outG, c.outR}))
            << SimulationModeName(c.mode) << " of " << +c.r << "," << +c.g << "," << +c.b;
    }
}

TEST(ConvertImage, InvertingTwiceGivesBackTheImage) {
    const TestImage source = RandomImage(37, 11, 0, 7);
    TestImage image = source;
    ConvertImage(SimulationMode::Invert, image.View(), image.View(), kNeverCancel);
    EXPECT_NE(image.bytes, source.bytes);
    ConvertImage(SimulationMode::Invert, image.View(), image.View(), kNeverCancel);
    EXPECT_EQ(image.bytes, source.bytes);
}

// Every mode from a source into a separate output, as IMG_Conv2 does, on images whose rows
// are padded; the padding must stay untouched. Sizes include single rows and columns and
// images smaller than the cataracts box.
TEST(ConvertImage, EveryModeEqualsTheReferenceOnPaddedImagesOfAnySize) {
    const int sizes[][2] = {{1, 1}, {1, 9}, {9, 1}, {3, 2}, {7, 7}, {64, 1}, {1, 64}, {61, 47}};
    unsigned seed = 1;
    for (const auto& size : sizes) {
        TestImage source = RandomImage(size[0], size[1], 5, seed++);
        for (SimulationMode mode : kSimulationModes) {
            SCOPED_TRACE(std::string(SimulationModeName(mode)) + " " + std::to_string(size[0]) +
                         " x " + std::to_string(size[1]));
            TestImage expected = RandomImage(size[0], size[1], 5, 99);
            TestImage actual = expected;
            ConvertImageReference(mode, source.View(), expected.View());
            EXPECT_TRUE(ConvertImage(mode, source.View(), actual.View(), kNeverCancel));
            EXPECT_TRUE(SamePixels(expected, actual, source));
        }
    }
}

TEST(ConvertImage, CataractsKeepsAUniformImageAndShiftsAnEdgeUpAndLeft) {
    TestImage uniform(20, 13);
    for (std::size_t i = 0; i < uniform.bytes.size(); ++i) {
        uniform.bytes[i] = static_cast<std::uint8_t>(40 + i % 3 * 70);
    }
    TestImage blurred(20, 13);
    ConvertImage(SimulationMode::Cataracts, uniform.View(), blurred.View(), kNeverCancel);
    EXPECT_EQ(blurred.bytes, uniform.bytes);

    // White from column 10 on: the box of output x covers columns x-1..x+5, so x = 5 already
    // sees one white column (a centred box would from x = 7) and x = 11 sees only white.
    TestImage edge(20, 3);
    for (int y = 0; y < 3; ++y) {
        std::fill(edge.Pixel(10, y), edge.Pixel(0, y + 1), 255);
    }
    ConvertImage(SimulationMode::Cataracts, edge.View(), blurred.View(), kNeverCancel);
    EXPECT_EQ(*blurred.Pixel(4, 1), 0);
    EXPECT_EQ(*blurred.Pixel(5, 1), 255 / 7);
    EXPECT_EQ(*blurred.Pixel(10, 1), 255 * 6 / 7);
    EXPECT_EQ(*blurred.Pixel(11, 1), 255);
}

TEST(BoxAverage, RunningSumsEqualTheDirectSumForOtherBoxes) {
    const BoxReach reaches[] = {{0, 0, 0, 0}, {7, 7, 7, 7}, {3, 0, 0, 4}, {0, 2, 9, 1}};
    TestImage source = RandomImage(23, 17, 2, 3);
    for (const BoxReach& reach : reaches) {
        TestImage actual(23, 17), expected(23, 17);
        BoxAverage box(source.View(), reach);
        for (int y = 0; y < source.height; ++y) {
            box.NextRow(actual.View().Row(y));
            for (int x = 0; x < source.width; ++x) {
                BoxAveragePixel(source.View(), reach, x, y, expected.Pixel(x, y));
            }
        }
        EXPECT_TRUE(SamePixels(expected, actual, source))
            << "reach " << reach.up << "," << reach.down << "," << reach.left << "," << reach.right;
    }
}

// A cancel request stops the conversion before the next row: the rows before it are
// converted, the rest are as they were, and no further row is reported.
TEST(ConvertImage, StopsBeforeTheNextRowOnceCancelled) {
    for (SimulationMode mode : {SimulationMode::Invert, SimulationMode::Cataracts}) {
        SCOPED_TRACE(std::string(SimulationModeName(mode)));
        TestImage source = RandomImage(8, 10, 0, 5);
        TestImage complete(8, 10);
        ConvertImage(mode, source.View(), complete.View(), kNeverCancel);

        for (int stopAfter : {-1, 0, 4, 9}) {
            CancelFlag cancel{stopAfter < 0};
            std::vector<int> rowsDone;
            TestImage output(8, 10);
            const bool finished =
                ConvertImage(mode, source.View(), output.View(), cancel, [&](int y) {
                    rowsDone.push_back(y);
                    if (y == stopAfter) {
                        cancel = true;
                    }
                });
            EXPECT_EQ(finished, stopAfter == 9);
            EXPECT_EQ(static_cast<int>(rowsDone.size()), stopAfter + 1);
            const std::size_t convertedBytes = static_cast<std::size_t>(stopAfter + 1) * 8 * 3;
            EXPECT_TRUE(std::equal(output.bytes.begin(), output.bytes.begin() + convertedBytes,
                                   complete.bytes.begin()));
            EXPECT_TRUE(std::all_of(output.bytes.begin() + convertedBytes, output.bytes.end(),
                                    [](std::uint8_t b) { return b == 0; }));
        }
    }
}

} // namespace
} // namespace tw
