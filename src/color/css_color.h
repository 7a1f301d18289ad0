#pragma once
// Colours as style sheets and design tokens write them: hex with or without an alpha digit pair,
// rgb()/rgba(), hsl()/hsla() in the comma and the space syntax, and the CSS named colours.
// Plain C++, no Qt.

#include "color/color_value.h"

#include <string>
#include <string_view>

namespace tw {

// A colour and its opacity in eight bits, as a browser holds it.
struct CssColor {
    TColor color = clBlack; // 0x00BBGGRR
    int alpha = 255;        // 0 transparent .. 255 opaque
    bool Opaque() const { return alpha == 255; }
    bool operator==(const CssColor&) const = default;
};

// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (the "#" may be left out), "rgb(255 0 0 / 50%)",
// "rgba(255, 0, 0, 0.5)", "hsl(120deg 100% 25%)", "rebeccapurple", "transparent"; names,
// functions, units and digits in any case, blanks around the text ignored. Channels and alpha
// out of range are clamped and then rounded to eight bits, as browsers do. Throws
// EConvertError with a message that quotes the text.
CssColor ParseCssColor(std::string_view text);

// "#RRGGBB", or "#RRGGBBAA" when the colour is not opaque.
std::string CssColorToHex(const CssColor& color);

} // namespace tw
