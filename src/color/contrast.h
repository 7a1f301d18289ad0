#pragma once
// WCAG 2.0 relative luminance, contrast ratio and the pass/fail verdicts.

#include "color/color_value.h"

#include <string>

namespace tw {

double RelativeLuminance(TColor color);
// From 1 (equal luminance) to 21 (black and white), in either order of the arguments.
double ContrastRatio(TColor a, TColor b);

// The steps of ContrastRatio, for callers that test many colours against one: run under
// UpwardRounding, they give the same bits as ContrastRatio does.
double LinearChannel(int channel); // channel 0..255
// The weights of red, green and blue: LuminanceOfLinear is kLuminanceWeights[0] * red +
// kLuminanceWeights[1] * green + kLuminanceWeights[2] * blue, summed left to right.
constexpr double kLuminanceWeights[3] = {0.2126, 0.7152, 0.0722};
double LuminanceOfLinear(double red, double green, double blue);
double RatioOfLuminances(double a, double b);
// RelativeLuminance of the channels from a table of the 256 linear values, for callers that test
// many colours; under UpwardRounding the same bits as the steps above.
double TableLuminance(int red, int green, int blue);

// All four verdicts follow from the band of the unrounded ratio: <3, <4.5, <7, >=7.
struct Verdicts {
    bool textAA;
    bool textAAA;
    bool largeTextAA;
    bool largeTextAAA;
};
Verdicts VerdictsFor(double ratio);

// One decimal, halves up, computed as trunc(ratio / 0.1 + 0.5) * 0.1 under upward rounding.
double RoundRatio(double ratio);
// "21.0:1"; decimalSeparator is the user's (a comma in many locales).
std::string RatioText(double ratio, std::string_view decimalSeparator = ".");
// The ratios that fail 3 or 4.5 while their rounded text shows exactly that threshold.
bool JustBelow(double ratio);

} // namespace tw
