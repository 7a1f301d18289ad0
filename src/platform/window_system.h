#pragma once
// What the program asks of the desktop beyond what Qt offers: the windows of other programs and
// copies of what the monitors show. One backend per windowing system; CurrentWindowSystem picks
// the one for the platform Qt runs on and what the desktop offers, and a generic backend keeps
// Qt's offscreen platform and unknown ones working. The windows ask the backend what it can do
// (Abilities), never which backend runs.

#include "platform/screen_capture.h"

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
    QString className;       // its class name (X11) or application id (Wayland), or empty
    bool classKnown = false; // false when the class name could not be read
    bool visible = false;    // shown or minimised, not hidden by its program
};

// What a desktop lets a program do with what is not its own.
struct DesktopAbilities {
    // The pointer can be read anywhere on the desktop and moved by the program. Without it the
    // eyedropper picks on a frozen copy of the monitors shown in the program's own windows.
    bool pointerAnywhere = true;
    // A window knows and chooses its place on the desktop, so the lens can look through
    // itself. Without it the lens mirrors an area the user chooses on a frozen copy.
    bool windowPlaces = true;
    // OuterRect and CopyWindow work for other programs' windows.
    bool copiesWindows = true;
    // The desktop's own picker can choose one pixel (PickColorOnDesktop).
    bool desktopPicksColor = false;
    // The program's own minimised window comes back when the program shows it again. Wayland
    // lets only the user bring a window back, so there the program hides a window it wants out
    // of the way instead of minimising it.
    bool restoresMinimised = true;
};

// How an entry of the window list stands for a window where the desktop keeps its windows to
// itself and lets the user choose one in a dialog of its own.
enum class WindowChoice {
    None,     // a window the program knows
    InDialog, // whatever the user chooses in the desktop's dialog
    AsBefore, // the window chosen last, again without the dialog
};

// Why copies of the monitors cannot show what they show; the windows say so instead of showing
// a black picture.
enum class CaptureFault {
    None,
    XWayland,     // an X11 program under a Wayland compositor reads only black
    NoScreenCopy, // the Wayland compositor offers no way to copy its outputs
    // The desktop portal's faults, as the last copy met them:
    Cancelled,   // the user closed the desktop's dialog: nothing to say
    Refused,     // the user or the desktop's permissions said no, or the portal failed
    NoAnswer,    // the portal gave no answer in time
    PortalError, // no portal offers what was asked
    StreamEnded, // the desktop ended the stream of the screen or window
    NoPipeWire,  // the stream's frames cannot be received: PipeWire does not run or answer
};

class WindowSystem {
public:
    virtual ~WindowSystem() = default;

    virtual DesktopAbilities Abilities() { return {}; }
    // Why copies fail here: before any copy, or as the last copy that failed met it.
    virtual CaptureFault CaptureFaultHere() { return CaptureFault::None; }
    // The technical words for the fault, for a message's details; empty when there are none.
    virtual QString CaptureFaultDetail() { return {}; }
    // Every output once, at its native scale, in the platform's screen order.
    virtual std::vector<ScreenSnapshot> CaptureOutputs();
    // What the outputs show in area (device pixels) as Format_RGB32, black where no output is;
    // null when nothing could be copied.
    virtual QImage CaptureArea(const QRect& area);

    // One pixel's colour chosen with the desktop's own picker; none when refused or unavailable.
    virtual std::optional<QRgb> PickColorOnDesktop() { return std::nullopt; }

    // Makes window the active window as if the user had chosen it, so it really comes to the
    // front even when another program has the focus.
    virtual void ActivateWindow(QWidget& window) = 0;

    // The window that stands for the whole desktop, or 0 when there is none.
    virtual WindowId DesktopWindow() = 0;
    // The managed top-level windows of every program, front to back, minimised ones included.
    virtual std::vector<TopLevelWindow> TopLevelWindows() = 0;
    // How the entry stands for a window; CopyWindow captures a chosen one whatever the outer
    // rectangle, without the window being brought to the front.
    virtual WindowChoice ChoiceOf(WindowId) { return WindowChoice::None; }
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
