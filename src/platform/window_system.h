#pragma once
// What the program asks of the desktop's window manager beyond what Qt offers. One backend per
// windowing system; CurrentWindowSystem picks the one for the platform Qt runs on, and a
// generic backend keeps Qt's offscreen platform and unknown ones working.

class QWidget;

namespace tw::platform {

class WindowSystem {
public:
    virtual ~WindowSystem() = default;

    // Makes window the active window as if the user had chosen it, so it really comes to the
    // front even when another program has the focus.
    virtual void ActivateWindow(QWidget& window) = 0;
};

// The backend for the running QGuiApplication's platform.
WindowSystem& CurrentWindowSystem();

} // namespace tw::platform
