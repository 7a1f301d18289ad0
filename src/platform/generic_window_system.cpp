#include "platform/generic_window_system.h"

#include <QWidget>

namespace tw::platform {

void GenericWindowSystem::ActivateWindow(QWidget& window) {
    window.raise();
    window.activateWindow();
}

} // namespace tw::platform
