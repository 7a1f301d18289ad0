#pragma once
// Which screen's copy the eyedropper shows.

#include "platform/screen_capture.h"

#include <QPoint>
#include <QRect>

#include <cstddef>
#include <vector>

namespace tw {

// The screen that holds the largest part of window; when two hold equal parts, the one under
// the pointer, so the pointer's own pixel is never taken from a neighbour's copy. When no
// screen meets the window, the closest one. screens must not be empty.
std::size_t NearestScreen(const std::vector<platform::ScreenSnapshot>& screens, const QRect& window,
                          QPoint pointer);

} // namespace tw
