#include "dpi/per_monitor_api.h"

#include "dpi/scale_factors.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace tw {

double ScreenDpiX(const QScreen& screen) {
    return screen.logicalDotsPerInchX() * screen.devicePixelRatio();
}

double ScreenDpiY(const QScreen& screen) {
    return screen.logicalDotsPerInchY() * screen.devicePixelRatio();
}

QScreen* ScreenOf(const QWidget& window) {
    if (const QWindow* handle = window.window()->windowHandle(); handle && handle->screen())
        return handle->screen();
    if (QScreen* at = QGuiApplication::screenAt(window.window()->geometry().center()))
        return at;
    return window.screen();
}

double PixelRatioOf(const QWidget& window) {
    const QScreen* screen = ScreenOf(window);
    return screen ? screen->devicePixelRatio() : 1.0;
}

bool GetDisplayDpi(const QWidget& window, double& x, double& y) {
    (void)window;
    const QScreen* display = QGuiApplication::primaryScreen();
    if (!display)
        return false;
    x = ScreenDpiX(*display);
    y = ScreenDpiY(*display);
    return true;
}

bool GetDisplayScale(const QWidget& window, double baseX, double baseY, double& x, double& y) {
    const QScreen* screen = ScreenOf(window);
    if (!screen || baseX <= 0 || baseY <= 0)
        return false;
    x = ScreenDpiX(*screen) / baseX;
    y = ScreenDpiY(*screen) / baseY;
    return true;
}

int ScaledLogicalLength(const QWidget& window, int length, double scale, double base) {
    return qRound(dpi::LogicalScaledLength(dpi::ScaledLength(length, scale),
                                           base > 0 ? base : dpi::kBaseDpi, PixelRatioOf(window)));
}

QFontMetrics SetScaledFont(QWidget& window, int points, double scale, double base) {
    const QScreen* screen = ScreenOf(window);
    QFont scaled = window.font();
    scaled.setPointSizeF(
        std::max(1.0, dpi::LogicalPointSize(dpi::ScaledFontSize(points, scale),
                                            base > 0 ? base : dpi::kBaseDpi,
                                            screen ? ScreenDpiX(*screen) : dpi::kBaseDpi)));
    window.setFont(scaled);
    return QFontMetrics(scaled);
}

void ResendSizeLimits(QWidget& window) {
    const QSize minimum = window.minimumSize();
    const QSize maximum = window.maximumSize();
    window.setMinimumSize(0, 0);
    window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window.setMinimumSize(minimum);
    window.setMaximumSize(maximum);
    window.resize(window.size().expandedTo(minimum).boundedTo(maximum));
}

DpiChangeWatch::DpiChangeWatch(QWidget* window) : QObject(window), window_(window) {
    if (const QScreen* screen = ScreenOf(*window)) {
        dpiX_ = ScreenDpiX(*screen);
        dpiY_ = ScreenDpiY(*screen);
    }
    window->installEventFilter(this);
    Attach();
}

bool DpiChangeWatch::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_) {
        switch (event->type()) {
        case QEvent::WinIdChange:
        case QEvent::Show:
            Attach();
            break;
        case QEvent::ScreenChangeInternal:
            FollowScreen();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

// The native window exists only once the widget is shown (or asked for its id).
void DpiChangeWatch::Attach() {
    QWindow* handle = window_->windowHandle();
    if (handle == handle_)
        return;
    if (handle_)
        disconnect(handle_, nullptr, this, nullptr);
    handle_ = handle;
    if (handle_)
        connect(handle_, &QWindow::screenChanged, this, &DpiChangeWatch::FollowScreen);
    FollowScreen();
}

void DpiChangeWatch::FollowScreen() {
    QScreen* screen = ScreenOf(*window_);
    if (screen != screen_) {
        disconnect(screenDpi_);
        screen_ = screen;
        if (screen_)
            screenDpi_ = connect(screen_, &QScreen::logicalDotsPerInchChanged, this,
                                 &DpiChangeWatch::FollowScreen);
    }
    // Qt gives the window its new geometry right after the new screen, keeping its size in
    // device pixels: the window rescales from there.
    QTimer::singleShot(0, this, &DpiChangeWatch::Check);
}

void DpiChangeWatch::Assume(double dpiX, double dpiY) {
    dpiX_ = dpiX;
    dpiY_ = dpiY;
}

void DpiChangeWatch::Check() {
    if (!screen_)
        return;
    const double x = ScreenDpiX(*screen_);
    const double y = ScreenDpiY(*screen_);
    // Factors multiplied back into a DPI differ from it in the last bits only.
    if (std::abs(x - dpiX_) < 0.01 && std::abs(y - dpiY_) < 0.01)
        return;
    dpiX_ = x;
    dpiY_ = y;
    emit DpiChanged(x, y);
}

} // namespace tw
