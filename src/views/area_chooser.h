#pragma once
// Choosing an area of the desktop on a frozen frame of the monitors: a drag of the left button
// spans a rectangle, Enter takes the whole monitor under the pointer, Escape gives up.

#include <QRect>

#include <optional>

namespace tw {

// The chosen area in device pixels, or none when the user gave up or nothing could be copied.
std::optional<QRect> ChooseScreenArea();

} // namespace tw
