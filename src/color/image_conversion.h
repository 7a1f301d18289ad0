#pragma once
// Converting whole 24-bit images into a simulation mode: the fast kernels, and the per-pixel
// routines they must equal bit for bit.

#include "color/bgr_view.h"
#include "color/cancel_flag.h"
#include "color/simulation_mode.h"

#include <functional>

namespace tw {

// Converts source into output (same size). Output may be the source itself except for
// cataracts, which reads pixels around the one it writes. Returns true when every pixel was
// converted.
//
// The rows are shared out from the top among `threads` threads (0: one per processor core;
// the calling thread is one of them); the result is the same for any number. Cancel is checked
// before each row, and a cancelled conversion leaves the rows from the top down to where it
// stopped converted and the rest untouched, as on one thread (with several, a thread above the
// lowest one working finishes its band of rows first). rowDone(y) runs on the calling thread
// only, for each converted row in order from the top, as soon as that row and every row above
// it are done: the rows reported are exactly the converted ones.
bool ConvertImage(SimulationMode mode, ConstBgrView source, BgrView output,
                  const CancelFlag& cancel, const std::function<void(int y)>& rowDone = {},
                  int threads = 0);

// A dichromacy mode (protanopia, deuteranopia, tritanopia) at a severity from 0 to 1, as
// AnomalousColor gives it. Severity 1 is ConvertImage itself, for any mode. Rows shared out as
// there.
bool ConvertImageAtSeverity(SimulationMode mode, double severity, ConstBgrView source,
                            BgrView output, const CancelFlag& cancel, int threads = 0);

// The same result through the per-pixel routines (DichromatPixel, GrayPixel, the byte
// complement, BoxAveragePixel), one call per pixel. Slow; for tests and benchmarks.
void ConvertImageReference(SimulationMode mode, ConstBgrView source, BgrView output);

} // namespace tw
