#pragma once
// Blue-green-red pictures in plain memory for the tests of the pixel kernels: random ones, one
// holding every colour, and a comparison that names the first pixel that differs.

#include "color/image_conversion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace tw::test {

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

inline TestImage RandomImage(int width, int height, int padding, unsigned seed) {
    TestImage image(width, height, padding);
    std::mt19937 random(seed);
    std::generate(image.bytes.begin(), image.bytes.end(),
                  [&] { return static_cast<std::uint8_t>(random()); });
    return image;
}

// Every colour once: 4096 x 4096 pixels, pixel i holding red i >> 16, green i >> 8, blue i.
inline TestImage AllColors() {
    TestImage image(4096, 4096);
    for (std::uint32_t i = 0; i < (1u << 24); ++i) {
        std::uint8_t* pixel = image.bytes.data() + 3 * static_cast<std::size_t>(i);
        pixel[0] = static_cast<std::uint8_t>(i);
        pixel[1] = static_cast<std::uint8_t>(i >> 8);
        pixel[2] = static_cast<std::uint8_t>(i >> 16);
    }
    return image;
}

inline const CancelFlag kNeverCancel{false};

// The first pixel at which two images of the same size differ, for a readable failure.
inline ::testing::AssertionResult SamePixels(TestImage& expected, TestImage& actual,
                                             TestImage& source) {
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

} // namespace tw::test
