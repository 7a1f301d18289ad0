#pragma once
// The colours the palette popup offers: 56 fixed colours and, for the current colour, five
// tints (toward white) and five shades (toward black). Plain C++, no Qt.

#include "color/color_value.h"

#include <array>

namespace tw {

// Palette button i = row * 8 + column. Each column is one family (dark greys, light greys and
// white, red, yellow, green, cyan, blue, magenta) running from dark in row 0 to light in row 6.
extern const std::array<TColor, 56> kPaletteColors;

struct ShadeStep {
    float factor; // single precision on purpose: 0.1f and 0.85f round differently from 0.1
    bool towardWhite;
};
// Tint and shade button j: j = 0..4 tints, 5..9 shades.
extern const std::array<ShadeStep, 10> kShadeSteps;

// Each channel c becomes Round(c * f) + Round(t * (1 - f)) with t = 255 toward white and 0
// toward black, clamped to 0..255, where Round rounds every fraction up (191.25 gives 192).
TColor ShadeColor(TColor color, float factor, bool towardWhite);

std::array<TColor, 10> TintsAndShades(TColor color);

} // namespace tw
