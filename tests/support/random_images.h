#pragma once
// Images for the conversion tests: random 24-bit pictures and what the kernels make of them.

#include "color/image_conversion.h"

#include <QImage>

namespace tw::test {

// Random blue-green-red bytes; the same seed gives the same picture.
QImage RandomImage(int width, int height, unsigned seed);

// The source converted in one go by the kernels, as a finished worker hands it back.
QImage Converted(const QImage& source, SimulationMode mode);

} // namespace tw::test
