#include "platform/device_pixels.h"

#include "platform/window_system.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <QtMath>

#include <algorithm>
#include <limits>
#include <optional>

#ifdef TINTWISE_HAVE_XCB
#include "platform/xcb_device_pixels.h"
#endif

namespace tw::platform {
namespace {

bool OnX11() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

long long DistanceSquared(const QRect& rect, QPoint point) {
    const long long dx = std::max({0, rect.left() - point.x(), point.x() - rect.right()});
    const long long dy = std::max({0, rect.top() - point.y(), point.y() - rect.bottom()});
    return dx * dx + dy * dy;
}

} // namespace

QRect DeviceGeometry(const QScreen& screen) {
    const QRect logical = screen.geometry();
    const double ratio = screen.devicePixelRatio();
    return {logical.topLeft(),
            QSize(qFloor(logical.width() * ratio + 1e-9), qFloor(logical.height() * ratio + 1e-9))};
}

QPoint DeviceFromLogical(QPoint logical, const QScreen& screen) {
    const QPoint origin = screen.geometry().topLeft();
    return (logical - origin) * screen.devicePixelRatio() + origin;
}

QPoint LogicalFromDevice(QPoint device, const QScreen& screen) {
    const QPoint origin = screen.geometry().topLeft();
    return (device - origin) / screen.devicePixelRatio() + origin;
}

QScreen* ScreenAtDevice(QPoint device) {
    QScreen* nearest = nullptr;
    long long best = std::numeric_limits<long long>::max();
    for (QScreen* screen : QGuiApplication::screens()) {
        const long long distance = DistanceSquared(DeviceGeometry(*screen), device);
        if (distance < best) {
            best = distance;
            nearest = screen;
        }
    }
    return nearest;
}

QPoint LogicalFromDevice(QPoint device) {
    const QScreen* screen = ScreenAtDevice(device);
    return screen ? LogicalFromDevice(device, *screen) : device;
}

QSize DeviceSize(QSize logical, double ratio) {
    return logical * ratio;
}

QRect DeviceRect(const QWidget& widget) {
    const QWidget* window = widget.window();
    const double ratio = widget.devicePixelRatioF();
    const QPoint offset = widget.mapTo(window, QPoint(0, 0)) * ratio;
    const QSize size = DeviceSize(widget.size(), ratio);
#ifdef TINTWISE_HAVE_XCB
    if (OnX11() && window->internalWinId()) {
        if (const std::optional<QPoint> origin = XcbWindowOrigin(window->internalWinId()))
            return {*origin + offset, size};
    }
#endif
    const QPoint logical = window->mapToGlobal(QPoint(0, 0));
    const QScreen* screen = window->screen();
    return {(screen ? DeviceFromLogical(logical, *screen) : logical) + offset, size};
}

QPoint DevicePointerPos() {
#ifdef TINTWISE_HAVE_XCB
    if (OnX11()) {
        if (const std::optional<QPoint> pointer = XcbPointerPos())
            return *pointer;
    }
#endif
    const QPoint logical = QCursor::pos();
    const QScreen* screen = QGuiApplication::screenAt(logical);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? DeviceFromLogical(logical, *screen) : logical;
}

void WarpPointer(QPoint device) {
#ifdef TINTWISE_HAVE_XCB
    if (OnX11() && XcbWarpPointer(device))
        return;
#endif
    QCursor::setPos(LogicalFromDevice(device));
}

QImage CaptureDeviceArea(const QRect& area) {
    if (area.isEmpty())
        return {};
    return CurrentWindowSystem().CaptureArea(area);
}

} // namespace tw::platform
