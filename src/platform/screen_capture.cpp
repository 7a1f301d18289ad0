#include "platform/screen_capture.h"

#include "platform/device_pixels.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

namespace tw::platform {

namespace {

// Qt reads the X server's framebuffer in device pixels; another backend replaces only this
// function.
QImage CopyScreen(QScreen& screen) {
    QImage image = screen.grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1.0);
    return image;
}

} // namespace

std::vector<ScreenSnapshot> CaptureScreens() {
    std::vector<ScreenSnapshot> snapshots;
    for (QScreen* screen : QGuiApplication::screens()) {
        QRect geometry = DeviceGeometry(*screen);
        QImage image = CopyScreen(*screen);
        if (image.isNull()) {
            // A failed copy shows black.
            image = QImage(geometry.size(), QImage::Format_RGB32);
            image.fill(Qt::black);
        }
        // The copy holds every device pixel of the screen, whatever Qt rounded its logical
        // size to.
        geometry.setSize(image.size());
        snapshots.push_back({geometry, std::move(image)});
    }
    return snapshots;
}

} // namespace tw::platform
