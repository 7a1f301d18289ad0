#include "color/dichromacy.h"

#include "color/rounding.h"

#include <cmath>

namespace tw {
namespace {

constexpr double kRgbToLms[3][3] = {
    {0.05059983, 0.08585369, 0.0095242},
    {0.01893033, 0.08925308, 0.01370054},
    {0.00292202, 0.00975732, 0.07145979},
};
constexpr double kLmsToRgb[3][3] = {
    {30.830854, -29.832659, 1.610474},
    {-6.481468, 17.715578, -2.532642},
    {-0.37569, -1.199062, 14.273846},
};

struct Plane {
    double a, b, c;
};
struct TypeConstants {
    Plane plane1, plane2;
    double threshold;
};
constexpr TypeConstants kRedGreen(double threshold) {
    return {{-0.0614, 0.0833, -0.0141}, {0.0584, -0.0794, 0.0136}, threshold};
}
constexpr TypeConstants kTypes[3] = {
    kRedGreen(0.6903),
    kRedGreen(0.5764),
    {{0, 0.0076, -0.011}, {0.0254, -0.0416, 0.0163}, 0.8349},
};

// The literal exponent, not 1/2.1.
constexpr double kEncodeRedBlue = 0.476190476;

double Ratio(double numerator, double denominator) {
    return denominator > 0 ? numerator / denominator : 0.0;
}

std::uint8_t Encode(double linear, double exponent) {
    const double value = linear > 0 ? 255 * std::pow(linear, exponent) : 0.0;
    if (value >= 255) {
        return 255;
    }
    return value > 0 ? static_cast<std::uint8_t>(value) : 0;
}

double ConeRow(int row, double r, double g, double b) {
    return kRgbToLms[row][0] * r + kRgbToLms[row][1] * g + kRgbToLms[row][2] * b;
}

// Computes only the two cone rows the type keeps; the replaced cone comes from the plane.
// Expects the caller to have switched to upward rounding.
template <int Type>
void Simulate(std::uint8_t r8, std::uint8_t g8, std::uint8_t b8, std::uint8_t& outR,
              std::uint8_t& outG, std::uint8_t& outB) {
    const double r = std::pow(r8 / 255.0, 2.1);
    const double g = std::pow(g8 / 255.0, 2.0);
    const double b = std::pow(b8 / 255.0, 2.1);
    const TypeConstants& k = kTypes[Type];
    double l = 0, m = 0, s = 0;
    if constexpr (Type == Protanopia) {
        m = ConeRow(1, r, g, b);
        s = ConeRow(2, r, g, b);
        const Plane& p = Ratio(s, m) < k.threshold ? k.plane1 : k.plane2;
        l = -(p.b * m + p.c * s) / p.a;
    } else if constexpr (Type == Deuteranopia) {
        l = ConeRow(0, r, g, b);
        s = ConeRow(2, r, g, b);
        const Plane& p = Ratio(s, l) < k.threshold ? k.plane1 : k.plane2;
        m = -(p.a * l + p.c * s) / p.b;
    } else {
        l = ConeRow(0, r, g, b);
        m = ConeRow(1, r, g, b);
        const Plane& p = Ratio(m, l) < k.threshold ? k.plane1 : k.plane2;
        s = -(p.a * l + p.b * m) / p.c;
    }
    outR = Encode(kLmsToRgb[0][0] * l + kLmsToRgb[0][1] * m + kLmsToRgb[0][2] * s, kEncodeRedBlue);
    outG = Encode(kLmsToRgb[1][0] * l + kLmsToRgb[1][1] * m + kLmsToRgb[1][2] * s, 0.5);
    outB = Encode(kLmsToRgb[2][0] * l + kLmsToRgb[2][1] * m + kLmsToRgb[2][2] * s, kEncodeRedBlue);
}

void SimulateAnyType(std::uint8_t r, std::uint8_t g, std::uint8_t b, int type, std::uint8_t& outR,
                     std::uint8_t& outG, std::uint8_t& outB) {
    UpwardRounding upward;
    switch (type) {
    case Protanopia:
        Simulate<Protanopia>(r, g, b, outR, outG, outB);
        break;
    case Deuteranopia:
        Simulate<Deuteranopia>(r, g, b, outR, outG, outB);
        break;
    default:
        Simulate<Tritanopia>(r, g, b, outR, outG, outB);
        break;
    }
}

} // namespace

TColor DichromatColor(TColor color, int type) {
    const TColor rgb = ColorToRGB(color);
    std::uint8_t r, g, b;
    SimulateAnyType(static_cast<std::uint8_t>(RedOf(rgb)), static_cast<std::uint8_t>(GreenOf(rgb)),
                    static_cast<std::uint8_t>(BlueOf(rgb)), type, r, g, b);
    return ColorFromRGB(r, g, b);
}

void DichromatPixel(std::uint8_t& r, std::uint8_t& g, std::uint8_t& b, int type) {
    SimulateAnyType(r, g, b, type, r, g, b);
}

void ProtanPixel(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t& outR,
                 std::uint8_t& outG, std::uint8_t& outB) {
    UpwardRounding upward;
    Simulate<Protanopia>(r, g, b, outR, outG, outB);
}

void DeutanPixel(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t& outR,
                 std::uint8_t& outG, std::uint8_t& outB) {
    UpwardRounding upward;
    Simulate<Deuteranopia>(r, g, b, outR, outG, outB);
}

void TritanPixel(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t& outR,
                 std::uint8_t& outG, std::uint8_t& outB) {
    UpwardRounding upward;
    Simulate<Tritanopia>(r, g, b, outR, outG, outB);
}

} // namespace tw
