#include "platform/generic_window_system.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <QWindow>

namespace tw::platform {
namespace {

// Only windows that already have an id: asking a window for one would create it.
QWindow* WindowOf(WindowId id) {
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->handle() && static_cast<WindowId>(window->winId()) == id)
            return window;
    }
    return nullptr;
}

} // namespace

void GenericWindowSystem::ActivateWindow(QWidget& window) {
    window.raise();
    window.activateWindow();
}

std::vector<TopLevelWindow> GenericWindowSystem::TopLevelWindows() {
    std::vector<TopLevelWindow> windows;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (!window->handle() || window->type() == Qt::ToolTip || window->type() == Qt::Popup)
            continue;
        windows.push_back({static_cast<WindowId>(window->winId()), window->title(),
                           QString::fromLatin1(window->metaObject()->className()), true,
                           window->isVisible() || window->windowState() == Qt::WindowMinimized});
    }
    return windows;
}

bool GenericWindowSystem::WindowExists(WindowId window) {
    return WindowOf(window) != nullptr;
}

bool GenericWindowSystem::IsMinimised(WindowId window) {
    const QWindow* found = WindowOf(window);
    return found && found->windowState() == Qt::WindowMinimized;
}

void GenericWindowSystem::RestoreWindow(WindowId window) {
    if (QWindow* found = WindowOf(window))
        found->showNormal();
}

void GenericWindowSystem::SetAbsoluteForegroundWindow(WindowId window) {
    if (QWindow* found = WindowOf(window)) {
        found->raise();
        found->requestActivate();
    }
}

std::optional<QRect> GenericWindowSystem::OuterRect(WindowId window) {
    const QWindow* found = WindowOf(window);
    if (!found)
        return std::nullopt;
    return found->frameGeometry();
}

std::optional<QImage> GenericWindowSystem::CopyWindow(WindowId window, const QRect& outer) {
    const QWindow* found = WindowOf(window);
    QWidget* widget = QWidget::find(static_cast<WId>(window));
    if (!found || !widget || !found->isVisible())
        return std::nullopt;
    QImage image(outer.size(), QImage::Format_BGR888);
    image.fill(Qt::black);
    // The window's contents where they lie inside the outer rectangle.
    QPainter(&image).drawPixmap(found->geometry().topLeft() - outer.topLeft(), widget->grab());
    return image;
}

} // namespace tw::platform
