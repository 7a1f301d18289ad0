#pragma once
// Small helpers for talking to the X server over Qt's own xcb connection.

#include <xcb/xcb.h>

namespace tw::platform {

// Qt's connection, or null when Qt does not run on X11.
xcb_connection_t* QtConnection();
// The atom of name, XCB_ATOM_NONE when the server gives none.
xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name);
// The root window of window's screen, XCB_WINDOW_NONE when the window is gone.
xcb_window_t RootWindowOf(xcb_connection_t* connection, xcb_window_t window);
// Waits until the server has handled every request sent so far on the connection.
void RoundTrip(xcb_connection_t* connection);

} // namespace tw::platform
