#include "app/application.h"

#include "acc/acc_bridge.h"
#include "app/desktop_colors.h"
#include "controls/error_box.h"
#include "controls/focus_ring.h"

#include <exception>

namespace tw {

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    acc::InstallAccessibleBridge();
    InstallDesktopColors();
    InstallFocusRing();
}

bool TApplication::event(QEvent* event) {
    // System colours follow the desktop's palette.
    if (event->type() == QEvent::ApplicationPaletteChange)
        InstallDesktopColors();
    return QApplication::event(event);
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowErrorBox(activeWindow(), QString::fromUtf8(error.what()));
    }
    return false;
}

} // namespace tw
