#pragma once
// What a listener hears for a colour swatch: the plain name of one of the sixteen basic web
// colours followed by the hex text ("Red, #FF0000"), or the hex text alone ("#400000").
// Plain C++, no Qt.

#include "color/color_value.h"

#include <string>

namespace tw {

// "Red" for #FF0000 and the like; empty when the colour has no plain name.
std::string PlainColorName(TColor color);
std::string SpokenColorName(TColor color);

} // namespace tw
