#pragma once
// A 24-bit picture of random bytes for the kernel benchmarks; the same every run.

#include "color/bgr_view.h"

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

namespace bench {

struct Image {
    Image(int width, int height)
        : width(width), height(height),
          bytes(static_cast<std::size_t>(width) * height * tw::kBytesPerPixel) {}
    tw::BgrView View() { return {bytes.data(), width, height, width * tw::kBytesPerPixel}; }

    int width, height;
    std::vector<std::uint8_t> bytes;
};

inline Image RandomImage(int width, int height) {
    Image image(width, height);
    std::mt19937 random(42);
    for (auto& byte : image.bytes) {
        byte = static_cast<std::uint8_t>(random());
    }
    return image;
}

} // namespace bench
