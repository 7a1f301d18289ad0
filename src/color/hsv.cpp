#include "color/hsv.h"

#include "color/round_value.h"
#include "color/rounding.h"

#include <algorithm>
#include <cmath>

namespace tw {
namespace {

HSV ComputeHSV(int r, int g, int b) {
    const int max = std::max({r, g, b});
    const int min = std::min({r, g, b});
    const double v = max / 255.0;
    const double s = max == 0 ? 0.0 : static_cast<double>(max - min) / max;
    if (s == 0) {
        return {0, s, v};
    }
    const double delta = max - min;
    const double rc = (max - r) / delta;
    const double gc = (max - g) / delta;
    const double bc = (max - b) / delta;
    // Red wins a shared maximum over green, green over blue.
    const double h = r == max ? bc - gc : g == max ? 2 + rc - bc : 4 + gc - rc;
    double hue = h / 6;
    if (hue < 0) {
        hue += 1;
    }
    return {hue, s, v};
}

RGB ComputeRGB(double h, double s, double v) {
    if (s == 0) {
        const int grey = static_cast<int>(std::floor(v * 255 + 0.5));
        return {grey, grey, grey};
    }
    const double h6 = (h - std::floor(h)) * 6;
    const double f = h6 - std::floor(h6);
    const int p = static_cast<int>(std::trunc(v * (1 - s) * 255 + 0.5));
    const int q = static_cast<int>(std::trunc(v * (1 - s * f) * 255 + 0.5));
    const int t = static_cast<int>(std::trunc(v * (1 - s * (1 - f)) * 255 + 0.5));
    const int w = static_cast<int>(std::trunc(v * 255 + 0.5));
    switch (static_cast<int>(std::trunc(h6))) {
    case 0:
        return {w, t, p};
    case 1:
        return {q, w, p};
    case 2:
        return {p, w, t};
    case 3:
        return {p, q, w};
    case 4:
        return {t, p, w};
    case 5:
        return {w, p, q};
    default:
        return {w, w, w};
    }
}

} // namespace

HSV RGBToHSV(int r, int g, int b) {
    UpwardRounding upward;
    return ComputeHSV(r, g, b);
}

RGB HSVToRGB(double h, double s, double v) {
    UpwardRounding upward;
    return ComputeRGB(h, s, v);
}

HSVPositions HSVToPositions(const HSV& hsv) {
    UpwardRounding upward;
    return {RoundValue(hsv.h * 360), RoundValue(hsv.s * 100), RoundValue(hsv.v * 100)};
}

RGB PositionsToRGB(const HSVPositions& positions) {
    UpwardRounding upward;
    return ComputeRGB(positions.hue / 360.0, positions.saturation / 100.0, positions.value / 100.0);
}

} // namespace tw
