#include "color/cielab.h"

#include <array>
#include <cmath>
#include <numbers>

namespace tw {
namespace {

// D65 white of the sRGB primaries.
constexpr double kWhiteX = 0.95047;
constexpr double kWhiteZ = 1.08883;
constexpr double kEpsilon = 216.0 / 24389.0; // (6/29)^3
constexpr double kKappa = 24389.0 / 27.0;    // (29/3)^3

double LabF(double t) {
    return t > kEpsilon ? std::cbrt(t) : (kKappa * t + 16) / 116;
}

double Radians(double degrees) {
    return degrees * (std::numbers::pi / 180);
}

double Degrees(double radians) {
    return radians * (180 / std::numbers::pi);
}

// Hue angle in degrees, 0..360; 0 for a neutral colour.
double HueAngle(double b, double a) {
    if (a == 0 && b == 0) {
        return 0;
    }
    const double h = Degrees(std::atan2(b, a));
    return h < 0 ? h + 360 : h;
}

double Pow7(double x) {
    const double x2 = x * x;
    return x2 * x2 * x2 * x;
}

} // namespace

double SrgbToLinear(int channel) {
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t{};
        for (int i = 0; i < 256; ++i) {
            const double c = i / 255.0;
            t[i] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return t;
    }();
    return table[static_cast<std::size_t>(channel & 0xFF)];
}

double LinearToY(double red, double green, double blue) {
    return 0.2126729 * red + 0.7151522 * green + 0.0721750 * blue;
}

double LightnessOfY(double y) {
    return 116 * LabF(y) - 16;
}

double YOfLightness(double lightness) {
    const double f = (lightness + 16) / 116;
    return f > 6.0 / 29.0 ? f * f * f : (116 * f - 16) / kKappa;
}

Lab ToLab(TColor color) {
    const TColor rgb = ColorToRGB(color);
    const double r = SrgbToLinear(RedOf(rgb));
    const double g = SrgbToLinear(GreenOf(rgb));
    const double b = SrgbToLinear(BlueOf(rgb));
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / kWhiteX;
    const double y = LinearToY(r, g, b);
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / kWhiteZ;
    const double fx = LabF(x);
    const double fy = LabF(y);
    const double fz = LabF(z);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double LightnessBound(double L1, double L2) {
    const double lBar = (L1 + L2) / 2;
    const double lDev = (lBar - 50) * (lBar - 50);
    const double sL = 1 + 0.015 * lDev / std::sqrt(20 + lDev);
    return std::abs(L2 - L1) / sL * (1 - 1e-9);
}

double CIEDE2000(const Lab& x, const Lab& y) {
    constexpr double k25To7 = 6103515625.0; // 25^7
    const double cBar = (std::hypot(x.a, x.b) + std::hypot(y.a, y.b)) / 2;
    const double g = 0.5 * (1 - std::sqrt(Pow7(cBar) / (Pow7(cBar) + k25To7)));
    const double a1 = (1 + g) * x.a;
    const double a2 = (1 + g) * y.a;
    const double c1 = std::hypot(a1, x.b);
    const double c2 = std::hypot(a2, y.b);
    const double h1 = HueAngle(x.b, a1);
    const double h2 = HueAngle(y.b, a2);

    const double dL = y.L - x.L;
    const double dC = c2 - c1;
    double dh = 0;
    if (c1 * c2 != 0) {
        dh = h2 - h1;
        if (dh > 180) {
            dh -= 360;
        } else if (dh < -180) {
            dh += 360;
        }
    }
    const double dH = 2 * std::sqrt(c1 * c2) * std::sin(Radians(dh / 2));

    const double lBar = (x.L + y.L) / 2;
    const double cBarP = (c1 + c2) / 2;
    double hBar = h1 + h2;
    if (c1 * c2 != 0) {
        if (std::abs(h1 - h2) <= 180) {
            hBar = (h1 + h2) / 2;
        } else if (h1 + h2 < 360) {
            hBar = (h1 + h2 + 360) / 2;
        } else {
            hBar = (h1 + h2 - 360) / 2;
        }
    }
    const double t = 1 - 0.17 * std::cos(Radians(hBar - 30)) + 0.24 * std::cos(Radians(2 * hBar)) +
                     0.32 * std::cos(Radians(3 * hBar + 6)) -
                     0.20 * std::cos(Radians(4 * hBar - 63));
    const double dTheta = 30 * std::exp(-std::pow((hBar - 275) / 25, 2));
    const double rC = 2 * std::sqrt(Pow7(cBarP) / (Pow7(cBarP) + k25To7));
    const double lDev = (lBar - 50) * (lBar - 50);
    const double sL = 1 + 0.015 * lDev / std::sqrt(20 + lDev);
    const double sC = 1 + 0.045 * cBarP;
    const double sH = 1 + 0.015 * cBarP * t;
    const double rT = -std::sin(Radians(2 * dTheta)) * rC;

    const double l = dL / sL;
    const double c = dC / sC;
    const double h = dH / sH;
    return std::sqrt(l * l + c * c + h * h + rT * c * h);
}

} // namespace tw
