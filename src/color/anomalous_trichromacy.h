#pragma once
// Anomalous trichromacy (protanomaly, deuteranomaly, tritanomaly) as an approximation: the colour
// blended in linear light with its dichromat simulation (DichromatColor) by a severity from 0 to
// 1, the approach libDaltonLens documents for severities below 1. Severity 1 gives the dichromat
// simulation bit for bit, severity 0 the colour itself. Linear light is the model's own (gamma
// 2.1/2.0/2.1, re-encoded as the dichromat simulation re-encodes).

#include "color/color_value.h"

#include <cstdint>

namespace tw {

// Types as DichromatColor takes them; any other than 0 and 1 behaves as tritanopia.
TColor AnomalousColor(TColor color, int type, double severity);

// `width` blue-green-red pixels of src into out, which may be src itself; the same bytes as
// AnomalousColor gives, from tables instead of pow per pixel.
void AnomalousRow(int type, double severity, const std::uint8_t* src, std::uint8_t* out, int width);

} // namespace tw
