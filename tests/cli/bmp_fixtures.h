#pragma once
// Small BMP files built byte by byte, and their pixels read back, for the command-line tests.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace tw::test {

// A 24-bit BMP file of 2 x 2 pixels, rows bottom-up and padded to 8 bytes, at 100 dpi as Qt
// writes it.
inline std::string TwoByTwoBmp(const std::array<std::uint8_t, 12>& bgrTopDown) {
    const auto le32 = [](std::uint32_t v) {
        return std::string{static_cast<char>(v), static_cast<char>(v >> 8),
                           static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
    };
    std::string bmp = "BM" + le32(70) + le32(0) + le32(54);
    bmp += le32(40) + le32(2) + le32(2) + std::string("\x01\x00\x18\x00", 4) + le32(0) + le32(16) +
           le32(3937) + le32(3937) + le32(0) + le32(0);
    for (int row : {1, 0}) {
        bmp.append(reinterpret_cast<const char*>(bgrTopDown.data()) + row * 6, 6);
        bmp.append(2, '\0');
    }
    return bmp;
}

// A 24-bit bottom-up BMP, every pixel mid grey (rows of a multiple of four bytes).
inline std::string GreyBmp(std::uint32_t width, std::uint32_t height) {
    const auto le32 = [](std::uint32_t v) {
        return std::string{static_cast<char>(v), static_cast<char>(v >> 8),
                           static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
    };
    const std::uint32_t rowBytes = (width * 3 + 3) / 4 * 4;
    std::string bmp = "BM" + le32(54 + rowBytes * height) + le32(0) + le32(54);
    bmp += le32(40) + le32(width) + le32(height) + std::string("\x01\x00\x18\x00", 4) + le32(0) +
           le32(rowBytes * height) + le32(3937) + le32(3937) + le32(0) + le32(0);
    return bmp + std::string(rowBytes * height, '\x80');
}

// The same with pixels that no image format compresses much.
inline std::string NoisyBmp(std::uint32_t width, std::uint32_t height) {
    std::string bmp = GreyBmp(width, height);
    std::uint32_t state = 12345;
    for (std::size_t i = 54; i < bmp.size(); ++i) {
        state = state * 1664525U + 1013904223U;
        bmp[i] = static_cast<char>(state >> 24);
    }
    return bmp;
}

// The rows of a 24-bit bottom-up BMP with a 54-byte header, top row first, without padding.
inline std::string PixelsOfBmp(const std::string& bmp, int width, int height) {
    const auto rowBytes = static_cast<std::size_t>((width * 3 + 3) / 4 * 4);
    std::string pixels;
    for (int y = height - 1; y >= 0; --y) {
        pixels += bmp.substr(54 + rowBytes * static_cast<std::size_t>(y),
                             static_cast<std::size_t>(width) * 3);
    }
    return pixels;
}

} // namespace tw::test
