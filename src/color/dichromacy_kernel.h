#pragma once
// The dichromacy simulation of whole rows of pixels, bit-identical to ProtanPixel,
// DeutanPixel and TritanPixel (and so to DichromatPixel and DichromatColor) for every input,
// without evaluating pow or dividing per pixel: a single-precision approximation with a known
// error bound decides each output byte from tables of the thresholds at which the encoded
// integer changes, and the few pixels it cannot decide go through the model itself.

#include "color/dichromacy.h"

#include <cstdint>

namespace tw {

// Simulates `width` blue-green-red pixels of src into out, which may be src itself. Types
// other than 0 and 1 behave as tritanopia.
void DichromacyRow(int type, const std::uint8_t* src, std::uint8_t* out, int width);

} // namespace tw
