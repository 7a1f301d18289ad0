#pragma once
// The named colours of CSS (the 148 of CSS Color Level 4 and "transparent").

#include "color/css_color.h"

#include <optional>
#include <string_view>

namespace tw {

// Nothing for a name CSS does not define; the name must be in lower case.
std::optional<CssColor> NamedCssColor(std::string_view lowercaseName);

} // namespace tw
