#pragma once
// The eyedropper's colour: the average of a square of screen pixels.

#include "color/color_value.h"

#include <QImage>
#include <QPoint>

namespace tw {

// The n x n square whose top-left pixel is topLeft, so it grows to the right and downwards.
// Each channel is the sum over the n * n pixels divided by n * n, truncated; pixels outside the
// image count as black. image is Format_RGB32.
TColor AverageSquare(const QImage& image, QPoint topLeft, int n);

} // namespace tw
