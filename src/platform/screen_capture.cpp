#include "platform/screen_capture.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

namespace tw::platform {

namespace {

// Qt reads the X server's framebuffer; another backend replaces only this function.
QImage CopyScreen(QScreen& screen) {
    return screen.grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

std::vector<ScreenSnapshot> CaptureScreens() {
    std::vector<ScreenSnapshot> snapshots;
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect geometry = screen->geometry();
        QImage image = CopyScreen(*screen);
        if (image.isNull()) {
            // A failed copy shows black.
            image = QImage(geometry.size(), QImage::Format_RGB32);
            image.fill(Qt::black);
        } else if (image.size() != geometry.size()) {
            // Under high-DPI scaling the copy comes in device pixels; the picker works in the
            // desktop's logical pixels.
            image = image.scaled(geometry.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        }
        snapshots.push_back({geometry, std::move(image)});
    }
    return snapshots;
}

} // namespace tw::platform
