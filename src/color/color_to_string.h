#pragma once
// The desktop toolkit's text for a colour value: the identifier of a named colour
// ("clRed", "clBtnFace") or "$" and the value as eight upper-case hex digits ("$00400000").
// Plain C++, no Qt.

#include "color/color_value.h"

#include <string>

namespace tw {

std::string ColorToString(TColor color);

} // namespace tw
