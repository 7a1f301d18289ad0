#include "color/round_value.h"

#include "color/rounding.h"

#include <cmath>

namespace tw {

int RoundValue(double x) {
    UpwardRounding upward;
    const double hundredth = 0.01;
    const double y = x >= 0 ? std::trunc(x / hundredth + 0.5) * hundredth
                            : std::trunc(x / hundredth - 0.5) * hundredth;
    return static_cast<int>(std::trunc(y));
}

} // namespace tw
