#pragma once
// What the program asks of the desktop's window manager beyond what Qt offers. One backend per
// windowing system; CurrentWindowSystem picks the one for the platform Qt runs on, and a
// generic backend keeps Qt's offscreen platform and unknown ones working.

#include <QImage>
#include <QRect>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class QWidget;

namespace tw::platform {

// A top-level window of any program, by the windowing system's own id; 0 is no window.
using WindowId = std::uint64_t;

// A top-level window as the window manager lists it.
struct TopLevelWindow {
    WindowId id = 0;
    QString title;           // its title, or empty
    QString className;       // its class name, or empty
    bool classKnown = false; // false when the class name could not be read
    bool visible = false;    // shown or minimised, not hidden by its program
};

class WindowSystem {
public:
    virtual ~WindowSystem() = default;

    // Makes window the active window as if the user had chosen it, so it really comes to the
    // front even when another program has the focus.
    virtual void ActivateWindow(QWidget& window) = 0;

    // The window that stands for the whole desktop, or 0 when there is none.
    virtual WindowId DesktopWindow() = 0;
    // The managed top-level windows of every program, front to back, minimised ones included.
    virtual std::vector<TopLevelWindow> TopLevelWindows() = 0;
    // False once the window has been destroyed.
    virtual bool WindowExists(WindowId window) = 0;
    virtual bool IsMinimised(WindowId window) = 0;
    // Brings a minimised window back to its normal state.
    virtual void RestoreWindow(WindowId window) = 0;
    // Brings the window to the front and gives it the focus, as a task bar does when the user
    // picks it, so the window manager's focus-stealing rules do not refuse it.
    virtual void SetAbsoluteForegroundWindow(WindowId window) = 0;
    // The window's outer rectangle on the desktop, frame and title bar included; none when it
    // cannot be read.
    virtual std::optional<QRect> OuterRect(WindowId window) = 0;
    // What the window shows inside its outer rectangle, frame included, as large as outer
    // (parts off the screen black); none when the window's pixels cannot be read.
    virtual std::optional<QImage> CopyWindow(WindowId window, const QRect& outer) = 0;
    // Hides every window to show the desktop, or brings them back.
    virtual void ShowDesktop(bool show) = 0;
    // Whether the keyboard holds the key down right now, by the native scan code of a key
    // event; false when the window system cannot tell.
    virtual bool KeyIsDown(std::uint32_t nativeScanCode) = 0;
};

// The backend for the running QGuiApplication's platform.
WindowSystem& CurrentWindowSystem();

} // namespace tw::platform
