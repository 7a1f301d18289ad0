#pragma once

class QWidget;

namespace tw {

// What a later start asks of the running main window: restored when minimised and made the
// active window. While the main window is hidden for the screen lens, the lens comes instead. A
// later start looks for the main window by its own title, so a window whose title a translation has
// changed is not found and stays where it is.
void BringToFront(QWidget& mainWindow);

} // namespace tw
