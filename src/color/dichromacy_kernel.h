#pragma once
// The dichromacy simulation of whole rows of pixels, bit-identical to ProtanPixel,
// DeutanPixel and TritanPixel (and so to DichromatPixel and DichromatColor) for every input,
// without evaluating pow per pixel: the linearisation is a table of the 256 values per
// channel, and the re-encoding is decided by comparing with the exact thresholds at which the
// encoded integer changes.

#include "color/cancel_flag.h"
#include "color/dichromacy.h"

#include <cstdint>

namespace tw {

// Simulates `width` blue-green-red pixels of src into out, which may be src itself. Stops
// before the first pixel at which cancel is set; returns the number of pixels written. Types
// other than 0 and 1 behave as tritanopia.
int DichromacyRow(int type, const std::uint8_t* src, std::uint8_t* out, int width,
                  const CancelFlag& cancel);

} // namespace tw
