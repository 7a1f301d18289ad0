#include "app/bring_to_front.h"

#include "main/main_form.h"
#include "platform/window_system.h"

namespace tw {

void BringToFront(QWidget& mainWindow) {
    if (mainWindow.windowTitle() != QLatin1String(TMainForm::kDesignCaption))
        return;
    if (mainWindow.isMinimized())
        mainWindow.setWindowState(mainWindow.windowState() & ~Qt::WindowMinimized);
    mainWindow.show();
    platform::CurrentWindowSystem().ActivateWindow(mainWindow);
}

} // namespace tw
