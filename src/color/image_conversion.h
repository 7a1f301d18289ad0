#pragma once
// Converting whole 24-bit images into a simulation mode: the fast kernels, and the per-pixel
// routines they must equal bit for bit.

#include "color/bgr_view.h"
#include "color/cancel_flag.h"
#include "color/simulation_mode.h"

#include <functional>

namespace tw {

// Converts source into output (same size) row by row from the top and pixel by pixel from
// the left, stopping before the first row or pixel at which cancel is set, and calls
// rowDone(y) after each finished row. Output may be the source itself except for cataracts,
// which reads pixels around the one it writes. Returns true when every pixel was converted.
bool ConvertImage(SimulationMode mode, ConstBgrView source, BgrView output,
                  const CancelFlag& cancel, const std::function<void(int y)>& rowDone = {});

// The same result through the per-pixel routines (DichromatPixel, GrayPixel, the byte
// complement, BoxAveragePixel), one call per pixel. Slow; for tests and benchmarks.
void ConvertImageReference(SimulationMode mode, ConstBgrView source, BgrView output);

} // namespace tw
