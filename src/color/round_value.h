#pragma once
// The program's rounding of a computed length, font size or slider position to a whole number.

namespace tw {

// Two decimals with halves away from zero, then truncation: 59.996 gives 60, 59.99 gives 59.
int RoundValue(double x);

} // namespace tw
