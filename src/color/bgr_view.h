#pragma once
// A view of 24-bit pixels in memory: three bytes per pixel in blue, green, red order, rows
// from the top, `stride` bytes from the start of one row to the start of the next. The view
// does not own the pixels.

#include <cstddef>
#include <cstdint>

namespace tw {

template <class Byte> struct BasicBgrView {
    Byte* data = nullptr;
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0;

    Byte* Row(int y) const { return data + y * stride; }
    // A read-only view of the same pixels.
    operator BasicBgrView<const std::uint8_t>() const { return {data, width, height, stride}; }
};

using BgrView = BasicBgrView<std::uint8_t>;
using ConstBgrView = BasicBgrView<const std::uint8_t>;

constexpr int kBytesPerPixel = 3;

} // namespace tw
