#include "color/dichromacy.h"

#include "color/dichromacy_model.h"
#include "color/rounding.h"

namespace tw {
namespace {

using namespace dichromacy;

// Expects the caller to have switched to upward rounding.
template <int Type>
void Simulate(std::uint8_t r8, std::uint8_t g8, std::uint8_t b8, std::uint8_t& outR,
              std::uint8_t& outG, std::uint8_t& outB) {
    const Rgb result = Project<Type>(
        ConesOf<Type>({Linearise<Red>(r8), Linearise<Green>(g8), Linearise<Blue>(b8)}));
    outR = Encode<Red>(result.r);
    outG = Encode<Green>(result.g);
    outB = Encode<Blue>(result.b);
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
