#pragma once
// Colour values and their hex text.
//
// A colour value is a 32-bit integer laid out 0x00BBGGRR: red in bits 0-7, green in 8-15,
// blue in 16-23. A value with the sign bit set (top byte 0xFF) refers to a system colour whose
// index is the low byte; ColorToRGB resolves it. Hex text is "#RRGGBB" with upper-case digits.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tw {

using TColor = std::uint32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;

constexpr int RedOf(TColor c) {
    return static_cast<int>(c & 0xFF);
}
constexpr int GreenOf(TColor c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int BlueOf(TColor c) {
    return static_cast<int>((c >> 16) & 0xFF);
}
constexpr TColor ColorFromRGB(int r, int g, int b) {
    return static_cast<TColor>(b) << 16 | static_cast<TColor>(g) << 8 | static_cast<TColor>(r);
}
constexpr bool IsSystemColor(TColor c) {
    return (c & 0x80000000u) != 0;
}
constexpr TColor SystemColor(int index) {
    return 0xFF000000u | static_cast<TColor>(index);
}

// Maps a system-colour index (0..30, the classic desktop colour slots) to a plain colour.
using SystemColorResolver = TColor (*)(int index);

// The classic default palette (button face #F0F0F0 and so on); 0 for unknown indices.
TColor ClassicSystemColor(int index);

// The GUI installs a resolver that reads the running desktop's palette; nullptr restores
// the classic table. Install it once, before other threads run.
void SetSystemColorResolver(SystemColorResolver resolver);

TColor ColorToRGB(TColor color);

class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string ColorToHex(TColor color, bool WebOrder = true);
bool IsHexColor(std::string_view text);
// Throws EConvertError for text that IsHexColor rejects.
TColor HexToColor(std::string_view text, bool ValueOrder = false);

} // namespace tw
