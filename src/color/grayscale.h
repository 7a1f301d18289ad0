#pragma once
// Grayscale simulation: grey = floor(clamp(0.289 R + 0.586 G + 0.114 B, 0, 255)) under upward
// rounding, written to all three channels. The weights add up to 0.989, so white becomes 252.

#include <cstdint>

namespace tw {

// The per-pixel formula.
std::uint8_t GrayPixel(std::uint8_t r, std::uint8_t g, std::uint8_t b);

// The same over `width` blue-green-red pixels of src into out (which may be src), with the
// products taken from tables.
void GrayscaleRow(const std::uint8_t* src, std::uint8_t* out, int width);

} // namespace tw
