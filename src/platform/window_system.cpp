#include "platform/window_system.h"

#include "platform/generic_window_system.h"

#include <QGuiApplication>

#ifdef TINTWISE_HAVE_XCB
#include "platform/xcb_window_system.h"
#endif

namespace tw::platform {

WindowSystem& CurrentWindowSystem() {
#ifdef TINTWISE_HAVE_XCB
    static XcbWindowSystem xcb;
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        return xcb;
#endif
    static GenericWindowSystem generic;
    return generic;
}

} // namespace tw::platform
