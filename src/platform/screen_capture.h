#pragma once
// Copies of what the screens show, for the eyedropper.

#include <QImage>
#include <QRect>
#include <QString>

#include <vector>

namespace tw::platform {

// In device pixels: every pixel the monitor shows, never a copy scaled to Qt's logical size.
struct ScreenSnapshot {
    QRect geometry;     // the screen's place on the desktop, in device pixels
    QImage image;       // Format_RGB32, as large as geometry; black where the copy failed
    QString name;       // the output's name, as QScreen::name() gives it
    double scale = 1.0; // device pixels per logical pixel
};

// Copies every screen once, in the platform's screen order.
std::vector<ScreenSnapshot> CaptureScreens();

} // namespace tw::platform
