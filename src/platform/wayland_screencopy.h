#pragma once
// Copies of what a wlroots compositor's outputs show, through its screencopy protocol.

#include <QImage>

struct wl_output;

namespace tw::platform {

class WaylandConnection;

// What output shows now, without the pointer, at its native size as Format_RGB32; null when the
// compositor refuses, offers no format this program reads, or does not answer in time.
QImage CopyOutput(WaylandConnection& connection, wl_output* output);

} // namespace tw::platform
