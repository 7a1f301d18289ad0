#pragma once
// Which of Qt's platforms the program runs on.

namespace tw::platform {

// On a Wayland desktop the program runs as a Wayland client (X11 through XWayland only when Qt
// has no Wayland platform); QT_QPA_PLATFORM and -platform still choose. Call before the
// application object exists.
void PreferNativeWayland();

} // namespace tw::platform
