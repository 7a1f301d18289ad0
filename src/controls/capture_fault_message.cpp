#include "controls/capture_fault_message.h"

#include "controls/error_box.h"
#include "i18n/translation.h"

namespace tw {

QString CaptureFaultMessage(platform::CaptureFault fault) {
    switch (fault) {
    case platform::CaptureFault::None:
    case platform::CaptureFault::Cancelled:
        break;
    case platform::CaptureFault::XWayland:
        return GetTranslation(
            QStringLiteral("capture_xwayland"),
            QStringLiteral("Tintwise runs as an X11 program on a Wayland desktop, which shows "
                           "X11 programs only a black screen. Start Tintwise as a Wayland "
                           "program (without QT_QPA_PLATFORM=xcb) to use the eyedropper, the "
                           "screen lens and the Desktop item of the window list."));
    case platform::CaptureFault::NoScreenCopy:
        return GetTranslation(
            QStringLiteral("capture_unavailable"),
            QStringLiteral("This Wayland desktop gives programs no copy of the screen (it "
                           "offers neither wlroots screencopy nor a screenshot portal), so the "
                           "eyedropper, the screen lens and the Desktop item of the window list "
                           "cannot work here."));
    case platform::CaptureFault::Refused:
        return GetTranslation(
            QStringLiteral("capture_refused"),
            QStringLiteral("The desktop did not give Tintwise a copy of the screen: it was "
                           "refused, or the desktop portal failed. Allow Tintwise to take "
                           "screenshots and to share the screen in the desktop's privacy "
                           "settings, then try again."));
    case platform::CaptureFault::NoAnswer:
        return GetTranslation(
            QStringLiteral("capture_noanswer"),
            QStringLiteral("The desktop portal did not answer Tintwise's request for a copy of "
                           "the screen in time."));
    case platform::CaptureFault::PortalError:
        return GetTranslation(
            QStringLiteral("capture_portal"),
            QStringLiteral("This desktop offers no portal for copies of the screen. Install "
                           "xdg-desktop-portal and the desktop's own portal "
                           "(xdg-desktop-portal-gnome or xdg-desktop-portal-kde) and start a "
                           "new session."));
    case platform::CaptureFault::StreamEnded:
        return GetTranslation(
            QStringLiteral("capture_ended"),
            QStringLiteral("The desktop ended its stream of the screen, so Tintwise shows no "
                           "more of it."));
    case platform::CaptureFault::NoPipeWire:
        return GetTranslation(
            QStringLiteral("capture_nopipewire"),
            QStringLiteral("Tintwise receives the desktop's screen streams through PipeWire, and "
                           "PipeWire does not answer. Check that the pipewire service runs in "
                           "this session."));
    }
    return {};
}

bool RefuseWithoutScreenCopies(QWidget* parent) {
    platform::WindowSystem& windows = platform::CurrentWindowSystem();
    const QString message = CaptureFaultMessage(windows.CaptureFaultHere());
    if (message.isEmpty())
        return false;
    ShowWarningBox(parent, message, windows.CaptureFaultDetail());
    return true;
}

} // namespace tw
