#include "color/anomalous_trichromacy.h"

#include "color/bgr_view.h"
#include "color/dichromacy_model.h"
#include "color/encode_table.h"
#include "color/rounding.h"

#include <array>

namespace tw {
namespace {

using namespace dichromacy;

// Call under UpwardRounding. At severity 1 the sum is the simulated value plus an exact zero.
double Blend(double simulated, double original, double severity) {
    return severity * simulated + (1 - severity) * original;
}

template <int Type> Rgb Anomalous(const Rgb& linear, double severity) {
    const Rgb simulated = Project<Type>(ConesOf<Type>(linear));
    return {Blend(simulated.r, linear.r, severity), Blend(simulated.g, linear.g, severity),
            Blend(simulated.b, linear.b, severity)};
}

Rgb AnomalousOfAnyType(const Rgb& linear, int type, double severity) {
    switch (type) {
    case 0:
        return Anomalous<0>(linear, severity);
    case 1:
        return Anomalous<1>(linear, severity);
    default:
        return Anomalous<2>(linear, severity);
    }
}

struct Tables {
    std::array<std::array<double, 256>, 3> linear; // Linearise<C> of every byte
    EncodeTable encodeRedBlue;
    EncodeTable encodeGreen;
};

const Tables& TheTables() {
    static const Tables tables = [] {
        UpwardRounding upward;
        Tables t{{}, EncodeTable::Build<Red>(), EncodeTable::Build<Green>()};
        for (int v = 0; v < 256; ++v) {
            const auto byte = static_cast<std::uint8_t>(v);
            t.linear[Red][v] = Linearise<Red>(byte);
            t.linear[Green][v] = Linearise<Green>(byte);
            t.linear[Blue][v] = Linearise<Blue>(byte);
        }
        return t;
    }();
    return tables;
}

} // namespace

TColor AnomalousColor(TColor color, int type, double severity) {
    const TColor rgb = ColorToRGB(color);
    UpwardRounding upward;
    const Rgb linear = {Linearise<Red>(static_cast<std::uint8_t>(RedOf(rgb))),
                        Linearise<Green>(static_cast<std::uint8_t>(GreenOf(rgb))),
                        Linearise<Blue>(static_cast<std::uint8_t>(BlueOf(rgb)))};
    const Rgb seen = AnomalousOfAnyType(linear, type, severity);
    return ColorFromRGB(Encode<Red>(seen.r), Encode<Green>(seen.g), Encode<Blue>(seen.b));
}

void AnomalousRow(int type, double severity, const std::uint8_t* src, std::uint8_t* out,
                  int width) {
    const Tables& t = TheTables();
    UpwardRounding upward;
    for (int x = 0; x < width; ++x) {
        const std::uint8_t* in = src + kBytesPerPixel * x;
        std::uint8_t* pixel = out + kBytesPerPixel * x;
        const Rgb linear = {t.linear[Red][in[2]], t.linear[Green][in[1]], t.linear[Blue][in[0]]};
        const Rgb seen = AnomalousOfAnyType(linear, type, severity);
        pixel[0] = t.encodeRedBlue.Encode(seen.b);
        pixel[1] = t.encodeGreen.Encode(seen.g);
        pixel[2] = t.encodeRedBlue.Encode(seen.r);
    }
}

} // namespace tw
