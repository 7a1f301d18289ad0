#include "controls/capture_fault_message.h"

#include "controls/error_box.h"
#include "i18n/translation.h"

namespace tw {

QString CaptureFaultMessage(platform::CaptureFault fault) {
    switch (fault) {
    case platform::CaptureFault::None:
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
                           "offers no wlroots screencopy), so the eyedropper, the screen lens "
                           "and the Desktop item of the window list cannot work here."));
    }
    return {};
}

bool RefuseWithoutScreenCopies(QWidget* parent) {
    const QString message = CaptureFaultMessage(platform::CurrentWindowSystem().CaptureFaultHere());
    if (message.isEmpty())
        return false;
    ShowWarningBox(parent, message);
    return true;
}

} // namespace tw
