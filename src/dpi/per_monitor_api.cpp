#include "dpi/per_monitor_api.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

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
            screenDpi_ =
                connect(screen_, &QScreen::logicalDotsPerInchChanged, this, &DpiChangeWatch::Check);
    }
    Check();
}

void DpiChangeWatch::Check() {
    if (!screen_)
        return;
    const double x = ScreenDpiX(*screen_);
    const double y = ScreenDpiY(*screen_);
    if (x == dpiX_ && y == dpiY_)
        return;
    dpiX_ = x;
    dpiY_ = y;
    emit DpiChanged(x, y);
}

} // namespace tw
