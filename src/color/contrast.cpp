#include "color/contrast.h"

#include "color/rounding.h"

#include <array>
#include <charconv>
#include <cmath>

namespace tw {

double LinearChannel(int channel) {
    const double c = channel / 255.0;
    if (c <= 0.03928) {
        return c / 12.92;
    }
    const double linear = std::pow((c + 0.055) / 1.055, 2.4);
    return std::isfinite(linear) ? linear : 0.0;
}

double LuminanceOfLinear(double red, double green, double blue) {
    return kLuminanceWeights[0] * red + kLuminanceWeights[1] * green + kLuminanceWeights[2] * blue;
}

double RatioOfLuminances(double a, double b) {
    const double lighter = a > b ? a : b;
    const double darker = a > b ? b : a;
    return (lighter + 0.05) / (darker + 0.05);
}

double TableLuminance(int red, int green, int blue) {
    static const std::array<double, 256> linear = [] {
        UpwardRounding upward;
        std::array<double, 256> table{};
        for (int i = 0; i < 256; ++i) {
            table[i] = LinearChannel(i);
        }
        return table;
    }();
    return LuminanceOfLinear(linear[red], linear[green], linear[blue]);
}

namespace {

double LuminanceOf(TColor color) {
    const TColor rgb = ColorToRGB(color);
    return LuminanceOfLinear(LinearChannel(RedOf(rgb)), LinearChannel(GreenOf(rgb)),
                             LinearChannel(BlueOf(rgb)));
}

} // namespace

double RelativeLuminance(TColor color) {
    UpwardRounding upward;
    return LuminanceOf(color);
}

double ContrastRatio(TColor a, TColor b) {
    UpwardRounding upward;
    return RatioOfLuminances(LuminanceOf(a), LuminanceOf(b));
}

Verdicts VerdictsFor(double ratio) {
    if (ratio < 3) {
        return {false, false, false, false};
    }
    if (ratio < 4.5) {
        return {false, false, true, false};
    }
    if (ratio < 7) {
        return {true, false, true, true};
    }
    return {true, true, true, true};
}

double RoundRatio(double ratio) {
    UpwardRounding upward;
    const double tenth = 0.1;
    return std::trunc(ratio / tenth + 0.5) * tenth;
}

std::string RatioText(double ratio, std::string_view decimalSeparator) {
    // Pattern "0.0#": two decimals at most, the second only when it is not zero. to_chars
    // ignores the C locale, which the GUI toolkit sets from the environment.
    char digits[64];
    const auto end = std::to_chars(digits, digits + sizeof digits, RoundRatio(ratio),
                                   std::chars_format::fixed, 2)
                         .ptr;
    std::string text(digits, end);
    if (text.back() == '0') {
        text.pop_back();
    }
    const auto point = text.find('.');
    text.replace(point, 1, decimalSeparator);
    return text + ":1";
}

bool JustBelow(double ratio) {
    return (ratio >= 2.95 && ratio < 3) || (ratio >= 4.45 && ratio < 4.5);
}

} // namespace tw
