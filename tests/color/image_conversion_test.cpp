#include "color/anomalous_trichromacy.h"
#include "color/box_average.h"
#include "color/image_conversion.h"
#include "support/bgr_test_image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <thread>
#include <vector>

namespace tw {
namespace {

using test::kNeverCancel;
using test::RandomImage;
using test::SamePixels;
using test::TestImage;

// The rows give what the per-colour routine gives, on any number of threads and in place.
TEST(ConvertImageAtSeverity, EqualsAnomalousColorPixelByPixel) {
    const TestImage source = RandomImage(61, 37, 5, 7);
    for (SimulationMode mode :
         {SimulationMode::Protanopia, SimulationMode::Deuteranopia, SimulationMode::Tritanopia}) {
        for (double severity : {0.1, 0.6, 0.95}) {
            SCOPED_TRACE(testing::Message() << SimulationModeName(mode) << " at " << severity);
            TestImage expected = source;
            for (int y = 0; y < source.height; ++y) {
                for (int x = 0; x < source.width; ++x) {
                    std::uint8_t* p = expected.Pixel(x, y);
                    const TColor seen = AnomalousColor(ColorFromRGB(p[2], p[1], p[0]),
                                                       static_cast<int>(mode) - 1, severity);
                    p[0] = static_cast<std::uint8_t>(BlueOf(seen));
                    p[1] = static_cast<std::uint8_t>(GreenOf(seen));
                    p[2] = static_cast<std::uint8_t>(RedOf(seen));
                }
            }
            for (int threads : {1, 3}) {
                TestImage actual = source;
                EXPECT_TRUE(ConvertImageAtSeverity(mode, severity, actual.View(), actual.View(),
                                                   kNeverCancel, threads));
                TestImage copy = source;
                EXPECT_TRUE(SamePixels(expected, actual, copy));
            }
        }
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
    // The last box has more pixels than 16-bit sums can hold.
    const BoxReach reaches[] = {
        {0, 0, 0, 0}, {7, 7, 7, 7}, {3, 0, 0, 4}, {0, 2, 9, 1}, {10, 10, 10, 10}};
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

// Rows asked for out of order sum their box afresh; the result is the same.
TEST(BoxAverage, RowsInAnyOrderEqualTheDirectSum) {
    TestImage source = RandomImage(29, 40, 1, 11);
    for (const BoxReach& reach : {kCataractsBox, BoxReach{10, 10, 10, 10}}) {
        TestImage actual(29, 40), expected(29, 40);
        BoxAverage box(source.View(), reach);
        for (int y : {39, 0, 1, 2, 20, 21, 5, 38, 37}) {
            box.WriteRow(y, actual.View().Row(y));
            for (int x = 0; x < source.width; ++x) {
                BoxAveragePixel(source.View(), reach, x, y, expected.Pixel(x, y));
            }
        }
        EXPECT_TRUE(SamePixels(expected, actual, source)) << "reach " << reach.up;
    }
}

// Any number of threads gives the bytes of the per-pixel routines, on images of one row or
// one column, odd heights, widths that are no multiple of a vector, and padded rows whose
// padding must stay as it was; the pointwise modes also in place.
TEST(ConvertImage, AnyNumberOfThreadsGivesTheSameBytes) {
    // The largest takes long enough for the other threads to start and take rows of their own.
    const int sizes[][2] = {{1, 1},   {300, 1},  {1, 300}, {5, 7},
                            {17, 33}, {131, 97}, {6, 301}, {641, 479}};
    unsigned seed = 20;
    for (const auto& size : sizes) {
        TestImage source = RandomImage(size[0], size[1], 7, seed++);
        for (SimulationMode mode : kSimulationModes) {
            TestImage expected = RandomImage(size[0], size[1], 7, 98);
            ConvertImageReference(mode, source.View(), expected.View());
            for (int threads : {1, 2, 3, 5}) {
                SCOPED_TRACE(std::string(SimulationModeName(mode)) + " " + std::to_string(size[0]) +
                             " x " + std::to_string(size[1]) + ", " + std::to_string(threads) +
                             " threads");
                TestImage actual = RandomImage(size[0], size[1], 7, 98);
                EXPECT_TRUE(
                    ConvertImage(mode, source.View(), actual.View(), kNeverCancel, {}, threads));
                EXPECT_TRUE(SamePixels(expected, actual, source));
                if (mode != SimulationMode::Cataracts) {
                    TestImage inPlace = source;
                    for (int y = 0; y < size[1]; ++y) { // the reference leaves the padding
                        std::copy(expected.Pixel(0, y), expected.Pixel(size[0], y),
                                  inPlace.Pixel(0, y));
                    }
                    TestImage converted = source;
                    EXPECT_TRUE(ConvertImage(mode, converted.View(), converted.View(), kNeverCancel,
                                             {}, threads));
                    EXPECT_TRUE(SamePixels(inPlace, converted, source));
                }
            }
        }
    }
}

// An image large enough that every thread takes several bands of rows, whose box sums start
// afresh at each band: the same bytes as one thread.
TEST(ConvertImage, CataractsOnSeveralThreadsEqualsOneOnALargeImage) {
    TestImage source = RandomImage(1500, 1200, 0, 4);
    TestImage one(1500, 1200);
    ConvertImage(SimulationMode::Cataracts, source.View(), one.View(), kNeverCancel, {}, 1);
    for (int threads : {2, 3}) {
        TestImage several(1500, 1200);
        ConvertImage(SimulationMode::Cataracts, source.View(), several.View(), kNeverCancel, {},
                     threads);
        EXPECT_TRUE(SamePixels(one, several, source)) << threads << " threads";
    }
}

// What a cancelled conversion promises, whoever cancels it: rowDone ran for rows 0..n-1 in
// order, those rows are converted, and every other row is untouched. It reports finishing
// exactly when n is the height.
::testing::AssertionResult KeptItsPromise(bool finished, const std::vector<int>& rowsDone,
                                          TestImage& output, TestImage& complete,
                                          TestImage& untouched) {
    const int n = static_cast<int>(rowsDone.size());
    for (int i = 0; i < n; ++i) {
        if (rowsDone[static_cast<std::size_t>(i)] != i) {
            return ::testing::AssertionFailure()
                   << "row " << i << " reported as row " << rowsDone[static_cast<std::size_t>(i)];
        }
    }
    if (finished != (n == output.height)) {
        return ::testing::AssertionFailure() << "finished " << finished << " after " << n;
    }
    const auto bytes = static_cast<std::size_t>(output.stride);
    for (int y = 0; y < output.height; ++y) {
        const auto row = [&](TestImage& image) { return image.bytes.begin() + y * bytes; };
        const bool converted = std::equal(row(output), row(output) + bytes, row(complete));
        const bool same = std::equal(row(output), row(output) + bytes, row(untouched));
        if (y < n ? !converted : !same) {
            return ::testing::AssertionFailure()
                   << "row " << y << " of " << output.height << " with " << n << " reported";
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(ConvertImage, CancelledOnAnyNumberOfThreadsHandsBackWhatItReported) {
    for (SimulationMode mode :
         {SimulationMode::Protanopia, SimulationMode::Invert, SimulationMode::Cataracts}) {
        TestImage source = RandomImage(40, 150, 3, 6);
        TestImage complete = RandomImage(40, 150, 3, 8);
        const TestImage blank = complete;
        ConvertImage(mode, source.View(), complete.View(), kNeverCancel, {}, 1);
        for (int threads : {1, 2, 3}) {
            for (int stopAfter : {-1, 0, 9, 148}) {
                SCOPED_TRACE(std::string(SimulationModeName(mode)) + ", " +
                             std::to_string(threads) + " threads, stop after " +
                             std::to_string(stopAfter));
                CancelFlag cancel{stopAfter < 0};
                TestImage output = blank;
                TestImage untouched = blank;
                std::vector<int> rowsDone;
                const auto caller = std::this_thread::get_id();
                bool onCaller = true;
                const bool finished = ConvertImage(
                    mode, source.View(), output.View(), cancel,
                    [&](int y) {
                        onCaller = onCaller && std::this_thread::get_id() == caller;
                        rowsDone.push_back(y);
                        if (y == stopAfter) {
                            cancel = true;
                        }
                    },
                    threads);
                EXPECT_TRUE(onCaller);
                EXPECT_TRUE(KeptItsPromise(finished, rowsDone, output, complete, untouched));
                if (threads == 1 || stopAfter < 0) {
                    EXPECT_EQ(static_cast<int>(rowsDone.size()), stopAfter + 1);
                }
            }
        }
    }
}

// Cancelled from another thread, as the windows do, once some rows are reported, while the
// other threads are busy further down: the rows converted are the reported ones.
TEST(ConvertImage, CancelledFromAnotherThreadHandsBackWhatItReported) {
    for (SimulationMode mode : {SimulationMode::Grayscale, SimulationMode::Cataracts}) {
        SCOPED_TRACE(std::string(SimulationModeName(mode)));
        TestImage source = RandomImage(1500, 600, 0, 12);
        TestImage complete(1500, 600);
        ConvertImage(mode, source.View(), complete.View(), kNeverCancel, {}, 1);
        const bool cataracts = mode == SimulationMode::Cataracts;
        TestImage output = cataracts ? TestImage(1500, 600) : source;
        TestImage untouched = output;
        CancelFlag cancel{false};
        std::atomic<int> reported{0};
        std::jthread canceller([&](std::stop_token stop) {
            while (reported.load() < 20 && !stop.stop_requested()) {
                std::this_thread::yield();
            }
            cancel = true;
        });
        std::vector<int> rowsDone;
        const bool finished = ConvertImage(
            mode, source.View(), output.View(), cancel,
            [&](int y) {
                rowsDone.push_back(y);
                reported.store(y + 1);
                while (y == 20 && !cancel) { // the other threads go on meanwhile
                    std::this_thread::yield();
                }
            },
            2);
        canceller.request_stop();
        canceller.join();
        EXPECT_TRUE(KeptItsPromise(finished, rowsDone, output, complete, untouched));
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
