#pragma once
// One rule for every ratio a window shows: the decimal separator of the user's locale (a comma
// where the locale writes one), whatever the language of the texts around it.

#include <string>

namespace tw {

std::string UserDecimalSeparator();

} // namespace tw
