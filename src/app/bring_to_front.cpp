#include "app/bring_to_front.h"

#include "main/main_form.h"
#include "platform/window_system.h"

#include <QApplication>

namespace tw {
namespace {

// The window the user works in: the main window, unless it is hidden out of the way of another
// window of the program (the screen lens), which then comes instead.
QWidget& WorkingWindow(QWidget& mainWindow) {
    if (mainWindow.isVisible())
        return mainWindow;
    if (QWidget* modal = QApplication::activeModalWidget())
        return *modal;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = window->windowType();
        if (window != &mainWindow && window->isVisible() &&
            (type == Qt::Window || type == Qt::Dialog))
            return *window;
    }
    return mainWindow;
}

} // namespace

void BringToFront(QWidget& mainWindow) {
    if (mainWindow.windowTitle() != QLatin1String(TMainForm::kDesignCaption))
        return;
    QWidget& window = WorkingWindow(mainWindow);
    if (window.isMinimized())
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    platform::CurrentWindowSystem().ActivateWindow(window);
}

} // namespace tw
