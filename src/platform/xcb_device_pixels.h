#pragma once
// The pointer and windows in the X server's own (device) pixels.

#include <QPoint>

#include <optional>

namespace tw::platform {

// The pointer on the root window; none when the server cannot tell.
std::optional<QPoint> XcbPointerPos();
// Moves the pointer to position on the root window; false when there is no X connection.
bool XcbWarpPointer(QPoint position);

// Where window's top-left corner is on the root window; none when the server cannot tell.
std::optional<QPoint> XcbWindowOrigin(unsigned long window);

} // namespace tw::platform
