#include "color/color_name.h"

#include <array>
#include <utility>

namespace tw {
namespace {

// The sixteen basic web colours, spelt as the program's English texts spell.
constexpr std::array<std::pair<TColor, const char*>, 16> kNames = {{
    {ColorFromRGB(0x00, 0x00, 0x00), "Black"},
    {ColorFromRGB(0x80, 0x80, 0x80), "Grey"},
    {ColorFromRGB(0xC0, 0xC0, 0xC0), "Silver"},
    {ColorFromRGB(0xFF, 0xFF, 0xFF), "White"},
    {ColorFromRGB(0x80, 0x00, 0x00), "Maroon"},
    {ColorFromRGB(0xFF, 0x00, 0x00), "Red"},
    {ColorFromRGB(0x80, 0x80, 0x00), "Olive"},
    {ColorFromRGB(0xFF, 0xFF, 0x00), "Yellow"},
    {ColorFromRGB(0x00, 0x80, 0x00), "Green"},
    {ColorFromRGB(0x00, 0xFF, 0x00), "Lime"},
    {ColorFromRGB(0x00, 0x80, 0x80), "Teal"},
    {ColorFromRGB(0x00, 0xFF, 0xFF), "Aqua"},
    {ColorFromRGB(0x00, 0x00, 0x80), "Navy"},
    {ColorFromRGB(0x00, 0x00, 0xFF), "Blue"},
    {ColorFromRGB(0x80, 0x00, 0x80), "Purple"},
    {ColorFromRGB(0xFF, 0x00, 0xFF), "Fuchsia"},
}};

} // namespace

std::string PlainColorName(TColor color) {
    const TColor rgb = ColorToRGB(color);
    for (const auto& [value, name] : kNames)
        if (value == rgb)
            return name;
    return {};
}

std::string SpokenColorName(TColor color) {
    const std::string name = PlainColorName(color);
    const std::string hex = ColorToHex(color);
    return name.empty() ? hex : name + ", " + hex;
}

} // namespace tw
