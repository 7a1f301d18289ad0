#include "picker/nearest_screen.h"

#include <algorithm>
#include <tuple>

namespace tw {

namespace {

long long OverlapArea(const QRect& a, const QRect& b) {
    const QRect overlap = a.intersected(b);
    return overlap.isEmpty() ? 0 : static_cast<long long>(overlap.width()) * overlap.height();
}

long long GapSquared(const QRect& a, const QRect& b) {
    const long long dx = std::max({0, a.left() - b.right(), b.left() - a.right()});
    const long long dy = std::max({0, a.top() - b.bottom(), b.top() - a.bottom()});
    return dx * dx + dy * dy;
}

} // namespace

std::size_t NearestScreen(const std::vector<platform::ScreenSnapshot>& screens, const QRect& window,
                          QPoint pointer) {
    const auto rank = [&](const platform::ScreenSnapshot& screen) {
        return std::tuple(OverlapArea(screen.geometry, window), screen.geometry.contains(pointer),
                          -GapSquared(screen.geometry, window));
    };
    const auto nearest =
        std::max_element(screens.begin(), screens.end(),
                         [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
    return static_cast<std::size_t>(nearest - screens.begin());
}

} // namespace tw
