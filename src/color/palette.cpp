#include "color/palette.h"

#include "color/rounding.h"

#include <algorithm>
#include <cmath>

namespace tw {
namespace {

// The table below is written in web order (0xRRGGBB).
constexpr TColor Web(unsigned rrggbb) {
    return ColorFromRGB(static_cast<int>(rrggbb >> 16), static_cast<int>((rrggbb >> 8) & 0xFF),
                        static_cast<int>(rrggbb & 0xFF));
}

} // namespace

// clang-format off
const std::array<TColor, 56> kPaletteColors = {
    Web(0x000000), Web(0x808080), Web(0x400000), Web(0x404000), Web(0x004000), Web(0x004040), Web(0x000040), Web(0x400040),
    Web(0x202020), Web(0x909090), Web(0x800000), Web(0x808000), Web(0x008000), Web(0x008080), Web(0x000080), Web(0x800080),
    Web(0x303030), Web(0xA0A0A0), Web(0xC00000), Web(0xC0C000), Web(0x00C000), Web(0x00C0C0), Web(0x0000C0), Web(0xC000C0),
    Web(0x404040), Web(0xB0B0B0), Web(0xFF0000), Web(0xFFFF00), Web(0x00FF00), Web(0x00FFFF), Web(0x0000FF), Web(0xFF00FF),
    Web(0x505050), Web(0xC0C0C0), Web(0xFF4040), Web(0xFFFF40), Web(0x40FF40), Web(0x40FFFF), Web(0x4040FF), Web(0xFF40FF),
    Web(0x606060), Web(0xD0D0D0), Web(0xFF8080), Web(0xFFFF80), Web(0x80FF80), Web(0x80FFFF), Web(0x8080FF), Web(0xFF80FF),
    Web(0x707070), Web(0xFFFFFF), Web(0xFFC0C0), Web(0xFFFFC0), Web(0xC0FFC0), Web(0xC0FFFF), Web(0xC0C0FF), Web(0xFFC0FF),
};
// clang-format on

const std::array<ShadeStep, 10> kShadeSteps = {{
    {1.0f, true},
    {0.75f, true},
    {0.5f, true},
    {0.25f, true},
    {0.1f, true},
    {0.85f, false},
    {0.75f, false},
    {0.5f, false},
    {0.25f, false},
    {0.1f, false},
}};

TColor ShadeColor(TColor color, float factor, bool towardWhite) {
    const TColor rgb = ColorToRGB(color);
    const double f = factor;
    const double target = towardWhite ? 255.0 : 0.0;
    UpwardRounding upward;
    const auto channel = [&](int c) {
        const long v = std::lrint(c * f) + std::lrint(target * (1.0 - f));
        return static_cast<int>(std::clamp(v, 0L, 255L));
    };
    return ColorFromRGB(channel(RedOf(rgb)), channel(GreenOf(rgb)), channel(BlueOf(rgb)));
}

std::array<TColor, 10> TintsAndShades(TColor color) {
    std::array<TColor, 10> colors{};
    std::transform(kShadeSteps.begin(), kShadeSteps.end(), colors.begin(),
                   [color](const ShadeStep& step) {
                       return ShadeColor(color, step.factor, step.towardWhite);
                   });
    return colors;
}

} // namespace tw
