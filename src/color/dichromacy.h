#pragma once
// How a colour looks with protanopia (type 0), deuteranopia (1) or tritanopia (2): the
// two-half-plane projection in LMS space of Brettel, Vienot and Mollon (1997), with the
// fixed constants of this program (gamma 2.1/2.0/2.1, re-encoding exponent 0.476190476).
// Channels are 0..255; every routine gives the same result for the same input.

#include "color/color_value.h"

#include <cstdint>

namespace tw {

enum DichromacyType : int { Protanopia = 0, Deuteranopia = 1, Tritanopia = 2 };

// Any type other than 0 and 1 behaves as tritanopia. Resolves system colours first.
TColor DichromatColor(TColor color, int type);
// Overwrites the three bytes with the simulated colour.
void DichromatPixel(std::uint8_t& r, std::uint8_t& g, std::uint8_t& b, int type);
// Single-type routines for whole images: they compute only the cone rows they keep.
void ProtanPixel(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t& outR,
                 std::uint8_t& outG, std::uint8_t& outB);
void DeutanPixel(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t& outR,
                 std::uint8_t& outG, std::uint8_t& outB);
void TritanPixel(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t& outR,
                 std::uint8_t& outG, std::uint8_t& outB);

} // namespace tw
