#pragma once
// The steps of the dichromacy model, shared by the per-pixel routines and the whole-image
// kernels so that both run the very same floating-point operations in the same order.
// Every function here expects the caller to have switched to upward rounding.

#include <cmath>
#include <cstdint>

namespace tw::dichromacy {

enum Channel : int { Red = 0, Green = 1, Blue = 2 };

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
    Plane planes[2];
    double threshold; // a ratio below it takes plane 1 (planes[0]), any other plane 2
};
constexpr TypeConstants kRedGreen(double threshold) {
    return {{{-0.0614, 0.0833, -0.0141}, {0.0584, -0.0794, 0.0136}}, threshold};
}
constexpr TypeConstants kTypes[3] = {
    kRedGreen(0.6903),
    kRedGreen(0.5764),
    {{{0, 0.0076, -0.011}, {0.0254, -0.0416, 0.0163}}, 0.8349},
};

constexpr double kLineariseExponent[3] = {2.1, 2.0, 2.1};
// The literal exponent, not 1/2.1.
constexpr double kEncodeExponent[3] = {0.476190476, 0.5, 0.476190476};

// The exponent is a template argument so every caller sees the same constant expression.
template <Channel C> double Linearise(std::uint8_t value) {
    return std::pow(value / 255.0, kLineariseExponent[C]);
}

template <Channel C> std::uint8_t Encode(double linear) {
    const double value = linear > 0 ? 255 * std::pow(linear, kEncodeExponent[C]) : 0.0;
    if (value >= 255) {
        return 255;
    }
    return value > 0 ? static_cast<std::uint8_t>(value) : 0;
}

// The projection works on one pixel (V = double) or on several at once (V = Double2, one
// pixel per lane) with the same operations, lane by lane, so both give identical results.
using Double2 = double __attribute__((vector_size(16)));
using Mask2 = std::int64_t __attribute__((vector_size(16)));

inline double Select(bool condition, double a, double b) {
    return condition ? a : b;
}
inline Double2 Select(Mask2 condition, Double2 a, Double2 b) {
    return condition ? a : b;
}
template <class V> V Broadcast(double value) {
    return V{} + value;
}

template <class V> struct RgbOf { V r, g, b; };
using Rgb = RgbOf<double>;

inline double ConeRow(int row, const Rgb& c) {
    return kRgbToLms[row][0] * c.r + kRgbToLms[row][1] * c.g + kRgbToLms[row][2] * c.b;
}

// The two cone rows each type keeps (L = 0, M = 1, S = 2); the ratio is second / first.
constexpr int kKeptRows[3][2] = {{1, 2}, {0, 2}, {0, 1}};

template <class V> struct KeptConesOf { V first, second; };
using KeptCones = KeptConesOf<double>;

template <int Type> KeptCones ConesOf(const Rgb& linear) {
    return {ConeRow(kKeptRows[Type][0], linear), ConeRow(kKeptRows[Type][1], linear)};
}

// Replaces the missing cone so that the triple lies on the half-plane the ratio of the kept
// cones selects, and goes back to linear RGB. Selects instead of branches keep the lanes
// independent: a ratio whose denominator is not positive counts as 0, and the division then
// runs on 1 instead.
template <int Type, class V> RgbOf<V> Project(const KeptConesOf<V>& kept) {
    const TypeConstants& k = kTypes[Type];
    const V zero = Broadcast<V>(0);
    const auto positive = kept.first > zero;
    const V quotient = kept.second / Select(positive, kept.first, Broadcast<V>(1));
    const auto firstPlane = Select(positive, quotient, zero) < Broadcast<V>(k.threshold);
    const auto coefficient = [&](double Plane::*c) {
        return Select(firstPlane, Broadcast<V>(k.planes[0].*c), Broadcast<V>(k.planes[1].*c));
    };
    const V a = coefficient(&Plane::a);
    const V b = coefficient(&Plane::b);
    const V c = coefficient(&Plane::c);
    V l, m, s;
    if constexpr (Type == 0) {
        m = kept.first;
        s = kept.second;
        l = -(b * m + c * s) / a;
    } else if constexpr (Type == 1) {
        l = kept.first;
        s = kept.second;
        m = -(a * l + c * s) / b;
    } else {
        l = kept.first;
        m = kept.second;
        s = -(a * l + b * m) / c;
    }
    return {kLmsToRgb[0][0] * l + kLmsToRgb[0][1] * m + kLmsToRgb[0][2] * s,
            kLmsToRgb[1][0] * l + kLmsToRgb[1][1] * m + kLmsToRgb[1][2] * s,
            kLmsToRgb[2][0] * l + kLmsToRgb[2][1] * m + kLmsToRgb[2][2] * s};
}

} // namespace tw::dichromacy
