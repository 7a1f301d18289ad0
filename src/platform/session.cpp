#include "platform/session.h"

#include <QtGlobal>

namespace tw::platform {

void PreferNativeWayland() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "wayland;xcb");
}

} // namespace tw::platform
