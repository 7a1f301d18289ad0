#pragma once
// CIELAB and the CIEDE2000 colour difference, for finding colours that look alike.
//
// Colours are sRGB (IEC 61966-2-1) with the D65 white point; L runs from 0 (black) to 100
// (white). CIEDE2000 follows Sharma, Wu and Dalal (2005) with kL = kC = kH = 1.

#include "color/color_value.h"

namespace tw {

struct Lab {
    double L;
    double a;
    double b;
};

Lab ToLab(TColor color);
// The linear-light sRGB value of an 8-bit channel, 0..1.
double SrgbToLinear(int channel);
// CIE 1931 Y (0..1) of linear-light sRGB.
double LinearToY(double red, double green, double blue);
// L of a luminance Y, and back.
double LightnessOfY(double y);
double YOfLightness(double lightness);

double CIEDE2000(const Lab& x, const Lab& y);

// The lightness term of CIEDE2000 alone, a lower bound of the whole, with a margin for rounding.
double LightnessBound(double L1, double L2);

// Whatever two colours are compared, CIEDE2000 is at least |L1 - L2| / kMaxSL: its lightness
// weight SL never exceeds this, and the chroma and hue terms never add up to less than zero.
constexpr double kMaxSL = 1.75;

} // namespace tw
