#include "platform/window_system.h"

#include "platform/device_pixels.h"
#include "platform/generic_window_system.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

#include <memory>

#ifdef TINTWISE_HAVE_XCB
#include "platform/xcb_window_system.h"
#endif
#ifdef TINTWISE_HAVE_WAYLAND
#include "platform/wlroots_window_system.h"
#endif
#ifdef TINTWISE_HAVE_PORTAL
#include "platform/portal_window_system.h"
#endif

namespace tw::platform {
namespace {

// Copies what the screens show of area through Qt, one whole screen at a time where a screen
// is scaled, since Qt takes a part's corner in logical pixels.
QImage CaptureThroughQt(const QRect& area) {
    QImage result(area.size(), QImage::Format_RGB32);
    if (result.isNull())
        return result;
    result.fill(Qt::black);
    bool copied = false;
    QPainter painter(&result);
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect device = DeviceGeometry(*screen);
        const QRect part = area & device;
        if (part.isEmpty())
            continue;
        const bool unscaled = screen->devicePixelRatio() == 1.0;
        const QPoint corner = unscaled ? part.topLeft() - device.topLeft() : QPoint(0, 0);
        QImage copy =
            (unscaled ? screen->grabWindow(0, corner.x(), corner.y(), part.width(), part.height())
                      : screen->grabWindow(0))
                .toImage();
        if (copy.isNull())
            continue;
        copy.setDevicePixelRatio(1.0);
        const QRect source = unscaled ? copy.rect() : part.translated(-device.topLeft());
        painter.drawImage(part.topLeft() - area.topLeft(), copy, source);
        copied = true;
    }
    painter.end();
    return copied ? result : QImage();
}

// A backend that needs the desktop to offer something, or null where it does not.
template <class Backend> std::unique_ptr<Backend> IfUsable() {
    auto backend = std::make_unique<Backend>();
    return backend->Usable() ? std::move(backend) : nullptr;
}

} // namespace

std::vector<ScreenSnapshot> WindowSystem::CaptureOutputs() {
    std::vector<ScreenSnapshot> snapshots;
    for (QScreen* screen : QGuiApplication::screens()) {
        QRect geometry = DeviceGeometry(*screen);
        // Qt reads the X server's framebuffer and its offscreen screens in device pixels.
        QImage image = screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
        image.setDevicePixelRatio(1.0);
        if (image.isNull()) {
            // A failed copy shows black.
            image = QImage(geometry.size(), QImage::Format_RGB32);
            image.fill(Qt::black);
        }
        // The copy holds every device pixel of the screen, whatever Qt rounded its logical
        // size to.
        geometry.setSize(image.size());
        snapshots.push_back(
            {geometry, std::move(image), screen->name(), screen->devicePixelRatio()});
    }
    return snapshots;
}

QImage WindowSystem::CaptureArea(const QRect& area) {
    return CaptureThroughQt(area);
}

WindowSystem& CurrentWindowSystem() {
#ifdef TINTWISE_HAVE_XCB
    static XcbWindowSystem xcb;
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        return xcb;
#endif
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
#ifdef TINTWISE_HAVE_WAYLAND
        static const std::unique_ptr<WlrootsWindowSystem> wlroots = IfUsable<WlrootsWindowSystem>();
        if (wlroots)
            return *wlroots;
#endif
#ifdef TINTWISE_HAVE_PORTAL
        static const std::unique_ptr<PortalWindowSystem> portal = IfUsable<PortalWindowSystem>();
        if (portal)
            return *portal;
#endif
        // A compositor without screencopy or a screenshot portal: Qt copies nothing outside the
        // program's windows, and no Wayland client reads the pointer or places windows.
        static GenericWindowSystem withoutCopies({false, false, false, false, false},
                                                 CaptureFault::NoScreenCopy);
        return withoutCopies;
    }
    static GenericWindowSystem generic;
    return generic;
}

} // namespace tw::platform
